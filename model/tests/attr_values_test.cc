/*
 * Exercises a vector of byte cells whose bits are tested and cleared through tables chosen by
 * language and key. Matches and Apply go by the part of speech as well, while separate calls use
 * the language's own table and the shared one. Changing one vector must not show in a copy of it,
 * so several tests keep a second handle to compare. The expected numbers depend on the vocabulary
 * tables and have to change with them.
 */
#include "model/attr_values.h"

#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/lang_attr_tables.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

TEST(AttrValuesTest, FillAndSharedVectors) {
    const CAttrValues zero;
    EXPECT_TRUE(zero.IsNull());
    const CAttrValues full(0xFF);
    for (std::uint32_t i = 0; i < CAttrValues::kCellCount; ++i) {
        EXPECT_EQ(full.GetAt(i), 0xFF) << i;
        EXPECT_EQ(EmptyAttrValues().GetAt(i), 0) << i;
        EXPECT_EQ(FullAttrValues().GetAt(i), 0xFF) << i;
    }
    EXPECT_EQ(full.GetSize(), CAttrValues::kCellCount);
    EXPECT_EQ(EmptyAttrValues().GetBitCount(), 200u);
}

TEST(AttrValuesTest, MatchesGoesThroughTheLanguagesTables) {
    const CAttrValues full(0xFF);
    // English noun "Plural" names bits of cell 1.
    EXPECT_TRUE(full.Matches(kPosNoun, 1, kLangEnglish));
    EXPECT_FALSE(CAttrValues().Matches(kPosNoun, 1, kLangEnglish));
    EXPECT_FALSE(full.Matches(kPosNoun, 1, kLangDefault)) << "the default tables are empty";
    EXPECT_FALSE(full.Matches(kPosNoun, 1, 4711)) << "an unknown code takes the default";
    EXPECT_FALSE(full.Matches(kPosPronoun, 1, kLangEnglish)) << "no table for the part of speech";

    // Value 1 in cell 1 tells the keys apart: key 2 matches it and key 1 does not. The shared
    // table answers even for the default language, whose own table is empty.
    CAttrValues singular;
    singular.SetAt(1, 1);
    EXPECT_TRUE(singular.MatchesLanguageTable(2, kLangEnglish));
    EXPECT_FALSE(singular.MatchesLanguageTable(1, kLangEnglish));
    EXPECT_FALSE(singular.MatchesLanguageTable(2, kLangDefault));
    EXPECT_TRUE(singular.MatchesSharedTable(14, kLangDefault));
    EXPECT_FALSE(singular.MatchesSharedTable(17, kLangEnglish));
}

TEST(AttrValuesTest, ApplyWritesTheClearedBitsBackOnAPrivateCopy) {
    CAttrValues cells;
    cells.SetAt(1, 15);
    const CAttrValues before(cells);
    // 15 loses bits 2 and 8 and becomes 5. The result is false while bits remain; key 2 then
    // clears bits 1 and 4, and the emptied vector gives true.
    EXPECT_FALSE(cells.Apply(kPosNoun, 1, kLangEnglish));
    EXPECT_EQ(cells.GetAt(1), 5);
    EXPECT_EQ(before.GetAt(1), 15) << "the copy made before is untouched";
    EXPECT_TRUE(cells.Apply(kPosNoun, 2, kLangEnglish));
    EXPECT_TRUE(cells.IsEmpty());

    // An empty table clears nothing, so the cell keeps 0xFF.
    CAttrValues full(0xFF);
    EXPECT_FALSE(full.Apply(kPosNoun, 1, kLangDefault));
    EXPECT_EQ(full.GetAt(1), 0xFF);

    CAttrValues language;
    language.SetAt(1, 3);
    language.ApplyLanguageTable(1, kLangEnglish);
    EXPECT_EQ(language.GetAt(1), 1);
    // The cell is refilled so that bit 8 is there for the shared table to clear: 0x3F becomes
    // 0x37.
    language.SetAt(1, 0x3F);
    language.ApplySharedTable(17, kLangFrench);
    EXPECT_EQ(language.GetAt(1), 0x37);
}

TEST(AttrValuesTest, AnEveryCellTripleClearsCellsOneOnwardAndLeavesCellZero) {
    // German noun "Nominative" (key 0) clears bit 1 in every cell from 1.
    CAttrValues cells(0xFF);
    EXPECT_FALSE(cells.Apply(kPosNoun, 0, kLangGerman));
    EXPECT_EQ(cells.GetAt(0), 0xFF);
    for (std::uint32_t i = 1; i < CAttrValues::kCellCount; ++i) {
        EXPECT_EQ(cells.GetAt(i), 0xFE) << i;
    }
}

TEST(AttrValuesTest, DescribeAndDerivationsHandTheCellsToTheTables) {
    CAttrValues noun;
    noun.SetAt(1, 15);
    EXPECT_EQ(Text(noun.Describe(kPosNoun, kLangEnglish)), "Singular, Plural, Possessive");
    EXPECT_EQ(Text(noun.Describe(kPosNoun, kLangDefault)), "");

    CAttrValues numberVector(noun);
    // The derivation writes into the vector it is given: 15 becomes 3 there, while noun, from
    // which it was copied, stays at 15.
    CAttrValues::DeriveCellsA(numberVector, kLangEnglish, kPosNoun, CFeatureBits());
    EXPECT_EQ(numberVector.GetAt(1), 3);
    EXPECT_EQ(noun.GetAt(1), 15);

    CAttrValues personVector(noun);
    CAttrValues::DeriveCellsB(personVector, kLangEnglish, kPosNoun, CFeatureBits());
    EXPECT_EQ(personVector.GetAt(1), 36);

    // A plural pronoun: the features reach the tables as their mask.
    CAttrValues pronoun;
    CAttrValues::DeriveCellsA(pronoun, kLangEnglish, kPosPronoun,
                              CFeatureBits::CFeatureBitsOf(1u << 4));
    EXPECT_EQ(pronoun.GetAt(1), 2);

    CAttrValues verb(0xFF);
    // Starting from full cells, the pair "be" and "is" leaves just bit 4 in cell 2 and empties
    // cells 0 and 1.
    CAttrValues::ApplyEnglishBeForms(verb, "be", "is");
    EXPECT_EQ(verb.GetAt(2), 4);
    EXPECT_EQ(verb.GetAt(1), 0);
    EXPECT_EQ(verb.GetAt(0), 0);
}

} // namespace
