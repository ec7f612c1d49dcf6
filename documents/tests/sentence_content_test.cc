#include "documents/sentence_content.h"

#include <string>

#include <gtest/gtest.h>

#include "documents/tests/mdf_test_support.h"

namespace {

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
    std::uint32_t end = 32767;
    TrimToContent(text, start, end);
    EXPECT_EQ(start, 8u);
    EXPECT_EQ(end, 9u);
}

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

} // namespace
