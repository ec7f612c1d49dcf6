/*
 * Checks how OptionSet turns "KEY:value" lines into language pair entries, and how those entries
 * survive writing, reading and copying. The fixture tests run a set through buffered files in a
 * temporary directory, either writing one set and reading it into another or reading a hand-made
 * block. The parse and copy tests stay in memory and feed ParseLine directly. The last test
 * attaches a stub engine, so the written values come from a session's state instead of from parsed
 * lines. Lines apply to the entry reached so far, so their order matters.
 */
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "core/tests/reported_messages.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "documents/services/option_set.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "platform/tests/temp_directory.h"

namespace {

// Uses the stored length instead of stopping at a zero byte, so scrambled text is compared in
// full.
std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// ComplementChars works in place, so the change is made on a local copy and the caller's line
// stays plain.
std::string Scrambled(const std::string& line) {
    CDynString text(line.c_str());
    ComplementChars(text);
    return Text(text);
}

// Fills `set` from plain block lines.
void Parse(OptionSet& set, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        set.ParseLine(CDynString(line.c_str()));
    }
}

// GoogleTest builds a new fixture for each test, so the tests do not share a directory and may
// reuse file names.
class OptionSetTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_ / name; }

    // Writes `set` as the file `name` and answers its bytes.
    std::string WriteFile(const OptionSet& set, const std::string& name) {
        std::unique_ptr<CBufferedFile> file =
            OpenBufferedWrite(AREA_AS_GIVEN, CDynString(Path(name).c_str()), 't');
        EXPECT_NE(file, nullptr);
        EXPECT_TRUE(set.Write(*file));
        // Destroys the buffered file before the second stream opens the same path; bytes still
        // held in its buffer would otherwise be missing from the result.
        file.reset();
        // Binary mode keeps "\r\n" as two characters, which the byte comparison of the marker line
        // relies on.
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Reads one block of the file `name` into `set`.
    std::int32_t ReadFile(OptionSet& set, const std::string& name) {
        std::unique_ptr<CBufferedFile> file =
            OpenBufferedRead(AREA_AS_GIVEN, CDynString(Path(name).c_str()), 't');
        EXPECT_NE(file, nullptr);
        return set.Read(*file);
    }

    // Reads a block given as plain lines, each scrambled when asked.
    std::int32_t ReadLines(OptionSet& set, const std::vector<std::string>& lines, bool scramble) {
        std::string content;
        for (const std::string& line : lines) {
            // The line end is added after the scrambling and stays plain, as in the files that
            // Write produces.
            content += (scramble ? Scrambled(line) : line) + "\r\n";
        }
        // The damaged-block test expects this file name in the reported message, so the two must
        // change together.
        dir_.Write("block.cfg", content);
        return ReadFile(set, "block.cfg");
    }

    TempDirectory dir_;
};

// An ENG_NAME line opens an entry, so the second one moves on to the second pair. The dictionary
// keywords carry two facts besides the name: SH or LOC for shared, ACT or INACT for active. The
// first pair thus gets "general" as shared and active and "mine" as neither. The two pairs differ
// in language direction and in their counts, so mixing them up would show.
const std::vector<std::string> kTwoPairs = {
    "LP_CNT:2",
    "ENG_NAME:Lumivox",
    "ENG_VER:3.1",
    "API:2",
    "SRC_LANG:9",
    "DEST_LANG:10",
    "DICT_CNT:2",
    "DICT_SH_ACT:general",
    "DICT_LOC_INACT:mine",
    "OPT_CNT:1",
    "OPT_NAME:Address",
    "OPT_VAL:Formal",
    "ENG_NAME:Lumivox",
    "ENG_VER:3.1",
    "API:2",
    "SRC_LANG:10",
    "DEST_LANG:9",
    "DICT_CNT:1",
    "DICT_SH_INACT:general",
    "OPT_CNT:0",
};

// Compares entry contents, not the kind or the filled state. A failed ASSERT leaves this helper
// but not the calling test, so the caller's later lines still run.
void ExpectSameEntries(const OptionSet& read, const OptionSet& written) {
    ASSERT_EQ(read.GetEntryCount(), written.GetEntryCount());
    for (std::int16_t k = 0; k < written.GetEntryCount(); ++k) {
        const PairOptions& a = *read.GetEntry(k);
        const PairOptions& b = *written.GetEntry(k);
        EXPECT_EQ(Text(a.engine_name), Text(b.engine_name)) << k;
        EXPECT_EQ(Text(a.engine_version), Text(b.engine_version)) << k;
        EXPECT_EQ(a.level, b.level) << k;
        EXPECT_EQ(a.source_language, b.source_language) << k;
        EXPECT_EQ(a.target_language, b.target_language) << k;
        // Stops here on unequal counts, because the loop below indexes both lists with the bound
        // of the first.
        ASSERT_EQ(a.dictionaries.GetCount(), b.dictionaries.GetCount()) << k;
        for (std::uint32_t j = 0; j < a.dictionaries.GetCount(); ++j) {
            EXPECT_EQ(Text(a.dictionaries.GetAt(j).name), Text(b.dictionaries.GetAt(j).name));
            EXPECT_EQ(a.dictionaries.GetAt(j).active, b.dictionaries.GetAt(j).active);
            EXPECT_EQ(a.dictionaries.GetAt(j).shared, b.dictionaries.GetAt(j).shared);
        }
        ASSERT_EQ(a.options.GetCount(), b.options.GetCount()) << k;
        for (std::uint32_t j = 0; j < a.options.GetCount(); ++j) {
            EXPECT_EQ(Text(a.options.GetAt(j).name), Text(b.options.GetAt(j).name));
            EXPECT_EQ(Text(a.options.GetAt(j).value), Text(b.options.GetAt(j).value));
        }
    }
}

TEST_F(OptionSetTest, ABlockWrittenReadsBackEqual) {
    OptionSet written(OptionSet::kApplicationKind);
    Parse(written, kTwoPairs);
    // Two sets that were both empty would also compare equal, so the count is pinned before the
    // round trip.
    ASSERT_EQ(written.GetEntryCount(), 2);
    const std::string bytes = WriteFile(written, "options.cfg");
    EXPECT_EQ(bytes.find("OPTION_USER200"), std::string::npos) << "the lines are scrambled";
    // The marker has 14 characters and the line end 2, hence the 16 bytes.
    EXPECT_EQ(bytes.substr(0, 16), Scrambled("OPTION_USER200") + "\r\n");

    OptionSet read(OptionSet::kApplicationKind);
    EXPECT_EQ(ReadFile(read, "options.cfg"), 0);
    EXPECT_TRUE(read.IsFilled());
    ExpectSameEntries(read, written);
    // Literal values are needed besides the comparison: a keyword misread in the same way on both
    // sides would still give equal sets.
    EXPECT_EQ(read.GetEntry(0)->dictionaries.GetAt(0).shared, true);
    EXPECT_EQ(read.GetEntry(0)->dictionaries.GetAt(1).active, false);
}

// A project set has its single entry from the start, so the lines need no LP_CNT before them and
// the reader copes without one too.
TEST_F(OptionSetTest, AProjectSetWithoutOwnerWritesItsEntryWithoutCount) {
    OptionSet written(OptionSet::kProjectKind);
    Parse(written,
          {"ENG_NAME:Lumivox", "SRC_LANG:9", "DEST_LANG:10", "OPT_NAME:Address", "OPT_VAL:Formal"});
    const std::string bytes = WriteFile(written, "project.cfg");
    // The file's lines are scrambled, so searching for the plain keyword would succeed in finding
    // nothing even if the count had been written.
    EXPECT_EQ(bytes.find(Scrambled("LP_CNT:")), std::string::npos);

    OptionSet read(OptionSet::kProjectKind);
    EXPECT_EQ(ReadFile(read, "project.cfg"), 0);
    ExpectSameEntries(read, written);
    EXPECT_EQ(read.GetSourceLanguage(0), 9);
    EXPECT_EQ(read.GetTargetLanguage(0), 10);
    // The set holds one entry, so index 1 is already outside; the getter answers 0 instead of
    // reading past the end.
    EXPECT_EQ(read.GetTargetLanguage(1), 0) << "out of range";
}

// The 200 marker is accepted plain or scrambled, the 100 marker only plain, and a plain 300 marker
// is refused. A refused block is not an error: the result is still 0, and just the empty name and
// IsFilled tell that nothing was taken.
TEST_F(OptionSetTest, MarkersDecideHowABlockIsRead) {
    const struct {
        const char* marker;
        bool scramble;
        bool read;
    } cases[] = {
        {"OPTION_USER200", true, true},   {"OPTION_USER200", false, true},
        {"OPTION_USER100", false, true},  {"OPTION_USER100", true, false},
        {"OPTION_USER300", false, false},
    };
    for (const auto& c : cases) {
        OptionSet set(OptionSet::kProjectKind);
        EXPECT_EQ(ReadLines(set, {c.marker, "{", "ENG_NAME:Lumivox", "}"}, c.scramble), 0);
        EXPECT_EQ(Text(set.GetEngineName(0)), c.read ? "Lumivox" : "")
            << c.marker << (c.scramble ? " scrambled" : " plain");
        EXPECT_EQ(set.IsFilled(), c.read);
    }
}

TEST_F(OptionSetTest, ABlockWithoutItsOpeningBraceLeavesTheSetUnchanged) {
    OptionSet set(OptionSet::kProjectKind);
    // The marker is a valid one, so the missing "{" alone is what makes the reader drop the block,
    // again with result 0.
    EXPECT_EQ(ReadLines(set, {"OPTION_USER200", "ENG_NAME:Lumivox", "}"}, false), 0);
    EXPECT_EQ(Text(set.GetEngineName(0)), "");
    EXPECT_FALSE(set.IsFilled());
}

// The closing "}" is missing, so the file ends inside the block. Unlike a refused block, this
// gives an error result and one message.
TEST_F(OptionSetTest, ADamagedBlockReportsTheReadError) {
    ReportedMessages messages;
    OptionSet set(OptionSet::kProjectKind);
    EXPECT_EQ(ReadLines(set, {"OPTION_USER200", "{", "ENG_NAME:Lumivox", "SRC_LANG:9"}, true),
              kOptionReadErrorMessage);
    // Must hold before element 0 is touched below.
    ASSERT_EQ(ReportedMessages::Texts().size(), 1u);
    EXPECT_EQ(ReportedMessages::Texts()[0],
              "Error al leer el archivo Opciones" + Path("block.cfg") + "'");
    EXPECT_EQ(Text(set.GetEngineName(0)), "Lumivox") << "what was read stays";
    // Lines are applied as they are read and not rolled back, so a caller has to look at IsFilled,
    // not at the entries, to know that a block was complete.
    EXPECT_FALSE(set.IsFilled());
}

TEST_F(OptionSetTest, AnEmptyFileEndsReadingAtOnce) {
    OptionSet set(OptionSet::kProjectKind);
    dir_.Write("empty.cfg", "");
    // The end of the file before a marker counts as nothing to read, not as damage, so the result
    // is 0.
    EXPECT_EQ(ReadFile(set, "empty.cfg"), 0);
    EXPECT_FALSE(set.IsFilled());
}

TEST(OptionSetParseTest, LinesFillTheEntryTheyAddress) {
    OptionSet set(OptionSet::kApplicationKind);
    // "First" takes entry 0 and the empty ENG_NAME leaves the position there, so SRC_LANG:9 still
    // belongs to it. "Second" takes entry 1. "Third" would need a third entry, which LP_CNT:2 does
    // not provide, so it and SRC_LANG:12 are dropped, as is the unknown key.
    Parse(set, {"LP_CNT:2", "ENG_NAME:First", "OPT_NAME:Address",
                "OPT_VAL:", "ENG_NAME:", "SRC_LANG:9", "ENG_NAME:Second", "OPT_NAME:Voice",
                "OPT_VAL:Active", "ENG_NAME:Third", "SRC_LANG:12", "UNKNOWN:1"});
    ASSERT_EQ(set.GetEntryCount(), 2);
    const PairOptions& first = *set.GetEntry(0);
    EXPECT_EQ(Text(first.engine_name), "First");
    EXPECT_EQ(first.source_language, 9) << "an empty ENG_NAME: does not advance";
    ASSERT_EQ(first.options.GetCount(), 1u);
    // The option exists with an empty value: an OPT_VAL with nothing after the colon is not a
    // reason to drop it.
    EXPECT_EQ(Text(first.options.GetAt(0).value), "");
    const PairOptions& second = *set.GetEntry(1);
    EXPECT_EQ(Text(second.engine_name), "Second");
    EXPECT_EQ(Text(second.options.GetAt(0).value), "Active");
    EXPECT_EQ(second.source_language, 0) << "lines past the last entry address none";
}

// These keywords stand alone without a colon and are shorthand for a name and value pair. MASC and
// MAL give the same option, while BRIT is taken without adding one.
TEST(OptionSetParseTest, KeywordsAddOptionsToTheFirstEntry) {
    const struct {
        const char* keyword;
        const char* option;
        const char* value;
    } cases[] = {
        {"FAM", "Address", "Familiar"},           {"FOR", "Address", "Formal"},
        {"FAM-PL", "Address", "Familiar Plural"}, {"FOR-PL", "Address", "Formal Plural"},
        {"MASC", "Author Gender", "Masculine"},   {"MAL", "Author Gender", "Masculine"},
        {"FEM", "Author Gender", "Feminine"},     {"BRIT", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // A new set for each keyword keeps the expected count at one.
        OptionSet set(OptionSet::kProjectKind);
        set.ParseLine(c.keyword);
        const PairOptions& entry = *set.GetEntry(0);
        if (c.option == nullptr) {
            EXPECT_EQ(entry.options.GetCount(), 0u) << c.keyword;
            continue;
        }
        ASSERT_EQ(entry.options.GetCount(), 1u) << c.keyword;
        EXPECT_EQ(Text(entry.options.GetAt(0).name), c.option);
        EXPECT_EQ(Text(entry.options.GetAt(0).value), c.value);
    }
}

// A count that cannot be met sets error 1 and leaves no entries, so the following ENG_NAME line
// has nowhere to go and is dropped.
TEST(OptionSetParseTest, AnImpossibleEntryCountLeavesTheSetEmpty) {
    OptionSet set(OptionSet::kApplicationKind);
    set.ParseLine("LP_CNT:2000000000");
    EXPECT_EQ(set.GetError(), 1);
    EXPECT_EQ(set.GetEntryCount(), 0);
    set.ParseLine("ENG_NAME:Lumivox");
    EXPECT_EQ(Text(set.GetEngineName(0)), "");
}

TEST(OptionSetCopyTest, CopiesAreDeepAndOnlyBetweenSetsOfOneKind) {
    OptionSet project(OptionSet::kProjectKind);
    Parse(project, {"ENG_NAME:Lumivox", "OPT_NAME:Address", "OPT_VAL:Formal"});
    OptionSet copy = project;
    // Changes the source after the copy was made; a shared option list would show "Familiar" in
    // the copy as well.
    project.ParseLine("OPT_VAL:Familiar");
    EXPECT_TRUE(copy.IsFilled());
    EXPECT_EQ(Text(copy.GetEntry(0)->options.GetAt(0).value), "Formal");

    OptionSet application(OptionSet::kApplicationKind);
    Parse(application, {"LP_CNT:1", "ENG_NAME:Other"});
    // The copy constructor does not take over the source's kind: the result is a project set. As
    // the kinds then differ, the entry "Other" is not copied.
    OptionSet from_application = application;
    EXPECT_EQ(from_application.GetKind(), OptionSet::kProjectKind);
    EXPECT_EQ(from_application.GetEntryCount(), 0);
    // Assignment between different kinds leaves the target as it was, including its filled state,
    // instead of clearing it.
    copy = application;
    EXPECT_EQ(Text(copy.GetEngineName(0)), "Lumivox") << "kinds differ: nothing copied";
    EXPECT_TRUE(copy.IsFilled());
}

// One session of a pair with two dictionaries and one option, answering in
// the interface language it is set to.
class PairEngine : public CEngineInterfaceStub {
public:
    // Differs from the 4 that the test passes to the pair. The other methods ignore the session
    // number, so they answer alike for both.
    std::int32_t Duplicate(std::int32_t) override { return 5; }
    // Depends on the language passed in, whereas the option texts below depend on the interface
    // language currently set. English output therefore needs both the right argument and a switch
    // of the session.
    CWideString Name(std::int32_t language) override {
        return DynToWideString(language == 9 ? "Lumivox" : "Lumivox ES");
    }
    CWideString Version() override { return DynToWideString("3.1"); }
    std::int32_t APILevel() override { return 2; }
    std::int32_t GetInterfaceLang(std::int32_t) override { return interface_language; }
    void SetInterfaceLang(std::int32_t, std::int32_t language) override {
        interface_language = language;
    }
    std::int32_t SessionSourceLang(std::int32_t) override { return 9; }
    std::int32_t SessionTargetLang(std::int32_t) override { return 10; }
    std::int32_t DictionaryCount(std::int32_t) override { return 2; }
    CDictDescriptor GetDictionaryInfo(std::int32_t, std::int32_t member) override {
        CDictDescriptor info;
        info.name = member == 0 ? "general" : "mine";
        // A location of 1 is read back as shared and 0 as not shared; enabled maps to active in
        // the same way.
        info.location = member == 0 ? 1 : 0;
        info.enabled = member == 0 ? 1 : 0;
        return info;
    }
    std::int32_t OptionCount(std::int32_t) override { return 1; }
    CWideString OptionName(std::int32_t, std::int32_t) override {
        return DynToWideString(interface_language == 9 ? "Address" : "Tratamiento");
    }
    CWideString GetOptionValueName(std::int32_t, std::int32_t) override {
        return DynToWideString(interface_language == 9 ? "Formal" : "Formal ES");
    }

    // Starts at a language other than 9, so English option names appear only if the writer
    // switches, and the final check can tell whether it switched back.
    std::int32_t interface_language = 10;
};

TEST_F(OptionSetTest, AProjectSetWritesItsPairsLiveStateInEnglish) {
    // Declared before the pair that points to it, so it is destroyed after the pair.
    PairEngine engine;
    LanguagePairRef pair(&engine, 4);
    OptionSet written(OptionSet::kProjectKind);
    // The set gets no parsed lines; with an owner pair, Write asks the engine for the values.
    written.SetOwnerPair(&pair);
    WriteFile(written, "live.cfg");
    EXPECT_EQ(engine.interface_language, 10) << "restored";

    // This set has no owner, so what it shows below can come only from the file.
    OptionSet read(OptionSet::kProjectKind);
    EXPECT_EQ(ReadFile(read, "live.cfg"), 0);
    const PairOptions& entry = *read.GetEntry(0);
    EXPECT_EQ(Text(entry.engine_name), "Lumivox");
    EXPECT_EQ(Text(entry.engine_version), "3.1");
    EXPECT_EQ(entry.level, 2);
    EXPECT_EQ(entry.source_language, 9);
    EXPECT_EQ(entry.target_language, 10);
    ASSERT_EQ(entry.dictionaries.GetCount(), 2u);
    EXPECT_TRUE(entry.dictionaries.GetAt(0).shared);
    EXPECT_TRUE(entry.dictionaries.GetAt(0).active);
    EXPECT_FALSE(entry.dictionaries.GetAt(1).shared);
    EXPECT_FALSE(entry.dictionaries.GetAt(1).active);
    ASSERT_EQ(entry.options.GetCount(), 1u);
    EXPECT_EQ(Text(entry.options.GetAt(0).name), "Address");
    EXPECT_EQ(Text(entry.options.GetAt(0).value), "Formal");
}

} // namespace
