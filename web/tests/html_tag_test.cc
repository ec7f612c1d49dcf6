/*
 * Checks how a tag's text is parsed into a name and attributes, which texts are refused and with
 * which error, and how setting an attribute rewrites the text.
 */
#include "web/html_tag.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

TEST(HtmlTagTest, ParseReadsNamesAndValuesAsWritten) {
    CHtmlTag tag;
    // Quotes stay part of the value, and a ">" inside them does not end the tag. Blanks around "="
    // are skipped.
    ASSERT_EQ(tag.Parse("  <img SRC=logo.gif alt=\"a > b\" ismap width = 3>"), CHtmlTag::kNoError);
    EXPECT_EQ(Text(tag.GetName()), "img");
    EXPECT_EQ(Text(tag.GetAttribute("src")), "logo.gif");
    EXPECT_EQ(Text(tag.GetAttribute("ALT")), "\"a > b\"");
    EXPECT_TRUE(tag.HasAttribute("ISMAP"));
    // A name without a value also reads as empty, so HasAttribute is what tells it from a missing
    // one.
    EXPECT_EQ(Text(tag.GetAttribute("ismap")), "");
    EXPECT_EQ(Text(tag.GetAttribute("width")), "3");
    EXPECT_FALSE(tag.HasAttribute("height"));
}

// These bytes are negative where char is signed, and A0 is the no-break space in Latin-1; neither
// may end an unquoted value.
TEST(HtmlTagTest, LettersAboveAsciiAreNoBlanks) {
    CHtmlTag tag;
    ASSERT_EQ(tag.Parse("<a title=caf\xE9\xA0x href=y>"), CHtmlTag::kNoError);
    EXPECT_EQ(Text(tag.GetAttribute("title")), "caf\xE9\xA0x");
    EXPECT_EQ(Text(tag.GetAttribute("href")), "y");
}

TEST(HtmlTagTest, ParseErrors) {
    struct Case {
        const char* text;
        CHtmlTag::Error error;
    };
    const Case cases[] = {
        {"plain text", CHtmlTag::kNotATag},
        {"<a href=x", CHtmlTag::kNotATag},
        {"a href=x>", CHtmlTag::kNotATag},
        {"<>", CHtmlTag::kNoName},
        {"< \"a\">", CHtmlTag::kNoName},
        {"<a\"b>", CHtmlTag::kQuoteInName},
        {"<a href=\"x>", CHtmlTag::kUnclosedQuote},
        {"<a \"name>", CHtmlTag::kUnclosedQuote},
    };
    for (const Case& c : cases) {
        CHtmlTag tag;
        EXPECT_EQ(tag.Parse(c.text), c.error) << c.text;
        EXPECT_EQ(Text(tag.GetName()), "") << c.text;
        EXPECT_EQ(Text(tag.GetText()), c.text) << "an unparsed tag keeps its text";
        // After a failed parse, setting an attribute must do nothing.
        tag.SetAttribute("Href", "\"y\"");
        EXPECT_EQ(Text(tag.GetText()), c.text) << "an unparsed tag does not change";
    }
}

TEST(HtmlTagTest, SetAttributeRewritesTheTag) {
    CHtmlTag tag;
    ASSERT_EQ(tag.Parse("<A HREF=x target=_top>"), CHtmlTag::kNoError);
    EXPECT_EQ(Text(tag.GetText()), "<A HREF=x target=_top>") << "unchanged until set";
    tag.SetAttribute("Href", "\"v\"");
    // The new spelling and value take the old attribute's place, found without regard to case, and
    // the rewritten text has a blank before ">".
    EXPECT_EQ(Text(tag.GetText()), "<A Href=\"v\" target=_top >");
    tag.SetAttribute("Name", "");
    // An empty value writes the name alone, without "=", and a new attribute goes last.
    EXPECT_EQ(Text(tag.GetText()), "<A Href=\"v\" target=_top Name >");
}

} // namespace
