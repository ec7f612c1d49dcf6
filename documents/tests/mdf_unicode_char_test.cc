/*
 * Checks that UnicodeCharCode and UnicodeCharOf turn a code point into a code and back, with an
 * empty code and the number 0 as their answers for what is no character.
 */
#include <gtest/gtest.h>

#include "documents/mdf_unicode_char.h"

namespace {

CMdfCode Parsed(const char* text) {
    CMdfCode code;
    EXPECT_TRUE(code.Parse(CDynString(text))) << text;
    return code;
}

TEST(MdfUnicodeCharTest, CharacterCodesPrintTheirCodePointAndReadItBack) {
    const struct {
        std::uint32_t code_point;
        const char* text;
    } cases[] = {
        {0x2192, "<eu0v+00008594>"},
        {0x1F408, "<eu0v+00128008>"},
        {0x10FFFF, "<eu0v+01114111>"},
        {0x41, "<eu0v+00000065>"},
    };
    for (const auto& c : cases) {
        const CMdfCode code = UnicodeCharCode(c.code_point);
        EXPECT_EQ(code.GetText(), CDynString(c.text)) << c.code_point;
        EXPECT_EQ(UnicodeCharOf(Parsed(c.text)), c.code_point) << c.text;
    }
}

TEST(MdfUnicodeCharTest, OnlyUnicodeScalarValuesMakeCodes) {
    // The bad values sit on the edges: 0xD800 and 0xDFFF bound the surrogates, and 0x110000 is one
    // past the last code point.
    for (const std::uint32_t bad : {0u, 0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) {
        EXPECT_TRUE(UnicodeCharCode(bad).IsEmpty()) << bad;
    }
}

TEST(MdfUnicodeCharTest, OtherCodesAndBadArgumentsAreNoCharacter) {
    // 55296 is 0xD800, so a code that parses well but carries a surrogate's number still answers
    // 0.
    for (const char* text : {"<eq0n0003>", "<eu0n0065>", "<eu0v-00000065>", "<eu0v+00055296>",
                             "<eu0>", "<cu1v+00008594>"}) {
        EXPECT_EQ(UnicodeCharOf(Parsed(text)), 0u) << text;
    }
    EXPECT_EQ(UnicodeCharOf(CMdfCode()), 0u);
}

} // namespace
