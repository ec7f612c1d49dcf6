/*
 * Checks the tag table as a whole, then the two ways into it: by the text of a tag and by
 * character code. A tag's text is matched by its name up to the first blank, tab or line feed, and
 * whatever follows counts as attributes.
 */
#include "filters/html/html_tag_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(HtmlTagTableTest, HoldsEveryTagOnceWithItsClass) {
    const auto table = HtmlTagTable();
    ASSERT_EQ(table.size(), 88u);
    std::set<std::string_view> names;
    std::set<int> character_codes;
    for (const HtmlTagRow& row : table) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // Only character styles must have codes of their own. BR has code 8 but is a line break by
        // class, so the set holds 22 - 1 = 21 codes.
        if (row.tag_class == HtmlTagClass::kCharacterStyle) {
            EXPECT_TRUE(character_codes.insert(row.character_code).second) << row.name;
        }
        // The reader's style sheet keeps arrays of 38 entries (kStyleIndexes), so 37 is the
        // highest style index.
        EXPECT_LT(row.style_index, 38) << row.name;
    }
    EXPECT_EQ(character_codes.size(), 21u) << "B to Q carry the codes 1 to 22 but BR's 8";
}

TEST(HtmlTagTableTest, LooksTagsUpWithoutRegardToCase) {
    const struct {
        std::string text;
        std::string_view name;
        HtmlTagClass tag_class;
        bool has_attributes;
    } cases[] = {
        {"b", "B", HtmlTagClass::kCharacterStyle, false},
        {"B CLASS=x", "B", HtmlTagClass::kCharacterStyle, true},
        {"b\tclass=x", "B", HtmlTagClass::kCharacterStyle, true},
        {"Blockquote", "BLOCKQUOTE", HtmlTagClass::kBlock, false},
        {"BR\nCLEAR=all", "BR", HtmlTagClass::kLineBreak, true},
        {"!-- a comment --", "!--", HtmlTagClass::kKept, true},
        {"h1", "H1", HtmlTagClass::kBlock, false},
        {"Script type=x", "SCRIPT", HtmlTagClass::kProtected, true},
        {"pre", "PRE", HtmlTagClass::kPreformatted, false},
        {"a href=\"x\"", "A", HtmlTagClass::kAnchor, true},
        {"img src=x", "IMG", HtmlTagClass::kImage, true},
        // Neither a name alone nor one followed by a blank: unknown.
        {"bx", "", HtmlTagClass::kKept, false},
        {"SPAN", "", HtmlTagClass::kKept, false},
        {"", "", HtmlTagClass::kKept, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a lookup that leaves the flag unset
        // fails the test.
        bool has_attributes = !c.has_attributes;
        const HtmlTagRow& row = LookUpTag(c.text, has_attributes);
        // An unknown tag still gives a row, with an empty name and the class kKept.
        EXPECT_EQ(row.name, c.name) << c.text;
        EXPECT_EQ(row.tag_class, c.tag_class) << c.text;
        EXPECT_EQ(has_attributes, c.has_attributes) << c.text;
    }
}

TEST(HtmlTagTableTest, CharacterCodesNameTheirTags) {
    EXPECT_EQ(TagNameOfCharacterCode(1), "B");
    EXPECT_EQ(TagNameOfCharacterCode(5), "SUP");
    EXPECT_EQ(TagNameOfCharacterCode(8), "BR");
    EXPECT_EQ(TagNameOfCharacterCode(22), "Q");
    // The codes just outside 1 to 22 give an empty name.
    EXPECT_EQ(TagNameOfCharacterCode(0), "");
    EXPECT_EQ(TagNameOfCharacterCode(23), "");
}

} // namespace
