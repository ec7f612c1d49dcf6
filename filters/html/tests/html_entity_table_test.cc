/*
 * Checks the entity table and the two lookups that go with it. The table is indexed by byte value
 * and leaves the name empty where a character has none. EntityCodePoint takes names and numeric
 * references and gives 0 for no character, while IsEntityName accepts the names of the rows alone.
 */
#include "filters/html/html_entity_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HtmlEntityTableTest, NamesSixtySevenBytes) {
    int named = 0;
    for (std::size_t k = 0; k < HtmlEntityTable().size(); ++k) {
        // Each row stands at the index of its own character, so a byte can index the table
        // directly.
        EXPECT_EQ(HtmlEntityTable()[k].character, k);
        named += HtmlEntityTable()[k].name.empty() ? 0 : 1;
    }
    EXPECT_EQ(named, 67);
    EXPECT_EQ(HtmlEntityTable()[0xD7].name, "");
    EXPECT_EQ(HtmlEntityTable()[0xDE].name, "THORN");
    EXPECT_EQ(HtmlEntityTable()[0xFF].name, "yuml");
}

TEST(HtmlEntityTableTest, GivesTheCharacterOfAReference) {
    const struct {
        std::string name;
        std::uint32_t code_point;
    } cases[] = {
        {"lt", '<'},
        {"quot", '"'},
        {"nbsp", 0xA0},
        {"eacute", 0xE9},
        {"Eacute", 0xC9},
        {"#233", 0xE9},
        {"#0233", 0xE9},
        {"#92", '\\'},
        {"#9", '\t'},
        {"#150", 150},
        {"#8594", 0x2192},
        {"#x2192", 0x2192},
        {"#X1F600", 0x1F600},
        {"copy", 0xA9},
        {"rarr", 0x2192},
        {"mdash", 0x2014},
        {"euro", 0x20AC},
        {"sup2", 0xB2},
        {"thetasym", 0x3D1},
        {"lang", 0x27E8},
        // None: another case, an unknown name, no digits, no character.
        {"AMP", 0},
        {"Copy", 0},
        {"bogus", 0},
        {"", 0},
        {"#", 0},
        {"#x", 0},
        {"#0", 0},
        {"#xD800", 0},
        {"#1114112", 0},
        {"#99999999999", 0},
        {"#12a", 0},
        {"#xG", 0},
    };
    for (const auto& c : cases) {
        // The numeric limits are covered too: 1114112 is 0x110000, one past the last Unicode code
        // point, and 99999999999 does not fit in 32 bits.
        EXPECT_EQ(EntityCodePoint(c.name), c.code_point) << c.name;
    }
    EXPECT_TRUE(IsEntityName("amp"));
    EXPECT_FALSE(IsEntityName("Amp"));
    EXPECT_FALSE(IsEntityName("copy")) << "only the rows end a name early";
    EXPECT_FALSE(IsEntityName(""));
}

} // namespace
