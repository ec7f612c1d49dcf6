/*
 * Checks the escapes of MDF text, in which a backslash and three decimal digits stand for one
 * byte. Escaping covers the two angle brackets and the backslash, as 060, 062 and 092, and
 * unescaping brings the plain text back, in a copy or in place.
 */
#include <string>

#include <gtest/gtest.h>

#include "documents/mdf_text.h"
#include "documents/tests/mdf_test_support.h"

namespace {

TEST(MdfTextTest, MarkupCharactersAreEscapedAndDecodedBack) {
    const struct {
        const char* plain;
        const char* escaped;
    } cases[] = {
        {"a<b>c\\d", "a\\060b\\062c\\092d"},
        {"a<b>\\c", "a\\060b\\062\\092c"},
        {"plain text", "plain text"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(EscapeMdfText(CDynString(c.plain))), c.escaped) << c.plain;
        EXPECT_EQ(Text(UnescapeMdfText(CDynString(c.escaped))), c.plain) << c.escaped;
        CDynString inPlace(c.plain);
        EscapeMarkup(inPlace);
        EXPECT_EQ(Text(inPlace), c.escaped) << c.plain;
        UnescapeText(inPlace);
        EXPECT_EQ(Text(inPlace), c.plain) << c.escaped;
    }
}

TEST(MdfTextTest, EscapesDecodeModulo256AndCutOnesStay) {
    const struct {
        const char* escaped;
        // A std::string with a length, since the last case decodes to a zero byte that would end a
        // C string.
        std::string plain;
    } cases[] = {
        {"a\\013b", "a\rb"}, {"\\321", "A"}, // 321 modulo 256 is 65
        {"x\\09", "x\\09"},  {"x\\", "x\\"}, {"\\abc", "\\abc"}, {"\\000z", std::string("\0z", 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(UnescapeMdfText(CDynString(c.escaped))), c.plain) << c.escaped;
    }
}

TEST(MdfTextTest, KeepMarkupDecodesAllButTheMarkupEscapes) {
    // The codes 65, 66 and 13 become plain bytes, whereas 60, 62 and 92 stay escaped, so that
    // decoded text cannot be taken for markup afterwards.
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"a\\060b\\092c\\062", "a\\060b\\092c\\062"},
        {"line\\013end", "line\rend"},
        {"\\065\\060\\066", "A\\060B"},
        {"cut\\06", "cut\\06"},
    };
    for (const auto& c : cases) {
        CDynString text(c.text);
        UnescapeTextKeepMarkup(text);
        EXPECT_EQ(Text(text), c.kept) << c.text;
    }
}

} // namespace
