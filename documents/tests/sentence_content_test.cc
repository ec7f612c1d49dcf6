/*
 * Checks how a sentence's content is divided from the codes and blanks around it, how codes are
 * sorted into character codes and others, and which character codes have no effect.
 */
#include "documents/sentence_content.h"

#include <string>

#include <gtest/gtest.h>

#include "documents/tests/mdf_test_support.h"

namespace {

// Codes and blanks before the first visible character go to the lead and those after the last to
// the trail; codes between them stay in the content. Without a visible character the whole text
// goes to the side that codesOnly names.
TEST(SentenceContentTest, TheTextSplitsIntoLeadContentAndTrail) {
    const struct {
        const char* text;
        const char* lead;
        const char* content;
        const char* trail;
        // Where a text of codes and blanks alone goes.
        CodesOnlyText codesOnly;
    } cases[] = {
        {"<pa1n1024><ca1l1>Hello<ca1l0> world. <cb1l0>", "<pa1n1024><ca1l1>", "Hello<ca1l0> world.",
         " <cb1l0>", CodesOnlyText::kTrail},
        {" \tword\t ", " \t", "word", "\t ", CodesOnlyText::kTrail},
        {"a < b", "", "a < b", "", CodesOnlyText::kTrail},
        {"<pa1n1024> <ca1l1>", "", "", "<pa1n1024> <ca1l1>", CodesOnlyText::kTrail},
        {"<pa1n1024> <ca1l1>", "<pa1n1024> <ca1l1>", "", "", CodesOnlyText::kLead},
        {"", "", "", "", CodesOnlyText::kLead},
    };
    for (const auto& c : cases) {
        CDynString text(c.text);
        // Both start filled, so a call that appends to them or leaves an empty part untouched
        // fails.
        CDynString lead("old");
        CDynString trail("old");
        SplitContent(text, lead, trail, c.codesOnly);
        EXPECT_EQ(Text(lead), c.lead) << c.text;
        EXPECT_EQ(Text(text), c.content) << c.text;
        EXPECT_EQ(Text(trail), c.trail) << c.text;
    }
}

TEST(SentenceContentTest, TrimmingARangeStaysInsideTheText) {
    const CDynString text("<ca1l1> x <ca1l0>");
    std::uint32_t start = 0;
    // Lies far past the 17 characters of the text. It must come back as 9, just behind the x at 8,
    // so the end is exclusive.
    std::uint32_t end = 32767;
    TrimToContent(text, start, end);
    EXPECT_EQ(start, 8u);
    EXPECT_EQ(end, 9u);
}

// Plain words and blanks land in neither result, while the unclosed code at the end joins the
// others. With kStateOneOnly the digit after the two letters must be 1, so the cH0 code moves to
// the others.
TEST(SentenceContentTest, CharacterCodesAreSortedFromTheOthers) {
    const struct {
        CharacterCodes which;
        const char* character;
        const char* other;
    } cases[] = {
        {CharacterCodes::kAny, "<ca1l1><cH0n0001><cg1n0004>", "<ep0s\"x\"l0><pa1n1024><x"},
        {CharacterCodes::kStateOneOnly, "<ca1l1><cg1n0004>", "<ep0s\"x\"l0><cH0n0001><pa1n1024><x"},
    };
    for (const auto& c : cases) {
        CMdfCodeList character;
        CDynString other;
        SplitCharacterCodes(CDynString("<ca1l1> <ep0s\"x\"l0>word<cH0n0001><cg1n0004><pa1n1024><x"),
                            c.which, character, other);
        EXPECT_EQ(Text(character.GetText()), c.character);
        EXPECT_EQ(Text(other), c.other);
    }
}

TEST(SentenceContentTest, ACharacterCodeIsOffWhenItLeavesTheTextAsWithoutIt) {
    // Which number decides depends on the code: ck1 is off when its first number is 0, cL1 when
    // its last one is. The cg1 code is not off even at 0.
    const struct {
        const char* code;
        bool off;
    } cases[] = {
        {"<ca1l0>", true},          {"<ca1l1>", false},         {"<cz1l0>", true},
        {"<ci1v+00000000>", true},  {"<ci1v+00000001>", false}, {"<ck1n0000n0001>", true},
        {"<ck1n0001n0000>", false}, {"<cj1n0000>", true},       {"<cj1n0099n0003n0004>", false},
        {"<cH1n0000>", true},       {"<cH1n0002>", false},      {"<cL1n0001n0000>", true},
        {"<cL1n0001n0001>", false}, {"<cg1n0000>", false},      {"<cl0n0001>", false},
        {"<pb1n0000>", false},
    };
    for (const auto& c : cases) {
        CMdfCode code;
        ASSERT_TRUE(code.Parse(CDynString(c.code))) << c.code;
        EXPECT_EQ(IsCharacterCodeOff(code), c.off) << c.code;
    }
}

} // namespace
