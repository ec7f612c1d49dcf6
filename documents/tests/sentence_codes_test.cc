/*
 * Checks the helpers that tell codes from text: skipping codes in both directions, collecting or
 * stripping them, and recognising sentence marks, words and paragraph starts.
 */
#include <string>

#include <gtest/gtest.h>

#include "documents/sentence_codes.h"
#include "documents/tests/mdf_test_support.h"

namespace {

// The answer is true when the skip reaches the end of the text in its direction, and false when
// text stops it. An offset past the end is drawn back, as 5 becomes 0 in the empty text. A closing
// bracket without an opening one is text, so a>b stays at 2.
TEST(SentenceCodesTest, SkipCodesStepsOverWholeCodes) {
    const struct {
        const char* text;
        std::uint32_t offset;
        bool forward;
        std::uint32_t moved;
        bool answer;
    } cases[] = {
        {"<pa1n1024><ca1l1>Hi", 0, true, 17, false},
        {"Hi<ca1l1>", 2, true, 9, true},
        {"Hi<ca1", 2, true, 2, false}, // an open code is text
        {"Hi<ca1l1>", 9, false, 2, false},
        {"<pa1n1024><ca1l1>Hi", 17, false, 0, true},
        {"a>b", 2, false, 2, false},
        {"", 5, false, 0, true},
        {"", 5, true, 0, true},
    };
    for (const auto& c : cases) {
        std::uint32_t offset = c.offset;
        EXPECT_EQ(SkipCodes(c.text, offset, c.forward), c.answer) << c.text << " " << c.offset;
        EXPECT_EQ(offset, c.moved) << c.text << " " << c.offset;
    }
    std::uint32_t offset = 0;
    EXPECT_FALSE(SkipCodesOfClass("<ca1l1><pa1n1024>x", offset, 'c', true));
    EXPECT_EQ(offset, 7u) << "only character codes";
}

TEST(SentenceCodesTest, RemovedTextLeavesItsCharacterCodes) {
    const char text[] = "a<ca1l1>b<pa1n1024>c<cz1l0><x!>d<eq0s\"t\"l1>";
    CDynString codes;
    CollectCharacterCodes(text, 0, 100, codes);
    EXPECT_EQ(Text(codes), "<ca1l1><cz1l0><x!>") << "paragraph and extended codes go";
    codes.Empty();
    // The part runs from 2, inside the ca1l1 code, up to but not including 30, where the closing
    // bracket of the x! code stands. Both are cut and so left out; cz1l0 lies whole at 20 to 26.
    CollectCharacterCodes(text, 2, 30, codes);
    EXPECT_EQ(Text(codes), "<cz1l0>") << "only whole codes inside the part";
}

TEST(SentenceCodesTest, StrippedTextTurnsParagraphsIntoLineBreaks) {
    CDynString text = "<pa1n1024>One <ca1l1>two<pa1n1025>three";
    StripCodes(text);
    EXPECT_EQ(Text(text), "\r\nOne two\r\nthree");
    CDynString out;
    StripCodes(CDynString(std::string(40000, 'x').c_str()), 0, 40000, out);
    EXPECT_EQ(out.GetLength(), 32000u) << "stops past 31,999 characters";
}

TEST(SentenceCodesTest, MarksAndWords) {
    for (char c : {'.', ':', ';', '\xA1', '!', '?'}) {
        EXPECT_TRUE(IsSentenceMark(c)) << c;
    }
    EXPECT_FALSE(IsSentenceMark(','));
    // The index is that of the word's last character, here the full stop at 6. The word reaches
    // back to a blank, a code or the start of the text.
    EXPECT_EQ(Text(WordEndingAt("Ask Dr.", 6)), "Dr.");
    EXPECT_EQ(Text(WordEndingAt("<pa1n1024>Dr.", 12)), "Dr.");
    EXPECT_EQ(Text(WordEndingAt("Dr.", 2)), "Dr.");
    EXPECT_TRUE(IsParagraphStart("<pa1n1024>"));
    EXPECT_FALSE(IsParagraphStart("<ca1l1>"));
}

} // namespace
