/*
 * Checks which text a sentence record gives for each text kind, how raw text is judged and cleaned
 * of codes and line breaks, and what remains when a record is reduced to its source. One helper
 * fills the records with a different word in each text, so a wrong choice shows in the comparison.
 */
#include <string>

#include <gtest/gtest.h>

#include "documents/project_sentence.h"
#include "documents/tests/mdf_test_support.h"

namespace {

CProjectSentence Sentence(std::int32_t kind, const char* source, const char* translation) {
    CProjectSentence sentence;
    sentence.kind = kind;
    sentence.source = source;
    sentence.translation = translation;
    sentence.qa_text = "qa";
    sentence.extra_text = "extra";
    return sentence;
}

// An empty translation falls back to the source. For the two kinds to translate that text is
// borrowed, so own is false; for a kept sentence the source is its proper text and own is true.
// The unknown text kind 7 gives the source with own false.
TEST(ProjectSentenceTest, TextOfKindSaysWhetherTheTextIsTheSentencesOwn) {
    const struct {
        std::int32_t kind;
        const char* translation;
        int text_kind;
        const char* text;
        bool own;
    } cases[] = {
        {kSentenceToTranslate, "target", kTextTranslation, "target", true},
        {kSentenceToTranslate, "", kTextTranslation, "source", false},
        {kSentenceToTranslateToo, "", kTextTranslation, "source", false},
        {kSentenceKeptAsIs, "", kTextTranslation, "source", true},
        {kSentenceKeptAsIs, "target", kTextTranslation, "target", true},
        {kSentenceToTranslate, "target", kTextSource, "source", true},
        {kSentenceToTranslate, "target", kTextQa, "qa", true},
        {kSentenceToTranslate, "target", kTextExtra, "extra", true},
        {kSentenceToTranslate, "target", 7, "source", false},
    };
    for (const auto& c : cases) {
        const CProjectSentence sentence = Sentence(c.kind, "source", c.translation);
        // Starts as the opposite of the expected answer, so a call that leaves own untouched fails
        // the check.
        bool own = !c.own;
        EXPECT_EQ(Text(sentence.TextOfKind(c.text_kind, own)), c.text)
            << "kind " << c.kind << " text kind " << c.text_kind;
        EXPECT_EQ(own, c.own) << "kind " << c.kind << " text kind " << c.text_kind;
    }
}

// The two answers are not opposites: codes with a blank between them are neither codes only nor
// visible. Control characters such as \x1f count as blanks, and an unclosed code counts as visible
// text.
TEST(ProjectSentenceTest, CodesOnlyAndVisibleText) {
    const struct {
        const char* text;
        bool codes_only;
        bool visible;
    } cases[] = {
        {"", true, false},
        {"<pa1n1024>", true, false},
        {"<pa1n1024><cb1l1>", true, false},
        {"<pa1n1024> <cb1l1>", false, false},
        {"<pa1n1024>\t \x1f", false, false},
        {"<pa1n1024>Hi.", false, true},
        {"<pa1n1024>\xe9", false, true},
        {"<pa1n1024", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsCodesOnly(c.text), c.codes_only) << c.text;
        EXPECT_EQ(HasVisibleText(c.text), c.visible) << c.text;
    }
}

TEST(ProjectSentenceTest, TextWithoutCodesDropsCodesAndEndBlanks) {
    EXPECT_EQ(Text(TextWithoutCodes("<pa1n1024> Hello <cb1l1>world<cb1l0>. ")), "Hello world.");
    EXPECT_EQ(Text(TextWithoutCodes("<pa1n1024>")), "");
}

TEST(ProjectSentenceTest, LineBreakHelpers) {
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    CDynString marks("a\x1e"
                     "b\rc");
    SwapLineBreakMarks(marks);
    EXPECT_EQ(Text(marks), "a\rb\x1e"
                           "c");

    // A lone \n goes and a \r\n pair becomes one \n, so one\n\r\ntwo keeps a single \n. Inside a
    // code's quoted string the \n stays.
    const struct {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"one\ntwo", "onetwo"},
        {"one\n\r\ntwo", "one\ntwo"},
        {"one\r\ntwo", "one\ntwo"},
        {"<ec0s\"\n\">one\n", "<ec0s\"\n\">one"},
    };
    for (const auto& c : cases) {
        CDynString text(c.text);
        StripLineBreaks(text);
        EXPECT_EQ(Text(text), c.stripped);
    }
}

// A filled translation takes the place of the source unless the argument is true; the translation
// ends up empty either way.
TEST(ProjectSentenceTest, MakeSourceOnlyKeepsTheExtraText) {
    CProjectSentence target = Sentence(kSentenceToTranslate, "source", "target");
    target.MakeSourceOnly(false);
    EXPECT_EQ(Text(target.source), "target");
    EXPECT_EQ(Text(target.translation), "");
    EXPECT_EQ(Text(target.qa_text), "");
    EXPECT_EQ(Text(target.extra_text), "extra");

    CProjectSentence untranslated = Sentence(kSentenceToTranslate, "source", "");
    untranslated.MakeSourceOnly(false);
    EXPECT_EQ(Text(untranslated.source), "source") << "an empty translation empties nothing";

    CProjectSentence kept = Sentence(kSentenceToTranslate, "source", "target");
    kept.MakeSourceOnly(true);
    EXPECT_EQ(Text(kept.source), "source");
    EXPECT_EQ(Text(kept.translation), "");
}

} // namespace
