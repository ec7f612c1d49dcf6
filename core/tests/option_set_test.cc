/*
 * Writes option-definition files into temporary directories, loads them with COptionSet and checks
 * the names, values and defaults it gives for each language. COptionSettings is then built on a
 * loaded set and keeps one chosen value index for each option, starting from the defaults. The
 * tests share the definition in kDirection, which SetUp stores as ES.bop; variants of it go to
 * T.bop. A load does not throw: its outcome is read from GetError, and a set that failed can still
 * be queried.
 */
#include "core/option_set.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/heap_seam.h"
#include "core/option_settings.h"
#include "platform/tests/temp_directory.h"

namespace {

// Copies by the stored length rather than up to a NUL byte, so a comparison sees the whole string.
std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

// These ids are the number lines that follow each name in the definition files. A name belongs to
// the language whose id stands on the line below it.
constexpr std::int32_t kEnglish = 1000;
constexpr std::int32_t kSpanish = 1001;
constexpr std::int32_t kGerman = 1002;
constexpr std::int32_t kFrench = 1003;
constexpr std::int32_t kItalian = 1004;
constexpr std::int32_t kPortuguese = 1005;

// Joins lines with CR LF, as option-definition files are written.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Two options: the style setting "Address" with names in all six languages,
// and "Unfound Word Marker" whose values have English and Spanish names only.
const std::vector<std::string> kDirection = {
    "OptionFile",
    "3",
    "1",
    "optionDescription:",
    "optionName:",
    "{",
    "Address",
    "1000",
    "Tratamiento",
    "1001",
    "Anrede",
    "1002",
    "Adresse",
    "1003",
    "Indirizzo",
    "1004",
    "Tratamento",
    "1005",
    "}",
    "optionValues:",
    "group",
    "{",
    "Formal",
    "1000",
    "Usted",
    "1001",
    "Sie",
    "1002",
    "}",
    "group",
    "{",
    "Familiar",
    "1000",
    "T\xFA",
    "1001",
    "}",
    "group",
    "{",
    "Neutral",
    "1000",
    "}",
    "end",
    "defaultIndex:",
    "1",
    "  optionDescription:  ",
    "optionName:",
    "{",
    "\tUnfound Word Marker ",
    "1000",
    "Marca de palabra desconocida",
    "1001",
    "}",
    "optionValues:",
    "group",
    "{",
    "None",
    "1000",
    "Ninguna",
    "1001",
    "}",
    "group",
    "{",
    "Asterisk",
    "1000",
    "Asterisco",
    "1001",
    "}",
    "group",
    "{",
    "Brackets",
    "1000",
    "Corchetes",
    "1001",
    "}",
    "end",
    "defaultIndex:",
    "2,0",
    "end",
    "lines after the end are not read",
};

class OptionSetTest : public ::testing::Test {
protected:
    // A new ES.bop is written for every test, so a test may load it without preparing anything.
    // The shared directory starts empty and takes part only where a test puts a file there.
    void SetUp() override {
        InitFileAreas(home_.Path().c_str());
        SetFileArea7(shared_.Path().c_str());
        home_.Write("ES.bop", Lines(kDirection));
    }

    // The error of a set loaded from `lines`.
    std::int32_t LoadError(const std::vector<std::string>& lines) {
        // The file stays in the home directory after the call, so a test can load T.bop again to
        // look at more than the error.
        home_.Write("T.bop", Lines(lines));
        return COptionSet("T.bop").GetError();
    }

    TempDirectory home_;
    TempDirectory shared_;
};

TEST_F(OptionSetTest, NamesInEveryLanguageWithTheEnglishFallback) {
    const COptionSet set("ES.bop");
    ASSERT_EQ(set.GetError(), 0);
    ASSERT_EQ(set.GetOptionCount(), 2);
    struct Case {
        std::int32_t language;
        const char* option;
        const char* formal;
        const char* familiar;
    };
    // A name missing in the language asked for is replaced by the English one, separately for each
    // option and value. German has its own "Anrede" and "Sie" but no word for the second value, so
    // that one reads "Familiar". The unknown id 999 gets English throughout.
    const Case cases[] = {
        {kEnglish, "Address", "Formal", "Familiar"},
        {kSpanish, "Tratamiento", "Usted", "T\xFA"},
        {kGerman, "Anrede", "Sie", "Familiar"},
        {kFrench, "Adresse", "Formal", "Familiar"},
        {kItalian, "Indirizzo", "Formal", "Familiar"},
        {kPortuguese, "Tratamento", "Formal", "Familiar"},
        {999, "Address", "Formal", "Familiar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(set.GetOptionName(0, c.language)), c.option) << c.language;
        EXPECT_EQ(Text(set.GetValueName(0, 0, c.language)), c.formal) << c.language;
        EXPECT_EQ(Text(set.GetValueName(0, 1, c.language)), c.familiar) << c.language;
        EXPECT_EQ(set.FindOption(c.option, c.language), 0) << c.language;
    }
    // Blanks around lines do not count.
    EXPECT_EQ(Text(set.GetOptionName(1, kEnglish)), "Unfound Word Marker");
    EXPECT_EQ(Text(set.GetOptionName(1, kGerman)), "Unfound Word Marker");
    EXPECT_EQ(set.GetValueCount(0), 3);
    EXPECT_EQ(set.GetValueCount(1), 3);
}

TEST_F(OptionSetTest, DefaultsAndFlags) {
    const COptionSet set("ES.bop");
    const CDynUIntArray& defaults = set.GetDefaults();
    ASSERT_EQ(defaults.GetCount(), 2u);
    EXPECT_EQ(defaults.GetAt(0), 1u);
    EXPECT_EQ(defaults.GetAt(1), 2u);
    // The first option's default line is "1" and the second's is "2,0". The part after the comma
    // is the flag, and a line without it counts as true.
    EXPECT_TRUE(set.GetDefaultFlag(0));
    EXPECT_FALSE(set.GetDefaultFlag(1));

    struct Case {
        const char* line;
        std::uint32_t index;
        bool flag;
    };
    const Case cases[] = {
        {"2", 2, true}, {"2,0", 2, false}, {"1,5", 1, true}, {" 0 , 0 ", 0, false}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = kDirection;
        // Third from the end of kDirection is the default line of the second option; the closing
        // "end" and the unread line follow it. Lines added at the end of kDirection would shift
        // this.
        lines[lines.size() - 3] = c.line;
        home_.Write("T.bop", Lines(lines));
        const COptionSet changed("T.bop");
        ASSERT_EQ(changed.GetError(), 0) << c.line;
        EXPECT_EQ(changed.GetDefaults().GetAt(1), c.index) << c.line;
        EXPECT_EQ(changed.GetDefaultFlag(1), c.flag) << c.line;
    }
}

TEST_F(OptionSetTest, LookupsByName) {
    const COptionSet set("ES.bop");
    EXPECT_EQ(set.FindOption("Address", kEnglish), 0);
    EXPECT_EQ(set.FindOption("address", kEnglish), -1);
    EXPECT_EQ(set.FindOption("Address", kSpanish), -1);
    // Lookups match the name shown in the given language, fallback included. "Familiar" is not
    // found in Spanish because a Spanish name replaces it, while "Neutral" is found in German,
    // where only the English name exists. Both names must match: "Address" fails in Spanish before
    // the value counts.
    EXPECT_EQ(set.FindValue("Tratamiento", "T\xFA", kSpanish), 1);
    EXPECT_EQ(set.FindValue("Tratamiento", "Familiar", kSpanish), -1);
    EXPECT_EQ(set.FindValue("Address", "Neutral", kSpanish), -1);
    EXPECT_EQ(set.FindValue("Anrede", "Neutral", kGerman), 2);
    EXPECT_EQ(set.FindValue("Missing", "Formal", kEnglish), -1);
    EXPECT_EQ(set.GetValueCountByName("Unfound Word Marker", kEnglish), 3);
    EXPECT_EQ(set.GetValueCountByName("Missing", kEnglish), 0);
}

TEST_F(OptionSetTest, OutOfRangeAndEmptySets) {
    const COptionSet set("ES.bop");
    // An index outside the set gives an empty name or a count of 0, so callers need no range check
    // of their own, but an empty result does not tell them why.
    EXPECT_EQ(Text(set.GetOptionName(2, kEnglish)), "");
    EXPECT_EQ(Text(set.GetOptionName(-1, kEnglish)), "");
    EXPECT_EQ(Text(set.GetValueName(0, 3, kEnglish)), "");
    EXPECT_EQ(Text(set.GetValueName(0, -1, kEnglish)), "");
    EXPECT_EQ(set.GetValueCount(5), 0);

    const COptionSet none;
    EXPECT_EQ(none.GetOptionCount(), 0);
    EXPECT_EQ(none.GetDefaults().GetCount(), 0u);
    EXPECT_FALSE(none.GetDefaultFlag(0));
    EXPECT_EQ(none.FindOption("Address", kEnglish), -1);

    // A missing file gives the same code as the failed allocation in NoMemoryForTheSet, so the
    // code alone does not tell the two apart.
    const COptionSet missing("MISSING.bop");
    EXPECT_EQ(missing.GetError(), OPTION_FILE_NO_MEMORY);
    EXPECT_EQ(missing.GetOptionCount(), 0);

    // A file without options is valid: no error, and a count of 0.
    EXPECT_EQ(LoadError({"OptionFile", "0", "0", "end"}), 0);
    EXPECT_EQ(COptionSet("T.bop").GetOptionCount(), 0);
}

TEST_F(OptionSetTest, TheSharedAreaServesWhenHomeHasNoFile) {
    // This option has an empty value list and an English name only, so the file loads without
    // values and the French query falls back to "Audience".
    shared_.Write("FE.bop", Lines({"OptionFile", "0", "0", "optionDescription:", "optionName:", "{",
                                   "Audience", "1000", "}", "optionValues:", "end",
                                   "defaultIndex:", "0", "end"}));
    const COptionSet set("FE.bop");
    EXPECT_EQ(set.GetError(), 0);
    EXPECT_EQ(Text(set.GetOptionName(0, kFrench)), "Audience");
}

TEST_F(OptionSetTest, FormatErrors) {
    // Both helpers change a copy of kDirection, so each case has a single fault and the shared
    // definition stays as it was.
    auto replaced = [](std::size_t index, const std::string& line) {
        std::vector<std::string> lines = kDirection;
        lines[index] = line;
        return lines;
    };
    auto without = [](std::size_t index) {
        std::vector<std::string> lines = kDirection;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
        return lines;
    };
    // The indexes count the lines of kDirection from 0: 0 is the heading, 4 and 5 are the first
    // optionName: and its brace, 19 is the first optionValues:, 21 the brace of its first group,
    // 41 the end of that list and 42 the first defaultIndex:. A line inserted in kDirection shifts
    // them. Keywords are case-sensitive, but blanks around them are ignored.
    EXPECT_EQ(LoadError(replaced(0, "OptionFile ")), 0);
    EXPECT_EQ(LoadError(replaced(0, "optionfile")), OPTION_FILE_FORMAT_ERROR);
    EXPECT_EQ(LoadError(replaced(4, "optionname:")), OPTION_FILE_FORMAT_ERROR);
    EXPECT_EQ(LoadError(replaced(5, "[")), OPTION_FILE_FORMAT_ERROR);
    EXPECT_EQ(LoadError(replaced(19, "values:")), OPTION_FILE_FORMAT_ERROR);
    // A broken value list fails the whole file.
    EXPECT_EQ(LoadError(replaced(21, "(")), OPTION_FILE_FORMAT_ERROR);
    EXPECT_EQ(LoadError(replaced(41, "done")), OPTION_FILE_FORMAT_ERROR);
    EXPECT_EQ(LoadError(replaced(42, "default:")), OPTION_FILE_FORMAT_ERROR);
    // Without the closing "end", the parser meets the line that is otherwise never read, and it
    // starts no option.
    EXPECT_EQ(LoadError(without(kDirection.size() - 2)), OPTION_FILE_FORMAT_ERROR);
    // A block that runs to the end of the file.
    EXPECT_EQ(LoadError({"OptionFile", "0", "0", "optionDescription:", "optionName:", "{",
                         "Address", "1000"}),
              OPTION_FILE_FORMAT_ERROR);
    EXPECT_EQ(LoadError({"OptionFile", "0", "0", "optionDescription:", "optionName:", "{"}),
              OPTION_FILE_FORMAT_ERROR);

    // The options before the error stay.
    home_.Write("T.bop", Lines(replaced(45, "bad")));
    const COptionSet partial("T.bop");
    EXPECT_EQ(partial.GetError(), OPTION_FILE_FORMAT_ERROR);
    EXPECT_EQ(partial.GetOptionCount(), 1);
    EXPECT_EQ(Text(partial.GetOptionName(0, kEnglish)), "Address");
}

TEST_F(OptionSetTest, ABlockHoldsAtMost500Pairs) {
    // Builds a file with one option whose name block holds the given number of pairs, with ids
    // rising from 1000.
    auto block = [](int pairs) {
        std::vector<std::string> lines = {"OptionFile",         "0",           "0",
                                          "optionDescription:", "optionName:", "{"};
        for (int i = 0; i < pairs; ++i) {
            lines.push_back("name " + std::to_string(i));
            lines.push_back(std::to_string(1000 + i));
        }
        lines.insert(lines.end(), {"}", "optionValues:", "end", "defaultIndex:", "0", "end"});
        return lines;
    };
    EXPECT_EQ(LoadError(block(500)), 0);
    // With 500 pairs the last id is 1000 + 499 = 1499. Finding its name shows that the last pair
    // was kept and not merely tolerated.
    EXPECT_EQ(Text(COptionSet("T.bop").GetOptionName(0, 1499)), "name 499");
    EXPECT_EQ(LoadError(block(501)), OPTION_FILE_FORMAT_ERROR);
}

TEST_F(OptionSetTest, NoMemoryForTheSet) {
    // The failure is armed just before the set is built and cleared right after, so that it can
    // hit neither the checks below nor a later test.
    FailNextHeapAllocations(1);
    const COptionSet set("ES.bop");
    FailNextHeapAllocations(0);
    EXPECT_EQ(set.GetError(), OPTION_FILE_NO_MEMORY);
    EXPECT_EQ(set.GetOptionCount(), 0);
}

TEST_F(OptionSetTest, SettingsChooseByIndexAndByName) {
    const COptionSet set("ES.bop");
    COptionSettings settings(set, kSpanish);
    EXPECT_EQ(settings.GetChoice(0), 1);
    EXPECT_EQ(settings.GetChoice(1), 2);
    EXPECT_EQ(settings.GetChoice(2), -1);
    EXPECT_EQ(settings.GetChoice(-1), -1);
    EXPECT_EQ(Text(settings.GetChoiceText(0)), "T\xFA");
    EXPECT_EQ(Text(settings.GetChoiceText(5)), "");

    // A value or option index out of range is ignored and the old choice stays. Option 1 has three
    // values, so 3 is the first index too high.
    settings.SetChoice(1, 3);
    EXPECT_EQ(settings.GetChoice(1), 2);
    settings.SetChoice(1, -1);
    settings.SetChoice(2, 0);
    EXPECT_EQ(settings.GetChoice(1), 2);
    settings.SetChoice(1, 0);
    EXPECT_EQ(settings.GetChoice(1), 0);

    // Names are matched in the settings' language.
    settings.SetChoiceByName("Address", "Formal");
    EXPECT_EQ(settings.GetChoice(0), 1);
    // The option is found but the value is not, so the choice stays at 1. The call reports
    // nothing; a caller has to read the choice back to notice.
    settings.SetChoiceByName("Tratamiento", "Desconocido");
    EXPECT_EQ(settings.GetChoice(0), 1);
    settings.SetChoiceByName("Tratamiento", "Usted");
    EXPECT_EQ(settings.GetChoice(0), 0);
    settings.SetLanguage(kEnglish);
    settings.SetChoiceByName("Address", "Neutral");
    EXPECT_EQ(settings.GetChoice(0), 2);

    // Copies are independent.
    COptionSettings copy = settings;
    // The copy starts with the choices made so far, including the 0 of option 1, and changing it
    // leaves the original at 2.
    copy.SetChoice(0, 1);
    EXPECT_EQ(settings.GetChoice(0), 2);
    EXPECT_EQ(copy.GetChoice(1), 0);
    EXPECT_EQ(copy.GetOptionSet().GetOptionCount(), 2);
}

TEST_F(OptionSetTest, TheEngineReadsItsOptionsInEnglishInEverySession) {
    const COptionSet set("ES.bop");
    for (const std::int32_t language :
         {kEnglish, kSpanish, kGerman, kFrench, kItalian, kPortuguese}) {
        COptionSettings settings(set, language);
        // GetChoiceName takes the English option name and returns the English value name whatever
        // the settings' language, unlike GetChoiceText, which follows that language. "Tratamiento"
        // therefore gives an empty text even in a Spanish session.
        EXPECT_EQ(Text(settings.GetChoiceName("Unfound Word Marker")), "Brackets") << language;
        EXPECT_EQ(Text(settings.GetChoiceName("Address")), "Familiar") << language;
        EXPECT_EQ(Text(settings.GetChoiceName("Tratamiento")), "") << language;
        settings.SetChoice(1, 1);
        EXPECT_EQ(Text(settings.GetChoiceName("Unfound Word Marker")), "Asterisk") << language;
    }
    // Settings built without a set start in English and have no options, so a query by name gives
    // an empty text.
    const COptionSettings empty;
    EXPECT_EQ(empty.GetLanguage(), kEnglish);
    EXPECT_EQ(Text(empty.GetChoiceName("Unfound Word Marker")), "");
}

} // namespace
