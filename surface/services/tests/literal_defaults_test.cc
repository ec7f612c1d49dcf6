/*
 * Checks the cells that FillLanguageDefaults writes, first from zeroed vectors for each language
 * code, then on top of bits already set. CellsOf turns each vector into nine plain bytes, so one
 * comparison also catches a write to a wrong cell within that range.
 */
#include "surface/services/literal_defaults.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "surface/services/tests/cells.h"

namespace {

TEST(LiteralDefaultsTest, EachLanguageGetsItsCells) {
    // Cells left out of a row's braces are zero and are compared as such. The last code, 999 + 7,
    // is 1006, one past the Portuguese code.
    const struct {
        std::int32_t language;
        Cells first;
        Cells second;
        Cells attributes;
    } cases[] = {
        {kLangEnglish, {0, 3}, {0, 36}, {0, 3}},
        {kLangSpanish, {0, 15}, {0, 36}, {0, 15}},
        {kLangGerman, {0, 15, 15, 15, 15}, {0, 36}, {0, 15, 15, 15, 15, 15, 15, 15, 15}},
        {kLangFrench, {0, 15}, {0, 36}, {0, 15}},
        {kLangItalian, {0, 15}, {0, 36}, {0, 15}},
        {kLangPortuguese, {0, 15}, {0, 36}, {0, 15}},
        {kLangDefault, {}, {}, {}},
        {999 + 7, {}, {}, {}},
    };
    for (const auto& c : cases) {
        CByteVector first = AttrVector();
        CByteVector second = AttrVector();
        CByteVector attributes = AttrVector();
        FillLanguageDefaults(first, second, attributes, c.language);
        EXPECT_EQ(CellsOf(first), c.first) << c.language;
        EXPECT_EQ(CellsOf(second), c.second) << c.language;
        EXPECT_EQ(CellsOf(attributes), c.attributes) << c.language;
    }
}

TEST(LiteralDefaultsTest, ValuesAreAddedToWhatTheCellsHold) {
    CByteVector first = AttrVector();
    CByteVector second = AttrVector();
    CByteVector attributes = AttrVector();
    attributes.SetBit(1 * 8 + 6, true); // 0x40 in cell 1
    second.SetBit(1 * 8 + 0, true);     // 0x01 in cell 1
    // Copied before the call, so that a write through shared cells would show up here.
    const CByteVector shared = attributes;
    FillLanguageDefaults(first, second, attributes, kLangEnglish);
    // 0x40 | 3 is 0x43, and below 0x01 | 36 is 37.
    EXPECT_EQ(CellsOf(attributes)[1], 0x43);
    EXPECT_EQ(CellsOf(second)[1], 37);
    EXPECT_EQ(CellsOf(shared)[1], 0x40) << "a copy sharing the cells keeps them";
}

} // namespace
