/*
 * Checks which inflected form the German generator asks for, without real inflection tables. The
 * fixture installs a recording inflector, so a test sends a word node through InflectWord and
 * reads the requested column and index back from the node's target word or from the shared list of
 * calls. A stub analyzer supplies the entry for a word marked with a star. The last test uses a
 * generator without inflector for labels and for stripping "sich".
 */
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "generation/german_generator.h"
#include "generation/tests/generation_fixture.h"
#include "model/number_node.h"
#include "model/root_node.h"
#include "model/tests/test_text.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

using Attributes = NodeAttributes;

// Analyses "Haus" again as a noun.
class GermanWords : public CWordAnalyzerBase {
public:
    GermanWords() : CWordAnalyzerBase(kLangGerman, kLangEnglish) {}

    CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t, CScanTokenListRef*) override {
        CTransChoiceRef choice;
        // Other words get an empty choice. The entry has class 2 and the nodes made by Word class
        // 1, so "Haus:2:6/3" in the calls proves that the analysed entry was inflected.
        if (word == CDynString("Haus")) {
            choice.AddCandidate(CTransProxy(TargetWordEntry("Haus", kPosNoun, 2),
                                            TargetWordEntry("house", kPosNoun, 1)));
        }
        return choice;
    }
};

// The German generator over the recording inflector: a declined word
// shows the column and the index it was asked for ("Stadt|4|3").
class GermanFormsTest : public ::testing::Test {
protected:
    // The inflector writes into calls_, which is declared before generator_ and therefore
    // destroyed after it; keep that order.
    GermanFormsTest() { generator_.SetInflector(RecordingInflector(calls_, kLangGerman)); }

    static CNodeRef Word(const char* root, std::uint8_t partOfSpeech,
                         const Attributes& attributes = {}) {
        return WithAll(WordNodeOf(TargetWordEntry(root, partOfSpeech, 1)), attributes);
    }
    std::string Nominal(const CNodeRef& word) {
        calls_.clear();
        generator_.InflectWord(word, root_, &analyzer_, nullptr);
        return TargetString(word, kAttrTargetWord);
    }

    std::vector<CRecordingInflector::Call> calls_;
    CGermanGenerator generator_{nullptr, nullptr, kLangGerman};
    CNodeRef root_ = MakeRootNode();
    CWordAnalyzer analyzer_{new (std::nothrow) GermanWords};
};

// An adjective's column starts from 1 masculine, 2 feminine, 3 neuter or 4 plural, adds 4 when
// strong and 8 for each degree above the positive: masculine strong comparative is 1 + 4 + 8 = 13,
// weak superlative plural 4 + 16 = 20. Mixed is strong in the feminine accusative (2 + 4 = 6), but
// weak in the dative (2) and the nominative plural (4). Noun columns pair singular and plural by
// gender instead, so a neuter singular is 5. A missing gender counts as neuter.
TEST_F(GermanFormsTest, ColumnsByGenderNumberStrengthAndDegreeIndicesByCase) {
    const std::int32_t fem = kValueGenFeminine;
    const std::int32_t masc = kValueGenMasculine;
    const std::int32_t plural = kValueNumPlural;
    // The index follows the case: nominative 1, accusative 2, dative 3, genitive 4. A noun or
    // article without case falls back to 1, while a pronoun without case is not declined at all.
    // The adverb uses the index for its degree, so the superlative gives 3.
    const struct {
        const char* name;
        std::uint8_t part_of_speech;
        Attributes attributes;
        const char* result;
    } cases[] = {
        {"feminine noun, dative plural",
         kPosNoun,
         {{kAttrGender, fem}, {kAttrNumber, plural}, {kAttrCase, kValueCaseDative}},
         "w|4|3"},
        {"masculine noun, genitive",
         kPosNoun,
         {{kAttrGender, masc}, {kAttrCase, kValueCaseGenitive}},
         "w|1|4"},
        {"neuter noun without case", kPosNoun, {}, "w|5|1"},
        {"undeclined noun", kPosNoun, {{kAttrCase, kValueCaseUndeclined}}, "w"},
        {"strong adjective, comparative",
         kPosAdjective,
         {{kAttrGender, masc},
          {kAttrStrength, kValueStrong},
          {kAttrComparison, kValueComparative},
          {kAttrCase, kValueCaseNominative}},
         "w|13|1"},
        {"weak adjective, superlative plural",
         kPosAdjective,
         {{kAttrNumber, plural},
          {kAttrComparison, kValueSuperlative},
          {kAttrCase, kValueCaseDative}},
         "w|20|3"},
        {"mixed adjective, accusative",
         kPosAdjective,
         {{kAttrGender, fem}, {kAttrStrength, kValueMixed}, {kAttrCase, kValueCaseAccusative}},
         "w|6|2"},
        {"mixed adjective, nominative plural: weak",
         kPosAdjective,
         {{kAttrNumber, plural}, {kAttrStrength, kValueMixed}, {kAttrCase, kValueCaseNominative}},
         "w|4|1"},
        {"mixed adjective, dative",
         kPosAdjective,
         {{kAttrGender, fem}, {kAttrStrength, kValueMixed}, {kAttrCase, kValueCaseDative}},
         "w|2|3"},
        {"undeclined adjective", kPosAdjective, {{kAttrCase, kValueCaseUndeclined}}, "w|3|5"},
        {"article without case", kPosArticle, {{kAttrGender, fem}}, "w|2|1"},
        {"article, plural",
         kPosArticle,
         {{kAttrNumber, plural}, {kAttrCase, kValueCaseObjOfPrep}},
         "w|4|5"},
        {"pronoun, reflexive",
         kPosPronoun,
         {{kAttrGender, masc}, {kAttrCase, kValueCaseReflexive}},
         "w|1|6"},
        {"pronoun without case", kPosPronoun, {{kAttrGender, masc}}, "w"},
        {"demonstrative, plural",
         kPosDemonstrative,
         {{kAttrNumber, plural}, {kAttrCase, kValueCaseAccusative}},
         "w|4|2"},
        {"personal pronoun", kPosPersonalPronoun, {{kAttrCase, kValueCaseFifthForm}}, "w|1|8"},
        {"adverb, superlative", kPosAdverb, {{kAttrComparison, kValueSuperlative}}, "w|1|3"},
        {"quantifier: strength, no degree",
         kPosQuantifier,
         {{kAttrStrength, kValueStrong}, {kAttrComparison, kValueComparative}},
         "w|7|1"},
        {"verb", kPosVerb, {{kAttrCase, kValueCaseDative}}, "w"},
        {"conjunction", kPosConjunction, {}, "w"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Nominal(Word("w", c.part_of_speech, c.attributes)), c.result) << c.name;
    }
}

// The adjective has no gender or number of its own, which would mean the weak neuter column 3. The
// reference to the plural noun makes it column 4, and the adjective's own dative gives index 3.
TEST_F(GermanFormsTest, GenderAndNumberComeFromTheAgreeingNodeTheCaseFromTheWord) {
    const CNodeRef women =
        Word("Frau", kPosNoun, {{kAttrGender, kValueGenFeminine}, {kAttrNumber, kValueNumPlural}});
    const CNodeRef adjective =
        Word("klein", kPosAdjective,
             {{kAttrAgreeWith, root_.SetNodeRefAttr(women)}, {kAttrCase, kValueCaseDative}});
    EXPECT_EQ(Nominal(adjective), "klein|4|3");
}

TEST_F(GermanFormsTest, MarkedWordsOfSeveralAndNumbers) {
    // The marked word takes the case of the node: its reading's entry
    // has none.
    EXPECT_EQ(Nominal(Word("Haus* am See", kPosNoun,
                           {{kAttrNumber, kValueNumPlural}, {kAttrCase, kValueCaseDative}})),
              "Haus|6|3 am See");
    EXPECT_EQ(ShowCalls(calls_), "Haus:2:6/3");
    // Without a star a text of several words stays unchanged, whereas a single word is declined
    // without any mark.
    EXPECT_EQ(Nominal(Word("Haus am See", kPosNoun)), "Haus am See");

    // A number node passes through InflectWord untouched and does not even get the mark for
    // finished morphology.
    const CNodeRef number = MakeNumberNode(CDynString("3"), kLangGerman);
    generator_.InflectWord(number, root_, &analyzer_, nullptr);
    EXPECT_EQ(Text(number.GetText()), "3");
    EXPECT_EQ(TargetString(number, kAttrMorphologyDone), "");
}

// These labels need no inflector. What an index means depends on the part of speech and the mode:
// 3 is "Dat" for a noun but "Pres" for a verb in mode 1, and a verb in mode 2 gets the index
// itself as text.
TEST(GermanGeneratorTest, LabelsAndTheReflexivePronoun) {
    CGermanGenerator generator(nullptr, nullptr, kLangGerman);
    const struct {
        std::uint8_t part_of_speech;
        std::uint8_t mode;
        std::uint8_t index;
        const char* label;
    } labels[] = {
        {kPosUnknown, 0, 2, "Fem"}, {kPosUnknown, 0, 4, "Pl."},        {kPosUnknown, 0, 5, ""},
        {kPosVerb, 1, 1, "Inf"},    {kPosVerb, 1, 3, "Pres"},          {kPosVerb, 1, 4, "<!!>"},
        {kPosVerb, 1, 7, ""},       {kPosVerb, 2, 12, "12"},           {kPosAdverb, 2, 2, "Comp."},
        {kPosAdverb, 2, 0, ""},     {kPosPreposition, 0, 9, "Normal"}, {kPosSuffix, 1, 1, "Normal"},
        {kPosNoun, 0, 3, "Dat"},    {kPosArticle, 0, 5, "Radical"},    {kPosNoun, 0, 0, ""},
        {kPosNoun, 0, 6, ""},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(Text(generator.InflectionLabel(l.part_of_speech, l.mode, l.index)), l.label)
            << int{l.part_of_speech} << " " << int{l.mode} << " " << int{l.index};
    }
    // Without an inflector there are no lists to take labels from.
    EXPECT_EQ(Text(generator.AttributeLabel(kPosNoun, 1)), "");

    // Only "sich" at the very start with a space after it is cut, together with that space;
    // "sichern", a lone "sich" and a text with a leading space stay whole.
    const struct {
        const char* text;
        bool stripped;
        const char* left;
    } cases[] = {
        {"sich freuen", true, "freuen"},         {"sich", false, "sich"},
        {"freuen sich ", false, "freuen sich "}, {" sich freuen", false, " sich freuen"},
        {"sichern", false, "sichern"},           {"", false, ""},
    };
    for (const auto& c : cases) {
        CDynString text(c.text);
        EXPECT_EQ(generator.StripReflexive(text), c.stripped) << c.text;
        EXPECT_EQ(Text(text), c.left) << c.text;
    }
}

} // namespace
