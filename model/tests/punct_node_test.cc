/*
 * Checks the table of punctuation texts, the lookups from text to code and back, and the node that
 * carries such a token. The table ends with an entry of code 0, and a text that is not found also
 * gives 0, so no real entry may use that code.
 */
#include "model/punct_node.h"

#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model/punct_table.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"

// The first three groups hold 34, 31 and 31 texts and so start at 0, 34 and 65. The fourth starts
// at 96 and fills the remaining 32 places up to the end entry at 128.
TEST(PunctTableTest, TheTableHas128EntriesAndEndsWithCode0) {
    const auto& table = PunctuationTable();
    for (std::uint32_t i = 0; i < 128; ++i) {
        EXPECT_NE(table[i].code, 0) << i;
    }
    EXPECT_EQ(table[128].code, 0);
    EXPECT_EQ(Text(table[34].text), "-,") << "the second group starts after 34 base texts";
    EXPECT_EQ(Text(table[65].text), ",-") << "the third after 31 more";
    EXPECT_EQ(Text(table[96].text), "~,") << "the fourth after 31 more";
    EXPECT_EQ(Text(table[97].text), "~\"") << "the plain double quote has a tilde form";
}

TEST(PunctTableTest, TextsGiveTheirCodes) {
    // Forms with added tildes or dashes give the code of their base text. The byte A6 is 166 and
    // counts as a signed character, hence 166 - 256 = -90. The node must report the same code as
    // the lookup, also when it is 0.
    const struct {
        const char* text;
        std::int32_t code;
    } cases[] = {
        {"--", 2},     {"-", 45},      {"~--~", 2},  {",-", 44},   {"...", 1},
        {"\"-", 34},   {"}-,", 125},   {"~~~--", 2}, {"~~~-", 45}, {"~-~", 45},
        {"\xA6", -90}, {"~\xA6", -90}, {"?!", 0},    {"", 0},      {"-\"", 34},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PunctTypeOf(CDynString(c.text)), c.code) << c.text;
        EXPECT_EQ(MakePunctNode(CDynString(c.text)).GetPunctType(), c.code) << c.text;
    }
}

// Several texts share a code, as the double quote with and without a dash does for 34. The way
// back gives the base form, and an unknown code gives an empty text.
TEST(PunctTableTest, CodesGiveTheirBaseText) {
    EXPECT_EQ(Text(GetPunctTypeName(1)), "...");
    EXPECT_EQ(Text(GetPunctTypeName(-90)), "\xA6");
    EXPECT_EQ(Text(GetPunctTypeName(34)), "\"");
    EXPECT_EQ(Text(GetPunctTypeName(125)), "},");
    EXPECT_EQ(Text(GetPunctTypeName(999)), "");
    EXPECT_EQ(Text(GetPunctTypeName(0)), "") << "the end entry is no text";
}

TEST(PunctNodeTest, TheTextIsTheTargetWordWhenThatIsAText) {
    const CNodeRef node = MakePunctNode(CDynString(";"));
    EXPECT_EQ(node.GetNodeType(), kNodePunct);
    EXPECT_EQ(node.GetArchiveKind(), 3);
    EXPECT_EQ(Text(node.GetText()), ";");
    EXPECT_EQ(Text(node.ToText()), "Punct \";\"");
    EXPECT_EQ(Text(node.GetSynthAttr(Side(0), kAttrWord).ToText()), ";");
    EXPECT_EQ(Text(node.GetSynthAttr(Side(1), kAttrWord).ToText()), ";");

    node.SetSynthAttr(Side(1), kAttrTargetWord, CAttrValue(7));
    EXPECT_EQ(Text(node.GetText()), ";") << "a number value is no text";
    node.SetSynthAttr(Side(1), kAttrTargetWord, CAttrValue(CDynString(",")));
    EXPECT_EQ(Text(node.GetText()), ",");
    EXPECT_EQ(node.GetSynthAttr(Side(0), kAttrTargetWord).GetKind(), CAttrValue::kKindEmpty)
        << "the source side is apart";
    // The code 59 was fixed by the semicolon the node was made from. A new target word changes the
    // text that is given out, not the kind of punctuation.
    EXPECT_EQ(node.GetPunctType(), 59) << "the code stays the token's";
}
