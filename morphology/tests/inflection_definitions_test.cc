// Inflection definitions over the message catalogue that the build writes
// into the run directory, whose part-of-speech names the files use.

#include "morphology/inflection_definitions.h"

#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_catalog.h"
#include "model/access_path.h"
#include "model/tests/test_text.h"
#include "model/trans_choice_ref.h"
#include "model/trans_token.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/program/rule_symbol_table.h"
#include "rulelang/program/rule_vocabulary.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

constexpr std::int32_t kEnglishId = 9;
constexpr std::int32_t kSpanishId = 10;

class InflectionDefinitionsTest : public ::testing::Test {
protected:
    // The areas are set before the catalogue is opened by its bare file name. The catalogue is
    // global, so one opening serves all tests of the suite; without it the part-of-speech names in
    // the sources could not be matched.
    static void SetUpTestSuite() {
        InitFileAreas(LV_RUN_DIR);
        ASSERT_TRUE(GlobalMessageCatalog().Open(CMessageCatalog::kFileName));
    }
    static void TearDownTestSuite() { GlobalMessageCatalog().Open("NONE.MNU"); }

    // Definitions of the source `text` read for interface language
    // `interfaceLanguage`.
    std::unique_ptr<CInflectionDefinitions> Read(const std::string& text,
                                                 std::int32_t interfaceLanguage = kEnglishId) {
        // Every call writes the same file name, so a second Read in a test replaces the source of
        // the first.
        dir_.Write("TEST.idf", text);
        return std::make_unique<CInflectionDefinitions>(kEnglishId, interfaceLanguage,
                                                        CDynString((dir_ / "TEST.idf").c_str()));
    }

    // Attribute names and value names go through the same table. LookupOrAdd gives a code to an
    // unknown name too, so a misspelled name shows up as a failed comparison and not as a failed
    // look-up.
    static std::int32_t AttributeCode(const char* name) {
        return RuleSymbolTable().LookupOrAdd(CDynString(name)).AsInt();
    }

    TempDirectory dir_;
};

// A translation choice for a word of part of speech `partOfSpeech`.
CTransChoiceRef ChoiceFor(const char* surface, std::uint8_t partOfSpeech) {
    // Only the surface and the part of speech are set; the rest of the token keeps its defaults.
    CTransToken token;
    token.surface = CDynString(surface);
    token.part_of_speech = partOfSpeech;
    CTransChoiceRef choice;
    choice.Reset(token);
    return choice;
}

// Every group and form name of a part of speech, "group: form, form; ...".
std::string Names(const CInflectionDefinitions& definitions, std::uint8_t partOfSpeech) {
    std::string shown;
    // The method names read the other way round from the source keywords: CountForms and FormName
    // deal with the INFLECTION groups, CountInflections and InflectionName with the FORM lines
    // inside one group.
    for (std::int32_t g = 0; g < definitions.CountForms(partOfSpeech); ++g) {
        // A group without forms still shows its name and colon, as in "Empty:", which keeps it
        // apart from a group that was not read.
        shown += (g == 0 ? "" : "; ") + Text(definitions.FormName(partOfSpeech, g)) + ":";
        for (std::int32_t f = 0; f < definitions.CountInflections(partOfSpeech, g); ++f) {
            shown += (f == 0 ? " " : ", ") + Text(definitions.InflectionName(partOfSpeech, g, f));
        }
    }
    return shown;
}

// The source mixes what a reader must tolerate: a comment, an empty line, blanks around names and
// a keyword in small letters. END closes the reading, so the Adjective block after it gives no
// group.
TEST_F(InflectionDefinitionsTest, BlocksGiveGroupsFormsAndTheAttributesOfEachForm) {
    const auto definitions = Read("// a comment\n"
                                  "  LANGUAGE English  \n"
                                  "\n"
                                  "POFS Noun\n"
                                  "INFLECTION Number\n"
                                  "FORM Singular\n"
                                  "ATTR Number, NUM_Singular\n"
                                  "form Plural\n"
                                  "ATTR  Number ,  NUM_Plural \n"
                                  "ATTR Number, NUM_Singular\n"
                                  "INFLECTION Empty\n"
                                  "INFLECTION Case\n"
                                  "FORM Genitive\n"
                                  "POFS Verb\n"
                                  "INFLECTION Forms\n"
                                  "FORM Past\n"
                                  "END\n"
                                  "POFS Adjective\n");
    ASSERT_EQ(definitions->GetStatus(), 0);
    EXPECT_EQ(Names(*definitions, kPosNoun), "Number: Singular, Plural; Empty:; Case: Genitive");
    EXPECT_EQ(Names(*definitions, kPosVerb), "Forms: Past");
    EXPECT_EQ(definitions->CountForms(kPosAdjective), 0) << "nothing after END";
    // The noun has groups 0 to 2, and group 0 has forms 0 and 1. An index just past either end
    // gives an empty name.
    EXPECT_EQ(Text(definitions->FormName(kPosNoun, 3)), "");
    EXPECT_EQ(Text(definitions->InflectionName(kPosNoun, 0, 2)), "");
    EXPECT_EQ(definitions->GetInflections().GetAt(0).formCount, 2);

    CTransChoiceRef choice = ChoiceFor("houses", kPosNoun);
    const CAccessPath here;
    const std::int32_t number = AttributeCode("Number");
    // Sets an attribute that the Plural form does not mention, so that the check below can tell
    // clearing from mere overwriting.
    choice.SetSynthAttr(here, 60, CAttrValue(5));
    // Group 0, form 1 is Plural, which has two ATTR lines for Number: first NUM_Plural, then
    // NUM_Singular. They are applied in file order, so the second value remains.
    definitions->ForEachAttribute(choice, kPosNoun, 0, 1);
    EXPECT_EQ(choice.GetSynthAttr(here, number).GetNumberField(), AttributeCode("NUM_Singular"))
        << "the later entry wins";
    EXPECT_EQ(choice.GetSynthAttr(here, 60).GetKind(), CAttrValue::kKindEmpty) << "cleared first";

    choice.SetSynthAttr(here, number, CAttrValue(5));
    // Group 2, form 0 is Genitive, which has no ATTR line. The call must still clear the choice,
    // so every attribute code is looked at, including the Number set just before.
    definitions->ForEachAttribute(choice, kPosNoun, 2, 0);
    for (std::int32_t code = 0; code < CInflectionDefinitions::kSynthAttrCount; ++code) {
        EXPECT_EQ(choice.GetSynthAttr(here, code).GetKind(), CAttrValue::kKindEmpty) << code;
    }
}

// A tag may stand before the keyword, before the name or after it, and a line tagged for another
// language is passed over whole. The Spanish reader takes "FORM Singular[SPAN]" and the English
// one "FORM [ENGL]Singular", so each sees one form. The line tagged [x] belongs to neither.
TEST_F(InflectionDefinitionsTest, SectionTagsChooseTheLinesOfTheInterfaceLanguage) {
    const std::string text = "POFS Noun\n"
                             "[ENGL]INFLECTION Number\n"
                             "[SPAN]INFLECTION Número\n"
                             "FORM [ENGL]Singular\n"
                             "FORM Singular[SPAN]\n"
                             "[ITAL]LANGUAGE whatever\n"
                             "FORM [x] has brackets\n"
                             "END\n";
    const auto spanish = Read(text, kSpanishId);
    ASSERT_EQ(spanish->GetStatus(), 0);
    EXPECT_EQ(Names(*spanish, kPosNoun), "Número: Singular");
    // Language 1 has no section of its own and falls back to the ENGL lines.
    const auto english = Read(text, 1);
    ASSERT_EQ(english->GetStatus(), 0) << "any other language reads the English lines";
    EXPECT_EQ(Names(*english, kPosNoun), "Number: Singular");
}

// `kept` is what can still be read after the stop. An ATTR without a FORM leaves the group
// "Number" in place, whereas a malformed ATTR after a FORM loses both. Part-of-speech names must
// match exactly, so "noun" fails although keywords may be written small, and a blank between a tag
// and its keyword breaks the line.
TEST_F(InflectionDefinitionsTest, LinesThatBreakTheGrammarStopTheReading) {
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"POFS Noun\nINFLECTION Number\nATTR Number, NUM_Plural\n", "Number:"},
        {"POFS Noun\nFORM Singular\n", ""},
        // A bad ATTR stops before its pending FORM and INFLECTION are kept.
        {"POFS Noun\nINFLECTION Number\nFORM Plural\nATTR Number NUM_Plural\n", ""},
        {"POFS Noun\nINFLECTION Number\nFORM Plural\nATTR Verb, NUM_Plural\n", ""},
        {"POFS Nouns\n", ""},
        {"POFS noun\n", ""},
        {"POFS Noun\n[ENGL] INFLECTION Number\n", ""},
        {"INFLECTION Number\n", ""},
        {"POFS Noun\nWhatever\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto definitions = Read(c.text);
        EXPECT_EQ(definitions->GetStatus(), CInflectionDefinitions::kStatusBadFile);
        // A bad status does not empty the definitions, so a caller has to check the status and
        // cannot rely on finding no groups.
        EXPECT_EQ(Names(*definitions, kPosNoun), c.kept);
    }
    // A file that cannot be found gives the same status as one that breaks the grammar.
    const CInflectionDefinitions missing(kEnglishId, kEnglishId, CDynString("NOSUCH.idf"));
    EXPECT_EQ(missing.GetStatus(), CInflectionDefinitions::kStatusBadFile);
}

// The end of the text has to do the work of END: the last FORM, the last group and an ATTR line
// without a line break must all be completed there. Otherwise Plural and its attribute would be
// missing.
TEST_F(InflectionDefinitionsTest, AFileWithoutEndKeepsItsLastEntries) {
    const auto definitions = Read("POFS Noun\n"
                                  "INFLECTION Number\n"
                                  "FORM Singular\n"
                                  "FORM Plural\n"
                                  "ATTR Number, NUM_Plural");
    ASSERT_EQ(definitions->GetStatus(), 0);
    EXPECT_EQ(Names(*definitions, kPosNoun), "Number: Singular, Plural");
    EXPECT_EQ(definitions->GetInflections().GetAt(0).formCount, 2);
    ASSERT_EQ(definitions->GetAttributes().GetCount(), 1u);
    // Forms are counted from 0 within their group, so 1 is Plural.
    EXPECT_EQ(definitions->GetAttributes().GetAt(0).form, 1);
}

// Reads each file under each interface language, because a section tag missing for one language
// breaks or shortens the definitions for that language alone. The files are named without a
// directory and are found through the file areas set for the suite.
TEST_F(InflectionDefinitionsTest, TheShippedFilesReadInEveryInterfaceLanguage) {
    for (const char* stem : {"English", "Spanish", "French", "Italian", "Portug", "German"}) {
        for (const std::int32_t language : {9, 10, 12, 7, 16, 22}) {
            SCOPED_TRACE(std::string(stem) + " " + std::to_string(language));
            const CInflectionDefinitions definitions(kEnglishId, language,
                                                     CDynString(stem) + ".idf");
            ASSERT_EQ(definitions.GetStatus(), 0);
            // Lower bounds only; the exact shapes are checked further down, for the English
            // interface.
            EXPECT_GE(definitions.CountForms(kPosNoun), 1);
            EXPECT_GE(definitions.CountForms(kPosVerb), 1);
            EXPECT_GE(definitions.GetAttributes().GetCount(), 10u);
        }
    }
    const CInflectionDefinitions english(kEnglishId, kEnglishId, CDynString("English.idf"));
    EXPECT_EQ(Names(english, kPosNoun),
              "Number: Singular, Plural, Singular possessive, Plural possessive");
    const CInflectionDefinitions spanish(kEnglishId, kEnglishId, CDynString("Spanish.idf"));
    const CInflectionDefinitions french(kEnglishId, kEnglishId, CDynString("French.idf"));
    const CInflectionDefinitions italian(kEnglishId, kEnglishId, CDynString("Italian.idf"));
    const CInflectionDefinitions portuguese(kEnglishId, kEnglishId, CDynString("Portug.idf"));
    const CInflectionDefinitions german(kEnglishId, kEnglishId, CDynString("German.idf"));

    // Every group the generator produces, as the form count of each group.
    const struct {
        // A reference, so the definitions above must stay alive for as long as the table is used.
        const CInflectionDefinitions& definitions;
        std::uint8_t partOfSpeech;
        // One number for each group, in file order: "3 6" would be a group of three forms followed
        // by one of six. A group added, dropped or moved in an .idf file has to be matched here
        // and in the generator, since both address forms by these positions.
        const char* forms;
    } shapes[] = {
        {english, kPosNoun, "4"},
        {english, kPosVerb, "5"},
        {english, kPosAdjective, "3"},
        {english, kPosAdverb, "3"},
        {english, kPosPersonalPronoun, "3"},
        {spanish, kPosVerb, "6 6 6 6 6 6 6 6 6"},
        {spanish, kPosNoun, "4"},
        {spanish, kPosAdjective, "4"},
        {spanish, kPosPersonalPronoun, "5"},
        {french, kPosVerb, "6 6 6 6 6 6 6 6 6 4"},
        {french, kPosNoun, "4"},
        {french, kPosAdjective, "5"},
        {french, kPosPersonalPronoun, "5"},
        {italian, kPosVerb, "6 6 6 6 6 6 6 6 6"},
        {italian, kPosNoun, "4"},
        {italian, kPosAdjective, "5"},
        {italian, kPosPersonalPronoun, "5"},
        {portuguese, kPosVerb, "6 6 6 6 6 6 6 6 6 6 6 6"},
        {portuguese, kPosNoun, "4"},
        {portuguese, kPosAdjective, "4"},
        {portuguese, kPosPersonalPronoun, "5"},
        {german, kPosVerb, "3 6 6 6 6 6 5 5"},
        {german, kPosNoun, "6 6 6 6 6 6"},
        {german, kPosAdjective, "5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5"},
        {german, kPosAdverb, "3"},
        {german, kPosArticle, "4 4 4 4"},
        {german, kPosPersonalPronoun, "4"},
        {german, kPosQuantifier, "5 5 5 5 5 5 5 5"},
    };
    for (const auto& shape : shapes) {
        std::string forms;
        for (std::int32_t g = 0; g < shape.definitions.CountForms(shape.partOfSpeech); ++g) {
            forms += (g == 0 ? "" : " ") +
                     std::to_string(shape.definitions.CountInflections(shape.partOfSpeech, g));
        }
        // The braces turn the part of speech into an int, which prints as a number; a std::uint8_t
        // would print as a character.
        EXPECT_EQ(forms, shape.forms) << int{shape.partOfSpeech};
    }

    // A form carries every attribute its generator needs.
    CTransChoiceRef choice = ChoiceFor("hablemos", kPosVerb);
    const CAccessPath here;
    // Group 6, form 3 of the Spanish verb is the first person plural of the present subjunctive,
    // as in "hablemos". Four separate attributes have to arrive for that one form.
    spanish.ForEachAttribute(choice, kPosVerb, 6, 3);
    // The first element is spelled out as std::pair to give the list its type; the bare braces
    // after it are converted to that type.
    for (const auto& [attribute, value] : {std::pair{"Tense", "TNS_Present"},
                                           {"Mood", "MOOD_Subjunctive"},
                                           {"Person", "FirstPerson"},
                                           {"Number", "NUM_Plural"}}) {
        EXPECT_EQ(choice.GetSynthAttr(here, AttributeCode(attribute)).GetNumberField(),
                  AttributeCode(value))
            << attribute;
    }
}

// These helpers need neither the catalogue nor a file, so the test runs without the fixture.
TEST(IdfWordsTest, KeywordsAndAbbreviations) {
    // The keyword is matched without regard to case and needs no blank after it. On a match it is
    // cut off the line and the blanks around the rest go too, leaving "Noun".
    CDynString line("pofsNoun  ");
    EXPECT_TRUE(TakeIdfKeyword(line, "POFS"));
    EXPECT_EQ(Text(line), "Noun");
    // A line shorter than the keyword must not match on its beginning, and a line that does not
    // match is left as it was.
    CDynString shorter("POF");
    EXPECT_FALSE(TakeIdfKeyword(shorter, "POFS"));
    EXPECT_EQ(Text(shorter), "POF");
    EXPECT_EQ(Text(IdfLanguageAbbrev(7)), "GERM");
    EXPECT_EQ(Text(IdfLanguageAbbrev(22)), "PORT");
    // An id without an abbreviation of its own gives ENGL, which is the fallback that the section
    // tags rely on.
    EXPECT_EQ(Text(IdfLanguageAbbrev(1)), "ENGL");
}

} // namespace
