#include "engine/translation_markup.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "documents/mdf_code.h"
#include "documents/sentence_content.h"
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

// The engine's way with a sentence, word by word in another `order` of the
// input's words, upper-cased with their formats; with `endMark` the
// sentence's "." follows as the engine writes its end mark, without a
// format.
CStringPairList Reordered(const CStringPairList& input, const std::vector<std::uint32_t>& order,
                          bool endMark) {
    CStringPairList reordered;
    reordered.SetLabel(input.GetLabel());
    for (const std::uint32_t i : order) {
        reordered.AddPair(input.GetFirst(i), input.GetSecond(i));
    }
    CStringPairList output = WordByWord(reordered);
    if (endMark) {
        output.AddPair(CDynString("."), CDynString());
    }
    return output;
}

// Succeeds when no character code of `text` turns off an attribute that is
// not on (a tag closed before it opens); a link's marks ("cH0") and the
// tags' names ("cL") are left aside.
::testing::AssertionResult ClosesOnlyWhatIsOpen(const std::string& text) {
    CMdfCodeList state;
    for (std::size_t open = text.find('<'); open != std::string::npos;
         open = text.find('<', open + 1)) {
        CMdfCode code;
        if (!code.Parse(CDynString(text.substr(open, text.find('>', open) + 1 - open).c_str())) ||
            code.GetClass() != 'c' || code.Is('c', 'L') ||
            (code.Is('c', 'H') && code.GetFlag() == 0)) {
            continue;
        }
        const CMdfCode was = state.FindCode('c', code.GetCodeLetter());
        if (IsCharacterCodeOff(code) && (was.IsEmpty() || IsCharacterCodeOff(was))) {
            return ::testing::AssertionFailure()
                   << Text(code.GetText()) << " turns off what is not on in " << text;
        }
        state.SetCode(code);
    }
    return ::testing::AssertionSuccess();
}

class TranslationMarkupTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = engine_.NewSession();
        styles_.Define(CDynString("Normal"), 1024, 1024, 1024, List("<pb1n0001>"), 1);
        // A paragraph style as the HTML reader writes them, naming the tag
        // last closed.
        styles_.Define(CDynString("Page"), 1025, 1025, 1025,
                       List("<ca1l0><ci1v+00000000><cH1n0000><cL1n0005n0000>"), 1);
    }

    CStringPairList Prepare(const char* text) {
        return markup_.PrepareSentence(engine_, session_, format_, CDynString(text), styles_);
    }

    std::string Build(const CStringPairList& output, const std::vector<std::uint32_t>& unfound,
                      const char* prefix = "", const char* suffix = "") {
        return Text(markup_.BuildTranslationMarkup(output, RecordOf(output, unfound),
                                                   CDynString(prefix), CDynString(suffix)));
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
// end is not hidden behind the marks that follow it, which come after it.
TEST_F(TranslationMarkupTest, ALinkEndingInsideTheSentenceEndsThere) {
    const CStringPairList output =
        WordByWord(Prepare("<pa1n1024>See <cH1n0001>the house<cH1n0000><cH0n0001><cH0n0000> now."));
    EXPECT_EQ(Text(markup_.BuildTranslationMarkup(output, RecordOf(output, {}), CDynString(),
                                                  CDynString())),
              "<pa1n1024>SEE <cH1n0001>THE HOUSE <cH1n0000><cH0n0001><cH0n0000>NOW.");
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

// Translated word by word in their order, the sentences come back with
// every code where it stood (the codes of a change after the blank before
// the word): formats, a link's end with its marks, a footnote's link after
// the full stop, and the runs of characters that Windows-1252 lacks, alone,
// joined to a word on either side, at the start and at the end, inside a
// format or a link.
TEST_F(TranslationMarkupTest, AWordByWordTranslationKeepsEveryCodeInItsPlace) {
    const struct {
        const char* sentence;
        const char* translation;
    } cases[] = {
        {"<pa1n1024>The cat sleeps in the <ca1l1>small<ca1l0> house.",
         "<pa1n1024>THE CAT SLEEPS IN THE <ca1l1>SMALL <ca1l0>HOUSE."},
        {"<pa1n1025>We visit <cH1n0001>our school<cH1n0000><cH0n0001><cH0n0000> tomorrow."
         "<ci1v+00000001><cL1n0005n0001><cH1n0002>1<cH1n0000><cH0n0002><cH0n0000>"
         "<ci1v+00000000><cL1n0005n0000>",
         "<pa1n1025>WE VISIT <cH1n0001>OUR SCHOOL <cH1n0000><cH0n0001><cH0n0000>TOMORROW."
         "<ci1v+00000001><cL1n0005n0001><cH1n0002>1<cH1n0000><cH0n0002><cH0n0000>"
         "<ci1v+00000000><cL1n0005n0000>"},
        {"<pa1n1024>Click <cH1n0001>here<cH1n0000><cH0n0001><cH0n0000>.",
         "<pa1n1024>CLICK <cH1n0001>HERE<cH1n0000><cH0n0001><cH0n0000>."},
        {"<pa1n1024>(<ca1l1>word<ca1l0>)", "<pa1n1024>(<ca1l1>WORD<ca1l0>)"},
        {"<pa1n1024>The cafe <eu0v+00008594> <eu0v+00128008> is near.",
         "<pa1n1024>THE CAFE <eu0v+00008594> <eu0v+00128008> IS NEAR."},
        {"<pa1n1024>The dog<eu0v+00008594> eats.", "<pa1n1024>THE DOG<eu0v+00008594> EATS."},
        {"<pa1n1024>The <eu0v+00008594>dog eats.", "<pa1n1024>THE <eu0v+00008594>DOG EATS."},
        {"<pa1n1024>The a<eu0v+00008594><eu0v+00008595>b dog.",
         "<pa1n1024>THE A<eu0v+00008594><eu0v+00008595>B DOG."},
        {"<pa1n1024>The a \\060<eu0v+00008594> b.", "<pa1n1024>THE A \\060<eu0v+00008594> B."},
        {"<pa1n1024><eu0v+00128008> The cat sleeps.", "<pa1n1024><eu0v+00128008> THE CAT SLEEPS."},
        {"<pa1n1024>The cat sleeps <eu0v+00128008>", "<pa1n1024>THE CAT SLEEPS <eu0v+00128008>"},
        {"<pa1n1024>The cat sleeps <ca1l1><eu0v+00128008><ca1l0> now.",
         "<pa1n1024>THE CAT SLEEPS <ca1l1><eu0v+00128008> <ca1l0>NOW."},
        {"<pa1n1024>See <cH1n0001>the <eu0v+00008594> house<cH1n0000><cH0n0001><cH0n0000>.",
         "<pa1n1024>SEE <cH1n0001>THE <eu0v+00008594> HOUSE<cH1n0000><cH0n0001><cH0n0000>."},
    };
    for (const auto& c : cases) {
        const std::string translation = Build(WordByWord(Prepare(c.sentence)), {});
        EXPECT_EQ(translation, c.translation) << c.sentence;
        EXPECT_TRUE(ClosesOnlyWhatIsOpen(translation));
    }
}

// When the engine puts the words in another order, each keeps its format,
// a change closes what ran before it opens what follows, and the end mark
// that the engine writes without a format takes the format the sentence's
// own mark had.
TEST_F(TranslationMarkupTest, WordsTheEngineMovesKeepTheirFormatsWellNested) {
    const struct {
        const char* sentence;
        std::vector<std::uint32_t> order;
        bool endMark;
        const char* translation;
    } cases[] = {
        // A bold word moved after the next: the style names another tag,
        // whose closing is no change.
        {"<pa1n1025>in the <ca1l1><cL1n0001n0001>small<ca1l0><cL1n0001n0000> house.",
         {0, 1, 3, 2},
         true,
         "<pa1n1025>IN THE HOUSE <ca1l1><cL1n0001n0001>SMALL<ca1l0><cL1n0001n0000>."},
        // A word that is not the link's moved into it: the link ends
        // before it, with its marks, and opens again after it.
        {"<pa1n1025>We visit <cH1n0001>our school<cH1n0000><cH0n0001><cH0n0000> tomorrow.",
         {0, 1, 2, 4, 3},
         true,
         "<pa1n1025>WE VISIT <cH1n0001>OUR <cH1n0000><cH0n0001><cH0n0000>TOMORROW "
         "<cH1n0001>SCHOOL<cH1n0000>."},
        // From a link straight into a footnote's superscript link: the
        // first link ends before the superscript opens.
        {"<pa1n1025>We visit <cH1n0001>our school<cH1n0000><cH0n0001><cH0n0000>."
         "<ci1v+00000001><cL1n0005n0001><cH1n0002>1<cH1n0000><cH0n0002><cH0n0000>"
         "<ci1v+00000000><cL1n0005n0000>",
         {0, 1, 2, 3, 5},
         false,
         "<pa1n1025>WE VISIT <cH1n0001>OUR SCHOOL<cH1n0000><cH0n0001><cH0n0000>"
         "<ci1v+00000001><cL1n0005n0001><cH1n0002>1<cH1n0000><cH0n0002><cH0n0000>"
         "<ci1v+00000000><cL1n0005n0000>"},
    };
    for (const auto& c : cases) {
        const std::string translation =
            Build(Reordered(Prepare(c.sentence), c.order, c.endMark), {});
        EXPECT_EQ(translation, c.translation) << c.sentence;
        EXPECT_TRUE(ClosesOnlyWhatIsOpen(translation));
    }
}

// A run whose stand-in the translation lost follows the last word; one it
// repeats is written once; an unfound stand-in is not marked.
TEST_F(TranslationMarkupTest, EveryRunComesBackOnce) {
    const struct {
        std::vector<std::uint32_t> order;
        std::vector<std::uint32_t> unfound;
        const char* translation;
    } cases[] = {
        {{0, 1, 3, 4}, {}, "<pa1n1024>THE DOG EATS. <eu0v+00008594><eu0v+00008595>"},
        {{0, 1, 2, 2, 3, 4}, {}, "<pa1n1024>THE DOG <eu0v+00008594><eu0v+00008595> EATS."},
        {{0, 1, 2, 3, 4},
         {1, 2},
         "<pa1n1024>THE <cz1l1>[DOG]<cz1l0> <eu0v+00008594><eu0v+00008595> EATS."},
    };
    for (const auto& c : cases) {
        const CStringPairList words =
            Prepare("<pa1n1024>The dog <eu0v+00008594><eu0v+00008595> eats.");
        const CStringPairList output = Reordered(words, c.order, false);
        EXPECT_EQ(Build(output, c.unfound, "[", "]"), c.translation);
    }
}

// A link that a sentence's end cuts runs on into the next sentence and
// ends where it ended.
TEST_F(TranslationMarkupTest, ALinkCrossingTheSentencesEndStaysOneLink) {
    const struct {
        const char* sentence;
        const char* translation;
    } sentences[] = {
        {"<pa1n1024>See <cH1n0001>the house. ", "<pa1n1024>SEE <cH1n0001>THE HOUSE. "},
        {"It is<cH1n0000><cH0n0001><cH0n0000> big.", "IT IS <cH1n0000><cH0n0001><cH0n0000>BIG."},
    };
    for (const auto& c : sentences) {
        EXPECT_EQ(Build(WordByWord(Prepare(c.sentence)), {}), c.translation);
    }
}

} // namespace
