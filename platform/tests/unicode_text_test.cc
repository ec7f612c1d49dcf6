/*
 * Checks the reading of single UTF-8 sequences and the conversion between UTF-8 and UTF-16 in both
 * byte orders. ReadUtf8 returns a kind, a code point and a length, which tells a caller how far to
 * step even after bad input. UTF-16 text is held as plain bytes in a std::string, with a flag that
 * is true for big-endian order.
 */
#include "platform/unicode_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using platform::Utf8Step;
using Kind = Utf8Step::Kind;

TEST(UnicodeTextTest, ReadsOneUtf8SequenceAtATime) {
    // Malformed input has length 1, so reading can go on at the next byte. A sequence that is
    // right so far but ends with the text is kCutOff and counts the bytes present: E2 86 gives 2,
    // while E2 86 followed by x can no longer be completed and is malformed.
    const struct {
        std::string text;
        Kind kind;
        std::uint32_t code_point;
        std::size_t length;
    } cases[] = {
        {"a", Kind::kCharacter, 'a', 1},
        {"\xC3\xA9x", Kind::kCharacter, 0xE9, 2},
        {"\xE2\x86\x92", Kind::kCharacter, 0x2192, 3},
        {"\xF0\x9F\x98\x80", Kind::kCharacter, 0x1F600, 4},
        {"\xC0\x80", Kind::kMalformed, 0, 1},         // overlong
        {"\xED\xA0\x80", Kind::kMalformed, 0, 1},     // a surrogate
        {"\xF4\x90\x80\x80", Kind::kMalformed, 0, 1}, // beyond U+10FFFF
        {"\x80", Kind::kMalformed, 0, 1},
        {"\xE2\x86x", Kind::kMalformed, 0, 1},
        {"\xE2\x86", Kind::kCutOff, 0, 2},
    };
    for (const auto& c : cases) {
        const Utf8Step step = platform::ReadUtf8(c.text, 0);
        EXPECT_EQ(step.kind, c.kind) << c.text;
        EXPECT_EQ(step.code_point, c.code_point) << c.text;
        EXPECT_EQ(step.length, c.length) << c.text;
    }
}

TEST(UnicodeTextTest, ConvertsBetweenUtf16AndUtf8) {
    std::string utf8;
    for (const std::uint32_t code_point : {0x41u, 0xE9u, 0x2192u, 0x1F600u}) {
        platform::AppendUtf8(utf8, code_point);
    }
    EXPECT_EQ(utf8, "A\xC3\xA9\xE2\x86\x92\xF0\x9F\x98\x80");
    std::string little;
    std::string big;
    // U+1F600 needs a surrogate pair: less 0x10000 it is 0xF600, whose upper ten bits are 0x3D and
    // lower ten 0x200, giving D83D and DE00.
    for (const std::uint32_t code_point : {0x41u, 0xE9u, 0x2192u, 0x1F600u}) {
        platform::AppendUtf16(little, code_point, false);
        platform::AppendUtf16(big, code_point, true);
    }
    // The s suffix keeps the zero bytes; as a plain C string the literal would end at the first
    // one.
    EXPECT_EQ(little, "A\0\xE9\0\x92\x21\x3D\xD8\x00\xDE"s);
    EXPECT_EQ(big, "\0A\0\xE9\x21\x92\xD8\x3D\xDE\x00"s);
    EXPECT_EQ(platform::Utf8OfUtf16(little, false), utf8);
    EXPECT_EQ(platform::Utf8OfUtf16(big, true), utf8);
    // A surrogate without its partner, in either place, and an odd last
    // byte become U+FFFD.
    EXPECT_EQ(platform::Utf8OfUtf16("\x00\xDC"
                                    "A\0"
                                    "\x3D\xD8"
                                    "B\0"
                                    "\x3D\xD8"
                                    "C"s,
                                    false),
              "\xEF\xBF\xBD"
              "A"
              "\xEF\xBF\xBD"
              "B"
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
