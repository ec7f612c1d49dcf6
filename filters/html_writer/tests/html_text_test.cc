/*
 * Checks the text helpers on fixed inputs: MDF escapes turned into HTML, high bytes into numeric
 * references, and character codes into tag text.
 */
#include "filters/html_writer/html_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HtmlTextTest, MdfEscapesBecomeHtml) {
    const struct {
        std::string mdf;
        // Decimal 060 is "<" and has to come out as a reference, while 092 and 038 come out bare.
        // Fewer than three digits leave the text unchanged.
        std::string html;
    } cases[] = {
        {"a\\060b\\062", "a&lt;b&gt;"}, {"c:\\092dir", "c:\\dir"}, {"\\038amp", "&amp"},
        {"cut \\06", "cut \\06"},       {"\\0x1", "\\0x1"},
    };
    for (const auto& c : cases) {
        std::string text = c.mdf;
        UnescapeMdfText(text);
        EXPECT_EQ(text, c.html) << c.mdf;
    }
}

TEST(HtmlTextTest, BytesFromTheHighHalfBecomeReferences) {
    EXPECT_EQ(EscapeHtmlText("caf\xE9 \x80 \xA0 \x9F x&y<"),
              "caf&#233; &#8364; &#160; &#376; x&y<");
    // Windows-1252 assigns no character to 0x81, so the byte keeps its own number, unlike 0x80,
    // which becomes 8364.
    EXPECT_EQ(EscapeHtmlText("\x81"), "&#129;");
}

TEST(HtmlTextTest, CharacterCodesBecomeTags) {
    EXPECT_EQ(MakeTagText(1, true), "<B>");
    EXPECT_EQ(MakeTagText(1, false), "</B>");
    EXPECT_EQ(MakeTagText(8, true), "<BR>");
    EXPECT_EQ(MakeTagText(5, false), "</SUP>");
    EXPECT_EQ(MakeTagText(0, true), "");
    EXPECT_EQ(MakeTagText(40, true), "");
}

} // namespace
