/*
 * Exercises a table that stores trees under a key of person, number, gender and human, where 0
 * leaves a category open. A store fills the slots its key covers and marks them with the next
 * stamp; a lookup goes over the slots its own key covers and answers the tree with the highest
 * stamp. The order of the stores therefore decides the answers. The text form has to carry stamps
 * as well as trees, or a table read back would answer differently.
 */
#include "model/tree_table.h"

#include <string>

#include <gtest/gtest.h>

#include "model/string_node.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

const CTreeKey kThirdSingular(kValueThirdPerson, kValueNumSingular, 0, 0);
const CTreeKey kShe(kValueThirdPerson, kValueNumSingular, kValueGenFeminine, kValueHuman);
const CTreeKey kHe(kValueThirdPerson, kValueNumSingular, kValueGenMasculine, kValueHuman);

} // namespace

TEST(TreeTableTest, LookupsTakeTheLatestTreeInTheKeysRange) {
    CTreeTable table;
    EXPECT_TRUE(table.GetTree(kThirdSingular).IsEmpty());

    const CNodeRef a = MakeStringNode("A");
    const CNodeRef b = MakeStringNode("B");
    table.SetTree(kThirdSingular, a);
    table.SetTree(kShe, b);
    EXPECT_TRUE(table.GetTree(kShe).IsSame(b));
    EXPECT_TRUE(table.GetTree(kHe).IsSame(a));
    // With only the person given, the range holds both trees, and b wins with stamp 2 over stamp
    // 1.
    EXPECT_TRUE(table.GetTree(CTreeKey(kValueThirdPerson, 0, 0, 0)).IsSame(b));
    EXPECT_TRUE(table.GetTree(CTreeKey(kValueFirstPerson, 0, 0, 0)).IsEmpty());
    EXPECT_EQ(table.GetStampCounter(), 2u);
    // A slot is numbered ((person * 2 + number) * 3 + gender) * 2 + human, so this one is ((4 + 0)
    // * 3 + 1) * 2 = 26. Its neighbour 27 lies outside the range of kShe and keeps stamp 1.
    EXPECT_EQ(table.GetSlotStamp(((2 * 2 + 0) * 3 + 1) * 2 + 0), 2u)
        << "third singular feminine human";
    EXPECT_EQ(table.GetSlotStamp(((2 * 2 + 0) * 3 + 1) * 2 + 1), 1u);
}

TEST(TreeTableTest, FindLatestTreeKeepsTheLatestAllowedCombination) {
    CTreeTable table;
    const CNodeRef we = MakeStringNode("we");
    const CNodeRef they = MakeStringNode("they");
    table.SetTree(CTreeKey(kValueFirstPerson, kValueNumPlural, 0, 0), we);
    table.SetTree(CTreeKey(kValueThirdPerson, kValueNumPlural, 0, 0), they);
    EXPECT_TRUE(table.FindLatestTree(true, true, true, true, true, true).IsSame(they));
    // Clearing the last flag shuts out the third person, so the older tree is found although a
    // later one exists.
    EXPECT_TRUE(table.FindLatestTree(true, true, true, true, true, false).IsSame(we));
    EXPECT_TRUE(table.FindLatestTree(false, false, true, false, false, false).IsEmpty());
    EXPECT_TRUE(CTreeTable().FindLatestTree(true, true, true, true, true, true).IsEmpty());
}

TEST(TreeTableTest, CopiesShareUntilOneStores) {
    CTreeTable table;
    table.SetTree(kHe, MakeStringNode("A"));
    const CTreeTable copy = table;
    // The copy was taken before this store, so the store must split the shared data first or the
    // copy would read "B".
    table.SetTree(kHe, MakeStringNode("B"));
    EXPECT_EQ(Text(copy.GetTree(kHe).GetText()), "A");
    EXPECT_EQ(Text(table.GetTree(kHe).GetText()), "B");
}

TEST(TreeTableTest, TextKeepsStampsAndTreesAsStringNodes) {
    CTreeTable empty;
    EXPECT_EQ(Text(empty.ToText()), "");
    empty.FromText(CDynString());
    EXPECT_TRUE(empty.IsEmpty());

    CTreeTable table;
    const CNodeRef tree = MakeStringNode("la casa");
    tree.SetSynthAttr(CAccessPath(), kAttrNumber, CAttrValue(kValueNumSingular));
    table.SetTree(kThirdSingular, tree);
    table.SetTree(kShe, MakeStringNode("ella"));

    CDynString text = table.ToText();
    CTreeTable copy;
    copy.FromText(text);
    EXPECT_EQ(copy.GetStampCounter(), 2u);
    for (std::uint32_t slot = 0; slot < CTreeTable::kSlotCount; ++slot) {
        EXPECT_EQ(copy.GetSlotStamp(slot), table.GetSlotStamp(slot)) << slot;
        EXPECT_EQ(copy.GetSlotTree(slot).IsEmpty(), table.GetSlotTree(slot).IsEmpty()) << slot;
    }
    // The key kHe falls in the range of the first store but not of the second, so the older tree
    // must come back.
    const CNodeRef back = copy.GetTree(kHe);
    EXPECT_EQ(back.GetNodeType(), kNodeString);
    EXPECT_EQ(Text(back.GetText()), "la casa");
    EXPECT_EQ(back.GetSynthAttr(CAccessPath(), kAttrNumber).AsNumber(), kValueNumSingular);
    EXPECT_EQ(Text(copy.ToText()), Text(text));

    std::uint32_t fields = 0;
    // Popping uses the text up, so this count has to follow the comparisons that still read it.
    while (text.IsField()) {
        text.PopField();
        ++fields;
    }
    // One counter plus a stamp and a tree for each of 3 * 2 * 3 * 2 = 36 slots gives 1 + 2 * 36 =
    // 73.
    EXPECT_EQ(fields, 73u);
}
