// Option sets pushed into an engine session and reconciled with its
// dictionaries, over a fake engine.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "core/wide_string.h"
#include "documents/services/config_keys.h"
#include "documents/services/language_pair_ref.h"
#include "documents/services/option_set.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "platform/tests/temp_directory.h"

namespace {

// Passes the length along, so the copy does not stop at an embedded null character.
std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// One session of a pair with five dictionaries ("general" shared, "mine",
// "d2", "d3", "d4" local, none enabled by itself) and three options, each
// with the values it offers; it records what it is told.
class DictionaryEngine : public CEngineInterfaceStub {
public:
    // The names are kept in plain English; the suffix for another interface language is added when
    // they are read.
    struct Option {
        const char* name;
        std::vector<const char*> values;
        std::string current;
    };

    // The overrides ignore the session number, so the duplicate 7 and the original 4 share one
    // state. A change of interface language made through a duplicate therefore shows on the
    // original as well.
    std::int32_t Duplicate(std::int32_t) override { return 7; }
    CWideString Name(std::int32_t language) override {
        return DynToWideString(language == 9 ? "Lumivox" : "Lumivox ES");
    }
    CWideString Version() override { return DynToWideString("3.1"); }
    std::int32_t APILevel() override { return 2; }
    std::int32_t GetInterfaceLang(std::int32_t) override { return interface_language; }
    // The language decides how names read, so a caller that switches to 9 to compare names has to
    // put the old value back.
    void SetInterfaceLang(std::int32_t, std::int32_t language) override {
        interface_language = language;
    }
    std::int32_t SessionSourceLang(std::int32_t) override { return 9; }
    std::int32_t SessionTargetLang(std::int32_t) override { return 10; }

    std::int32_t OptionCount(std::int32_t) override {
        return static_cast<std::int32_t>(options.size());
    }
    CWideString OptionName(std::int32_t, std::int32_t i) override {
        return DynToWideString(English(options[static_cast<std::size_t>(i)].name));
    }
    std::int32_t OptionValueCount(std::int32_t, std::int32_t i) override {
        return static_cast<std::int32_t>(options[static_cast<std::size_t>(i)].values.size());
    }
    CWideString OptionValueName(std::int32_t, std::int32_t i, std::int32_t v) override {
        return DynToWideString(
            English(options[static_cast<std::size_t>(i)].values[static_cast<std::size_t>(v)]));
    }
    CWideString GetOptionValueName(std::int32_t, std::int32_t i) override {
        return DynToWideString(English(options[static_cast<std::size_t>(i)].current.c_str()));
    }
    // Stores the text as it arrives. It has to be the English name: storing "Familiar ES" would
    // read back as "Familiar ES ES" while the session speaks 10. The counter tells a test how many
    // values were really set.
    void SetOptionValueName(std::int32_t, std::int32_t i, const CWideString& value) override {
        options[static_cast<std::size_t>(i)].current = Text(WideToDynString(value));
        ++options_set;
    }

    std::int32_t DictionaryCount(std::int32_t) override { return 5; }
    // The member is the position in the engine's own list, 0 to 4, and indexes the table without a
    // range check. Only member 0, "general", is reported as shared.
    CDictDescriptor GetDictionaryInfo(std::int32_t, std::int32_t member) override {
        static const char* const kNames[] = {"general", "mine", "d2", "d3", "d4"};
        CDictDescriptor info;
        info.name = kNames[member];
        info.description = CDynString("about ") + kNames[member];
        info.location = member == 0 ? 1 : 0;
        return info;
    }
    // Only counts, so that a test can show that no dictionary was created.
    std::int32_t CreateDictionary(std::int32_t, const CWideString&, std::int32_t,
                                  const CWideString&) override {
        ++dictionaries_created;
        return 0;
    }
    CDynPairArray GetDictionarySelection(std::int32_t) override { return selection; }
    // The selection is kept even when a refusal is answered, so a test can look at what was sent
    // in either case.
    std::int32_t SetDictionarySelection(std::int32_t, CDynPairArray chosen) override {
        selection = chosen;
        return refusal;
    }

    // Names are English only while the session speaks English.
    CDynString English(const char* name) const {
        // With interface language 9 "Voice" stays "Voice"; with 10 it becomes "Voice ES" and no
        // longer matches a stored name.
        return interface_language == 9 ? CDynString(name) : CDynString(name) + " ES";
    }

    std::vector<Option> options = {
        {"Address", {"Formal", "Familiar"}, "Formal"},
        {"Voice", {"Active", "Passive"}, "Active"},
        {"Style", {"Plain", "Rich"}, "Plain"},
    };
    // Pairs of engine index and active flag, in order of priority as chosen. It starts empty, so
    // no dictionary is active until one is selected.
    CDynPairArray selection;
    // Starts at a language other than 9, so code that forgets to switch before matching names
    // finds none of them.
    std::int32_t interface_language = 10;
    std::int32_t refusal = 0;
    int options_set = 0;
    int dictionaries_created = 0;
};

// Feeds the lines in order, which matters: an option's value line follows its name line, and an
// entry's lines follow its engine name.
void Parse(OptionSet& set, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        set.ParseLine(CDynString(line.c_str()));
    }
}

// Flattens the selection into a vector so that order, length and flags are compared in one step.
std::vector<std::pair<int, int>> Pairs(const CDynPairArray& selection) {
    std::vector<std::pair<int, int>> pairs;
    for (std::uint32_t i = 0; i < selection.GetCount(); ++i) {
        pairs.emplace_back(selection.GetAt(i).first, selection.GetAt(i).second);
    }
    return pairs;
}

// Writes each dictionary as its name and a sign, so "d3+" is active and "mine-" is not.
std::vector<std::string> Names(const PairOptions& entry) {
    std::vector<std::string> names;
    for (std::uint32_t j = 0; j < entry.dictionaries.GetCount(); ++j) {
        const DictionaryChoice& item = entry.dictionaries.GetAt(j);
        names.push_back(Text(item.name) + (item.active ? "+" : "-"));
    }
    return names;
}

// Describes exactly the session the fake engine reports: name in language 9, version, API level,
// and languages 9 to 10. Changing either side alone would stop the entry from matching.
const std::vector<std::string> kEntryHead = {"LP_CNT:1", "ENG_NAME:Lumivox", "ENG_VER:3.1",
                                             "API:2",    "SRC_LANG:9",       "DEST_LANG:10"};

// Puts the given lines behind the head, giving a set of one entry with index 0.
std::vector<std::string> Entry(std::vector<std::string> lines) {
    std::vector<std::string> all = kEntryHead;
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

// The stored names d3, general and mine have engine indexes 3, 0 and 1 and keep the order of the
// lines. The unnamed d2 and d4 follow as 2 and 4, both inactive, so the selection covers all five.
TEST(OptionSetEngineTest, AnEntryNamingThreeOfFiveDictionariesSelectsThemFirst) {
    DictionaryEngine engine;
    LanguagePairRef pair(&engine, 4);
    OptionSet set(OptionSet::kApplicationKind);
    Parse(set, Entry({"DICT_LOC_ACT:d3", "DICT_SH_ACT:general", "DICT_LOC_INACT:mine"}));
    EXPECT_EQ(set.ApplyEntry(pair, 0), 0);
    EXPECT_EQ(Pairs(engine.selection),
              (std::vector<std::pair<int, int>>{{3, 1}, {0, 1}, {1, 0}, {2, 0}, {4, 0}}));
    EXPECT_EQ(Names(*set.GetEntry(0)),
              (std::vector<std::string>{"d3+", "general+", "mine-", "d2-", "d4-"}));
    // The stored lines carry no description, so this text can only have come from the engine.
    EXPECT_EQ(Text(set.GetEntry(0)->dictionaries.GetAt(0).description), "about d3");
    EXPECT_EQ(engine.interface_language, 10) << "restored";
}

// Of the three stored options only Address is set: the engine has no option "Gone", and Voice does
// not offer "Shouting". Afterwards the entry lists the engine's three options in engine order, so
// "Gone" is dropped and Style, which was not stored, is added.
TEST(OptionSetEngineTest, OptionsAreSetByEnglishNameAndThenMirrorTheEngine) {
    DictionaryEngine engine;
    LanguagePairRef pair(&engine, 4);
    OptionSet set(OptionSet::kApplicationKind);
    Parse(set, Entry({"OPT_NAME:Address", "OPT_VAL:Familiar", "OPT_NAME:Gone", "OPT_VAL:X",
                      "OPT_NAME:Voice", "OPT_VAL:Shouting"}));
    set.ApplyEntry(pair, 0);
    EXPECT_EQ(engine.options[0].current, "Familiar");
    EXPECT_EQ(engine.options[1].current, "Active") << "a value the engine lacks is not set";
    EXPECT_EQ(engine.options_set, 1);
    const PairOptions& entry = *set.GetEntry(0);
    ASSERT_EQ(entry.options.GetCount(), 3u);
    const std::pair<const char*, const char*> kMirrored[] = {
        {"Address", "Familiar"}, {"Voice", "Active"}, {"Style", "Plain"}};
    for (std::uint32_t j = 0; j < 3; ++j) {
        EXPECT_EQ(Text(entry.options.GetAt(j).name), kMirrored[j].first);
        EXPECT_EQ(Text(entry.options.GetAt(j).value), kMirrored[j].second);
    }
}

TEST(OptionSetEngineTest, ARefusedSelectionIsAnswered) {
    DictionaryEngine engine;
    engine.refusal = 35;
    LanguagePairRef pair(&engine, 4);
    OptionSet set(OptionSet::kApplicationKind);
    Parse(set, Entry({}));
    EXPECT_EQ(set.ApplyEntry(pair, 0), 35);
    // The engine would still refuse with 35, so the 0 shows that its status was not reached. The
    // set has one entry, which makes index 1 the first one out of range.
    EXPECT_EQ(set.ApplyEntry(pair, 1), 0) << "out of range";
    EXPECT_EQ(set.ApplyEntry(LanguagePairRef(), 0), 0) << "no pair";
}

// A project file's block names dictionaries; a name is only ever matched
// against the engine's own dictionaries.
TEST(OptionSetEngineTest, ADictionaryNameFromAFileOpensNothingAndSelectsNothing) {
    TempDirectory dir;
    // Counting uses up the iterator, so the check after applying opens a new one on the same
    // directory.
    const auto before = std::distance(std::filesystem::directory_iterator(dir.Path()), {});
    DictionaryEngine engine;
    LanguagePairRef pair(&engine, 4);
    OptionSet set(OptionSet::kProjectKind);
    // The set is given the address of the pair, so the pair is declared first and outlives it.
    set.SetOwnerPair(&pair);
    Parse(set, {"ENG_NAME:Lumivox", "DICT_LOC_ACT:../../x", "DICT_LOC_ACT:" + dir.Path() + "/made",
                "DICT_SH_INACT:general"});
    EXPECT_EQ(set.ApplyToOwner(), 0);
    EXPECT_EQ(engine.dictionaries_created, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), before);
    const std::vector<std::string> names = Names(*set.GetEntry(0));
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], "general-");
    // Indexes outside 0 to 4 would mean that an unmatched name had been passed on to the engine.
    for (const std::pair<int, int>& chosen : Pairs(engine.selection)) {
        EXPECT_GE(chosen.first, 0);
        EXPECT_LT(chosen.first, 5);
    }
    EXPECT_EQ(Pairs(engine.selection)[0], (std::pair<int, int>{0, 0}));
}

// The selection stands in engine order 1, 0, 4, 2, 3. From the stored lines "deleted" is dropped
// as unknown, and "mine" and "general" are kept once each; "mine" stays inactive because its first
// line wins. The dictionaries not stored follow in the order of the selection with its flags: d4-,
// d2+, d3+.
TEST(OptionSetEngineTest, SynchronisingDropsDeletedAndDoubledItemsAndAppendsNewOnes) {
    DictionaryEngine engine;
    engine.selection.Add(1, 1);
    engine.selection.Add(0, 1);
    engine.selection.Add(4, 0);
    engine.selection.Add(2, 1);
    engine.selection.Add(3, 1);
    LanguagePairRef pair(&engine, 4);
    OptionSet set(OptionSet::kProjectKind);
    set.SetOwnerPair(&pair);
    Parse(set, {"ENG_NAME:Lumivox", "DICT_LOC_ACT:deleted", "DICT_LOC_INACT:mine",
                "DICT_LOC_ACT:general", "DICT_SH_ACT:general", "DICT_LOC_ACT:mine"});
    EXPECT_EQ(set.DictionaryCountOf(0), 5);
    EXPECT_EQ(Names(*set.GetEntry(0)),
              (std::vector<std::string>{"mine-", "general+", "d4-", "d2+", "d3+"}));
    // The place in the entry and the engine index are separate numbers: d4 stands third, at place
    // 2, but is member 4 of the engine.
    EXPECT_EQ(set.GetEntry(0)->dictionaries.GetAt(2).engine_index, 4);

    OptionSet unfilled(OptionSet::kProjectKind);
    DictionaryChoice choice;
    EXPECT_FALSE(unfilled.GetDictionary(0, 0, choice)) << "not filled";
}

// Three entries differ from each other in one respect: the first has the languages reversed, the
// second fits, and the third fits except for the engine name as spoken in language 10. Finding
// index 1 shows that direction counts and that the name is compared in English although the
// session speaks 10.
TEST(OptionSetEngineTest, EntriesAreFoundByTheSessionsPairInEnglish) {
    DictionaryEngine engine;
    LanguagePairRef pair(&engine, 4);
    OptionSet set(OptionSet::kApplicationKind);
    Parse(set, {"LP_CNT:3", "ENG_NAME:Lumivox", "ENG_VER:3.1", "API:2", "SRC_LANG:10",
                "DEST_LANG:9", "ENG_NAME:Lumivox", "ENG_VER:3.1", "API:2", "SRC_LANG:9",
                "DEST_LANG:10", "OPT_NAME:Address", "OPT_VAL:Familiar", "ENG_NAME:Lumivox ES",
                "ENG_VER:3.1", "API:2", "SRC_LANG:9", "DEST_LANG:10"});
    EXPECT_EQ(set.EntryIndexFor(pair), 1);
    set.ApplyMatchingEntry(pair);
    EXPECT_EQ(engine.options[0].current, "Familiar");

    OptionSet other(OptionSet::kApplicationKind);
    Parse(other, {"LP_CNT:1", "ENG_NAME:Other"});
    // A result equal to the entry count means not found, so callers have to compare it with the
    // count before using it as an index.
    EXPECT_EQ(other.EntryIndexFor(pair), 1) << "none: the entry count";
}

// The defaults hold both directions, and the project's pair runs 9 to 10, so its values come from
// entry 1 ("Familiar", not "Formal") and the changed value goes back to entry 1.
TEST(OptionSetEngineTest, AProjectTakesTheDefaultsOfItsPairAndGivesThemBack) {
    DictionaryEngine engine;
    LanguagePairRef pair(&engine, 4);
    OptionSet defaults(OptionSet::kApplicationKind);
    Parse(defaults,
          {"LP_CNT:2", "ENG_NAME:Lumivox", "ENG_VER:3.1", "API:2", "SRC_LANG:10", "DEST_LANG:9",
           "OPT_NAME:Address", "OPT_VAL:Formal", "ENG_NAME:Lumivox", "ENG_VER:3.1", "API:2",
           "SRC_LANG:9", "DEST_LANG:10", "OPT_NAME:Address", "OPT_VAL:Familiar"});
    OptionSet project(OptionSet::kProjectKind);
    // Has to come before the defaults are taken, since it gives the project entry the engine and
    // languages by which its default is found.
    project.InitEntryFromPair(0, pair);
    EXPECT_EQ(Text(project.GetEngineName(0)), "Lumivox");
    project.TakeDefaultsFrom(defaults);
    EXPECT_TRUE(project.IsFilled());
    EXPECT_EQ(Text(project.GetEntry(0)->options.GetAt(0).value), "Familiar");

    project.SetOptionValue(0, 0, "Formal");
    EXPECT_EQ(Text(project.GetOptionName(0, 0)), "Address");
    defaults.UpdateEntryFrom(project);
    EXPECT_EQ(Text(defaults.GetEntry(1)->options.GetAt(0).value), "Formal");
    EXPECT_EQ(Text(defaults.GetEntry(0)->options.GetAt(0).value), "Formal") << "untouched";
}

// Covers the lookup from kind and value to text, and the matching of a line back to its kind. A
// value unknown to a known kind and an unknown kind both give an empty text, and a line that
// matches nothing gives kind -1.
TEST(ConfigKeysTest, TheTableGivesEachKindsFirstText) {
    const struct {
        std::int32_t kind;
        std::int32_t value;
        const char* text;
    } kRows[] = {
        {kKeyAccentCheck, 0, "ACCENT_CHK"},
        {kKeyAddress, 3, "FAM-PL"},
        {kKeyAuthorGender, 0, "MASC"},
        {kKeyAuthorGender, 1, "FEM"},
        {kKeyEnglishVariant, 0, "AMER"},
        {kKeyDictionary, 11, "DICT_SH_ACT:"},
        {kKeyDictionary, 0, "DICT_LOC_INACT:"},
        {kKeyFullScreenSize, 0, "XYFULL_SCRN_SIZE"},
        {kKeyRecentFile, 0, "MRU_File:"},
        {kKeyAddress, 7, ""},
        {28, 0, ""},
    };
    for (const auto& row : kRows) {
        EXPECT_EQ(Text(ConfigKeyText(row.kind, row.value)), row.text) << row.kind;
    }
    EXPECT_EQ(MatchConfigKey("FAM").kind, kKeyAddress);
    EXPECT_EQ(MatchConfigKey("FAMX").kind, -1) << "keywords match whole lines";
    EXPECT_EQ(MatchConfigKey("BELL_ON:").kind, -1) << "a value key needs a value";
    // The remaining text starts right after the matched key. This key has no colon of its own,
    // unlike "DICT_SH_ACT:", so the colon stays in front of the value.
    EXPECT_EQ(Text(MatchConfigKey("XYFULL_SCRN_SIZE:800x600").text), ":800x600");
}

} // namespace
