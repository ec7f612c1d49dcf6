#include "filters/html/html_entity_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HtmlEntityTableTest, NamesSixtySevenBytes) {
    int named = 0;
    for (std::size_t k = 0; k < HtmlEntityTable().size(); ++k) {
        EXPECT_EQ(HtmlEntityTable()[k].character, k);
        named += HtmlEntityTable()[k].name.empty() ? 0 : 1;
    }
    EXPECT_EQ(named, 67);
    EXPECT_EQ(HtmlEntityTable()[0xD7].name, "");
    EXPECT_EQ(HtmlEntityTable()[0xDE].name, "THORN");
    EXPECT_EQ(HtmlEntityTable()[0xFF].name, "yuml");
}

TEST(HtmlEntityTableTest, DecodesNamesAndNumbers) {
    const struct {
        std::string name;
        unsigned char character;
    } cases[] = {
        {"lt", '<'},    {"quot", '"'}, {"nbsp", 0xA0}, {"eacute", 0xE9}, {"Eacute", 0xC9},
        {"#233", 0xE9}, {"#92", '\\'}, {"#9", '\t'},   {"#255", 0xFF},   {"AMP", 0},
        {"copy", 0},    {"", 0},       {"#", 0},       {"#256", 0},      {"#0233", 0},
        {"#8364", 0},   {"#0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeEntity(c.name), c.character) << c.name;
    }
    EXPECT_TRUE(IsEntityName("amp"));
    EXPECT_FALSE(IsEntityName("Amp"));
    EXPECT_FALSE(IsEntityName(""));
}

TEST(HtmlEntityTableTest, GivesMdfText) {
    const struct {
        std::string name;
        std::string text;
    } cases[] = {
        {"lt", "\\060"},  {"gt", "\\062"}, {"#92", "\\092"}, {"#10", "\\010"},
        {"#233", "\xE9"}, {"amp", "&"},    {"copy", ""},     {"#0", ""},
    };
    for (const auto& c : cases) {
        const CDynString text = EntityToMdfText(c.name);
        EXPECT_EQ(std::string(text.GetStr(), text.GetLength()), c.text) << c.name;
    }
}

} // namespace
