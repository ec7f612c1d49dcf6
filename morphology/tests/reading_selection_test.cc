/*
 * Checks how the analyzer picks, among the readings found for a word, those that fit the way it
 * was written. Select sets the languages, builds an analyzer and a word with the given readings
 * and groups, and runs SelectReadings, which changes the word in place. The tests then compare the
 * surfaces left and their order, and for compounds the groups as well. The last test looks at the
 * rank tables and accent comparisons on their own.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/form_item.h"
#include "model/int_pair_array.h"
#include "morphology/case_rank_tables.h"
#include "morphology/tests/analyzer_fixture.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

CDictEntryRef Reading(const char* root, std::uint8_t partOfSpeech = kPosNoun,
                      const char* detail = "") {
    return CEntryHandle(root, partOfSpeech, 0, CAttrValues(), CFeatureBits(), CDynString(),
                        CDynString(), detail);
}

// The surfaces of the readings of a word, joined by blanks.
std::string Surfaces(const CWordRef& word) {
    std::string shown;
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        shown += (i == 0 ? "" : " ") + Text(word.GetEntryAt(i).GetSurface());
    }
    return shown;
}

class ReadingSelectionTest : public AnalyzerFixture {
protected:
    // Selects among the readings for `text` in `language`; `selected`
    // receives the answer.
    CAnalyzedWordRef Select(std::int32_t language, const char* text, std::uint8_t initial,
                            const std::vector<CDictEntryRef>& readings,
                            const std::vector<CIntPair>& groups, bool& selected) {
        // Done before Make, so that the analyzer is built for these languages. English is paired
        // with Spanish and every other language with English, which keeps the two sides different.
        UseLanguages(language, language == kLangEnglish ? kLangSpanish : kLangEnglish);
        const CWordAnalyzer analyzer = Make();
        CAnalyzedWordRef word(language, other_language_);
        for (const CDictEntryRef& reading : readings) {
            word.AddEntry(reading);
        }
        // Groups refer to readings by index, so the order in which the readings were added must be
        // kept.
        for (const CIntPair& group : groups) {
            word.AddPair(group.first, group.second);
        }
        CLangString written(CDynString(text), language);
        // The word is both input and result; the returned flag tells whether a reading fitted.
        selected = Body(analyzer).SelectReadings(initial, written, word);
        return word;
    }
};

// Each row gives the readings in the order they were found and the surfaces expected after
// selection, best first. The choice is relative: "école" is dropped for "Ecole" when "École" and
// "Ecole" are there too, but is taken when it stands alone. Length has to agree as well, so
// "cafés" never serves "cafe".
TEST_F(ReadingSelectionTest, CapitalsAndAccentsChooseAndOrderTheReadings) {
    const struct {
        std::int32_t language;
        const char* text;
        std::uint8_t initial;
        std::vector<const char*> readings;
        const char* surfaces;
    } cases[] = {
        // Typed without accents: the accented reading of the same length.
        {kLangFrench, "cafe", 0, {"café"}, "café"},
        // An exact match pushes the accent variants out.
        {kLangFrench, "cafe", 0, {"café", "cafe"}, "cafe"},
        {kLangFrench, "cafe", 0, {"cafés"}, ""},
        // Mid-sentence a capital tells; at the start both, capitalised first.
        {kLangEnglish, "Bill", 0, {"bill", "Bill"}, "Bill"},
        {kLangEnglish, "Bill", 1, {"bill", "Bill"}, "Bill bill"},
        {kLangEnglish, "bill", 0, {"Bill", "bill"}, "bill"},
        {kLangEnglish, "NATO", 0, {"Nato", "NATO"}, "NATO Nato"},
        // An accent dropped from a capital first letter: second accent pass.
        {kLangFrench, "Ecole", 0, {"École", "école", "Ecole"}, "Ecole École"},
        {kLangFrench, "Ecole", 1, {"École", "écolé", "Ecole"}, "Ecole École"},
        // A capitalised word inside a sentence that fits only with other
        // accents is a name; at the start, in capitals or small it reads.
        {kLangSpanish, "Debian", 0, {"debían"}, ""},
        {kLangFrench, "Marie", 0, {"marié"}, ""},
        {kLangItalian, "Pero", 0, {"però"}, ""},
        {kLangSpanish, "Debian", 1, {"debían"}, "debían"},
        {kLangSpanish, "DEBIAN", 0, {"debían"}, "debían"},
        {kLangSpanish, "debian", 0, {"debían"}, "debían"},
        {kLangFrench, "Ecole", 0, {"école"}, "école"},
        // German readings with a capital serve a word written small.
        {kLangGerman, "haus", 0, {"Haus"}, "Haus"},
    };
    for (const auto& c : cases) {
        std::vector<CDictEntryRef> readings;
        for (const char* root : c.readings) {
            readings.push_back(Reading(root));
        }
        bool selected = false;
        const CAnalyzedWordRef word = Select(c.language, c.text, c.initial, readings, {}, selected);
        // An empty expectation stands for a failed selection, so the flag and the surfaces are
        // checked from one column. The count of readings in the message tells rows with the same
        // text apart.
        EXPECT_EQ(selected, c.surfaces[0] != '\0') << c.text << " " << c.readings.size();
        EXPECT_EQ(Surfaces(word), c.surfaces) << c.text << " " << c.readings.size();
    }
}

TEST_F(ReadingSelectionTest, TheFormThatFitsSetsItsBitAndTheSurface) {
    CDictEntryRef go = Reading("go", kPosVerb);
    go.TaggedTextsRef().Append(CFormItem(0, 1, 5, CDynString("going")));
    // Group 1, form 3. The root "go" does not fit "went", but this form does, so the reading stays
    // and takes the form's spelling as its surface.
    go.TaggedTextsRef().Append(CFormItem(0, 1, 3, CDynString("went")));
    bool selected = false;
    const CAnalyzedWordRef word =
        Select(kLangEnglish, "went", 0, {go, Reading("went", kPosNoun, "a phrase")}, {}, selected);
    ASSERT_TRUE(selected);
    ASSERT_EQ(Roots(word), "go went");
    EXPECT_EQ(Text(word.GetEntryAt(0).GetSurface()), "went");
    // Form 3 sets bit 2, 1 << 2 = 0x04. The bit for "going", form 5, stays clear because that form
    // does not fit the text.
    EXPECT_EQ(word.GetEntryAttribute(0, 1), 0x04) << "form 3 of the group in cell 1";
    EXPECT_EQ(Text(word.GetEntryAt(1).GetSurface()), "went") << "a phrase is taken as it is";
}

TEST_F(ReadingSelectionTest, AGroupWithoutAFittingReading) {
    // Reading 0 is the compound's own; the parts' readings follow it.
    const std::vector<CIntPair> groups = {Group(0, 4, 1, 1), Group(4, 3, 2, 1)};
    // Starts as true, so that the false expected below can only come from the call.
    bool selected = true;
    const CAnalyzedWordRef german =
        Select(kLangGerman, "Haustür", 0, {Reading("Haustür"), Reading("Haus"), Reading("Tor")},
               groups, selected);
    EXPECT_FALSE(selected);
    // "Tor" does not fit "tür". In German one part without a fitting reading fails the whole
    // compound, and even the fitting "Haus" is removed.
    EXPECT_EQ(german.GetEntryCount(), 0u);

    const CAnalyzedWordRef fitting =
        Select(kLangGerman, "Haustür", 0, {Reading("Haustür"), Reading("Haus"), Reading("Tür")},
               groups, selected);
    EXPECT_TRUE(selected);
    // Reading 0 belongs to no group and is dropped; only the readings of the parts remain.
    EXPECT_EQ(Surfaces(fitting), "Haus Tür");

    // The hyphen at position 5 belongs to neither part, so the second one starts at 6.
    const std::vector<CIntPair> french = {Group(0, 5, 1, 1), Group(6, 3, 2, 1)};
    // French treats the same situation differently: "abcd" does not fit, and the part's own text
    // "xyz" takes its place, so the selection succeeds.
    const CAnalyzedWordRef literal =
        Select(kLangFrench, "porte-xyz", 0,
               {Reading("porte-xyz"), Reading("porte"), Reading("abcd")}, french, selected);
    EXPECT_TRUE(selected);
    ASSERT_EQ(Surfaces(literal), "porte xyz");
    EXPECT_EQ(literal.GetEntryAt(1).GetTag(), 0xFF) << "a literal reading of the part";
    ASSERT_EQ(literal.GetPairCount(), 2u);
    // The low byte is the first reading and the byte above it their number. The groups came in
    // with readings 1 and 2; once reading 0 is gone they must be renumbered to 0 and 1, or they
    // would point one reading too far.
    EXPECT_EQ(literal.GetPair(0).second & 0xFFFF, 0x0100) << "reading 0, one of them";
    EXPECT_EQ(literal.GetPair(1).second & 0xFFFF, 0x0101) << "reading 1, one of them";
    EXPECT_EQ(literal.GetPair(1).first, french[1].first) << "where the part stands";
}

TEST_F(ReadingSelectionTest, RankRowsAndAccentPatterns) {
    EXPECT_EQ(CaseRankRow(false, false, false, 1, 3), 0u);
    EXPECT_EQ(CaseRankRow(true, true, true, 0, 1), 0x3Eu);
    const CCaseRanks mixed = CaseRankTable[CaseRankRow(true, true, true, 1, 2)];
    // The three ranks are compared as one vector of int, so a failure prints them together as
    // numbers.
    EXPECT_EQ((std::vector<int>{mixed.class3, mixed.class2, mixed.class1}),
              (std::vector<int>{3, 1, 2}));
    // German has a table of its own, reached through the same row calculation, so a change to
    // CaseRankRow affects both tables.
    const CCaseRanks small = GermanCaseRankTable[CaseRankRow(false, true, true, 0, 1)];
    EXPECT_EQ((std::vector<int>{small.class3, small.class2, small.class1}),
              (std::vector<int>{1, 2, 0}));

    // A pattern has one character for each letter, a blank where there is no accent. A reading
    // covers the input if it only adds accents where the input has none: "  / " covers "    ", but
    // a grave does not cover an acute. Patterns of unequal length, or empty ones, do not match.
    const struct {
        const char* reading;
        const char* input;
        bool covers;
        bool differsAtStart;
    } cases[] = {
        {"  / ", "    ", true, false},  {"  / ", "  / ", true, false},
        {"  ` ", "  / ", false, false}, {"/   ", "    ", true, true},
        {"/ ` ", "  ` ", true, true},   {"/ ` ", "    ", true, false},
        {"   ", "    ", false, false},  {"", "", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            CWordAnalyzerBody::AccentPatternCovers(CDynString(c.reading), CDynString(c.input)),
            c.covers)
            << "'" << c.reading << "' '" << c.input << "'";
        // True only if the first letter is the sole difference. "/ ` " against "  ` " qualifies;
        // against "    " the third letter differs as well, so it does not, although the pattern
        // still covers the input.
        EXPECT_EQ(CWordAnalyzerBody::AccentPatternDiffersAtStart(CDynString(c.reading),
                                                                 CDynString(c.input)),
                  c.differsAtStart)
            << "'" << c.reading << "' '" << c.input << "'";
    }
}

} // namespace
