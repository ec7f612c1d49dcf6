#include "engine/translation_markup.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "documents/tests/mdf_test_support.h"
#include "engine/tests/abbreviation_engine.h"
#include "engine/tests/wide_text.h"
#include "engine/tests/word_by_word.h"
#include "engine/translation_engine.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs PairsOf(const CStringPairList& list) {
    Pairs pairs;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        pairs.emplace_back(Text(list.GetFirst(i)), Text(list.GetSecond(i)));
    }
    return pairs;
}

class TranslationMarkupTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = engine_.NewSession();
        styles_.Define(CDynString("Normal"), 1024, 1024, 1024, List("<pb1n0001>"), 1);
    }

    CStringPairList Prepare(const char* text) {
        return markup_.PrepareSentence(engine_, session_, format_, CDynString(text), styles_);
    }

    AbbreviationEngine engine_;
    std::int32_t session_ = -1;
    CMdfStyleTable styles_;
    CMdfCodeList format_;
    CTranslationMarkup markup_;
};

TEST_F(TranslationMarkupTest, EachWordCarriesTheFormatThatHoldsForIt) {
    const CStringPairList words = Prepare("<pa1n1024><ca1l1>Hello<ca1l0> world.");
    EXPECT_EQ(Text(words.GetLabel()), "<pb1n0001><ca1l1>");
    EXPECT_EQ(PairsOf(words), (Pairs{{"Hello", "<pb1n0001><ca1l1>"},
                                     {"world", "<pb1n0001><ca1l0>"},
                                     {".", "<pb1n0001><ca1l0>"}}));
    EXPECT_EQ(Text(markup_.GetLeadText()), "<pa1n1024><ca1l1>");
    EXPECT_EQ(Text(markup_.GetTrailText()), "");
    EXPECT_EQ(Text(format_.GetText()), "<pb1n0001><ca1l0>");
}

TEST_F(TranslationMarkupTest, TheFormatRunsOnIntoTheNextSentenceOfTheParagraph) {
    Prepare("<pa1n1024>One. ");
    const CStringPairList words = Prepare("<cb1l1>Two <ep0s\"x\"l0>more.<cb1l0> ");
    EXPECT_EQ(PairsOf(words), (Pairs{{"Two", "<pb1n0001><cb1l1>"},
                                     {"more", "<pb1n0001><cb1l1>"},
                                     {".", "<pb1n0001><cb1l1>"}}));
    EXPECT_EQ(Text(markup_.GetLeadText()), "<cb1l1>");
    EXPECT_EQ(Text(markup_.GetTrailText()), "<ep0s\"x\"l0><cb1l0> ");
    EXPECT_EQ(Text(format_.GetText()), "<pb1n0001><cb1l0>");
}

TEST_F(TranslationMarkupTest, AnAbbreviationKeepsItsFullStop) {
    EXPECT_EQ(PairsOf(Prepare("<pa1n1024>Dr. Smith.")),
              (Pairs{{"Dr.", "<pb1n0001>"}, {"Smith", "<pb1n0001>"}, {".", "<pb1n0001>"}}));
}

TEST_F(TranslationMarkupTest, CodesAloneLeadTheSentence) {
    EXPECT_EQ(Prepare("<pa1n1024> <cb1l1>").GetCount(), 0u);
    EXPECT_EQ(Text(markup_.GetLeadText()), "<pa1n1024> <cb1l1>");
    EXPECT_EQ(Text(markup_.GetTrailText()), "");
    EXPECT_EQ(Text(markup_.BuildTranslationMarkup(CStringPairList(), CSentenceRecordRef(),
                                                  CDynString(), CDynString())),
              "<pa1n1024> <cb1l1>");
}

TEST_F(TranslationMarkupTest, TheTranslationGetsTheCodesWhereTheFormatChanges) {
    const CStringPairList output = WordByWord(Prepare("<pa1n1024><ca1l1>Hello<ca1l0> world."));
    EXPECT_EQ(Text(markup_.BuildTranslationMarkup(output, RecordOf(output, {}), CDynString(),
                                                  CDynString())),
              "<pa1n1024><ca1l1>HELLO <ca1l0>WORLD.");
}

// The codes after the last word go behind the translation once, as they
// stood: a footnote's code written twice gave the footnote twice, and a
// link's end put behind a change of its own lost the link's closing.
TEST_F(TranslationMarkupTest, TheCodesAfterTheLastWordComeOnceAsTheyStood) {
    const struct {
        const char* sentence;
        const char* translation;
    } cases[] = {
        {"<pa1n1024>Dogs eat.<cl0n0001>", "<pa1n1024>DOGS EAT.<cl0n0001>"},
        {"<pa1n1024><cH1n0001>Dogs eat.<cH1n0000><cH0n0001><cH0n0000>",
         "<pa1n1024><cH1n0001>DOGS EAT.<cH1n0000><cH0n0001><cH0n0000>"},
        {"<pa1n1024><cb1l1>Dogs eat.<cb1l0> ", "<pa1n1024><cb1l1>DOGS EAT.<cb1l0> "},
    };
    for (const auto& c : cases) {
        const CStringPairList output = WordByWord(Prepare(c.sentence));
        EXPECT_EQ(Text(markup_.BuildTranslationMarkup(output, RecordOf(output, {}), CDynString(),
                                                      CDynString())),
                  c.translation)
            << c.sentence;
    }
}

// A link that ends inside the sentence ends there in the translation: its
// end is not hidden behind the marks that follow it.
TEST_F(TranslationMarkupTest, ALinkEndingInsideTheSentenceEndsThere) {
    const CStringPairList output =
        WordByWord(Prepare("<pa1n1024>See <cH1n0001>the house<cH1n0000><cH0n0001><cH0n0000> now."));
    EXPECT_EQ(Text(markup_.BuildTranslationMarkup(output, RecordOf(output, {}), CDynString(),
                                                  CDynString())),
              "<pa1n1024>SEE <cH1n0001>THE HOUSE <cH1n0000>NOW.");
}

TEST_F(TranslationMarkupTest, UnfoundWordsAreMarkedLiteral) {
    const struct {
        const char* name;
        const char* sentence;
        std::vector<std::uint32_t> unfound;
        const char* prefix;
        const char* suffix;
        const char* translation;
    } cases[] = {
        {"TwoInARowShareOnePair",
         "<pa1n1024>See foo bar now",
         {1, 2},
         "",
         "",
         "<pa1n1024>SEE <cz1l1>FOO BAR<cz1l0> NOW"},
        {"TheLastWordsMarkingIsClosed",
         "<pa1n1024>See foo",
         {1},
         "[",
         "]",
         "<pa1n1024>SEE <cz1l1>[FOO]<cz1l0>"},
        {"SeparateRunsArePairsOfTheirOwn",
         "<pa1n1024>foo a bar.",
         {0, 2},
         "*",
         "",
         "<pa1n1024><cz1l1>*FOO<cz1l0> A <cz1l1>*BAR<cz1l0>."},
        {"Parentheses", "<pa1n1024>(word)", {}, "", "", "<pa1n1024>(WORD)"},
        {"MarkupCharacters", "<pa1n1024>a \\060 b", {}, "", "", "<pa1n1024>A \\060B"},
    };
    for (const auto& c : cases) {
        const CStringPairList output = WordByWord(Prepare(c.sentence));
        EXPECT_EQ(Text(markup_.BuildTranslationMarkup(output, RecordOf(output, c.unfound),
                                                      CDynString(c.prefix), CDynString(c.suffix))),
                  c.translation)
            << c.name;
    }
}

TEST_F(TranslationMarkupTest, WordsInAnotherOrderTakeTheirCodesAlong) {
    const CStringPairList words = Prepare("<pa1n1024><cb1l1>Bold<cb1l0> plain");
    CStringPairList output;
    output.SetLabel(words.GetLabel());
    output.AddPair(CDynString("PLAIN"), words.GetSecond(1));
    output.AddPair(CDynString("BOLD"), words.GetSecond(0));
    EXPECT_EQ(Text(markup_.BuildTranslationMarkup(output, RecordOf(output, {}), CDynString(),
                                                  CDynString())),
              "<pa1n1024><cb1l1><cb1l0>PLAIN <cb1l1>BOLD<cb1l0>");
}

} // namespace
