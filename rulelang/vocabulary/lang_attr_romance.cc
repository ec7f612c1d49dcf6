/*
 * Supplies the form lookup data for four Romance languages and picks the set for a language code.
 * Each entry ties a form number to a cell and a mask, the mask being the sum of the bits that
 * count: singular is 1 + 2 = 3 and masculine 1 + 4 = 5. In the verb tables cell 1 holds the forms
 * without person, cells 2 to 8 the tenses and moods with their person bits and cell 9 the
 * imperative; from cell 10 on the languages differ. One builder makes all four sets at compile
 * time, taking the verb table as its argument.
 */
#include "rulelang/vocabulary/lang_attr_table_data.h"

#include <cstdint>

#include "core/language_table.h"

// Spanish, French, Italian and Portuguese form vectors. The number and
// gender bits are masculine singular (1), feminine singular (2), masculine
// plural (4) and feminine plural (8). The four languages share every table
// but the verb table.

namespace {

// One line per form keeps the tables readable.
// clang-format off
constexpr CAttrTableEntry kRomanceNoun[] = {
    {2, 1, 3}, {2, 2, 3},
    {1, 1, 12}, {1, 2, 12},
    {38, 1, 5}, {38, 2, 5},
    {39, 1, 10}, {39, 2, 10},
    {16, 1, 3}, {16, 2, 3},
    {19, 1, 12}, {19, 2, 12},
    {71, 2, kAttrAllBits},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
};

// The third person forms 16 and 19 use the singular and plural masks, 3 and 12, because a
// pronoun's number is all that decides between them. They look at cells 1 and 2, the number and
// gender forms at cell 1 only.
constexpr CAttrTableEntry kRomancePronoun[] = {
    {1, 1, 12},
    {2, 1, 3},
    {38, 1, 5},
    {39, 1, 10},
    {16, 1, 3}, {16, 2, 3},
    {19, 1, 12}, {19, 2, 12},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
};

// Cell 2 is the superlative, form 36. It has the same four number and gender bits as cell 1, which
// is why those forms are listed for both cells.
constexpr CAttrTableEntry kRomanceAdjective[] = {
    {1, 1, 12}, {1, 2, 12},
    {2, 1, 3}, {2, 2, 3},
    {38, 1, 5}, {38, 2, 5},
    {39, 1, 10}, {39, 2, 10},
    {16, 1, 3}, {16, 2, 3},
    {19, 1, 12}, {19, 2, 12},
    {36, 2, kAttrAllBits},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
};

// Articles have a further bit, 16, for another masculine singular form: singular is 1 + 2 + 16 =
// 19 and masculine 1 + 4 + 16 = 21, while feminine (10) and plural (12) leave it out. A new
// singular or masculine mask here has to include it.
constexpr CAttrTableEntry kRomanceArticle[] = {
    {2, 1, 19}, {2, 2, 19},
    {1, 1, 12}, {1, 2, 12},
    {38, 1, 21}, {38, 2, 21},
    {39, 1, 10}, {39, 2, 10},
    {16, 1, 19}, {16, 2, 19},
    {19, 1, 12}, {19, 2, 12},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
};

// The bits here are not number and gender. Form 4 takes bits 2 and 16 (18) and form 5 takes bit 4;
// form 9 is the union of forms 12 and 41, 18 + 4 = 22, so a change to either mask has to be
// carried over to it. The person forms 14 to 18 go through AnyFormEntry, with no bits of their
// own.
constexpr CAttrTableEntry kRomancePPro[] = {
    {8, 1, 1},
    {0, 1, 1},
    {12, 1, 18}, {12, 2, 18},
    {41, 1, 4}, {41, 2, 4},
    {9, 1, 22}, {9, 2, 22},
    {13, 1, 32},
    {11, 1, 8},
    {4, 1, 18}, {4, 2, 18},
    {5, 1, 4}, {5, 2, 4},
    AnyFormEntry(14),
    AnyFormEntry(15),
    AnyFormEntry(16),
    AnyFormEntry(17),
    AnyFormEntry(18),
};

// Has the same entries as kRomancePronoun in another order.
constexpr CAttrTableEntry kRomanceQuantifier[] = {
    {2, 1, 3},
    {1, 1, 12},
    {38, 1, 5},
    {39, 1, 10},
    {16, 1, 3}, {16, 2, 3},
    {19, 1, 12}, {19, 2, 12},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
};

constexpr CAttrTableEntry kRomanceLanguage[] = {
    {2, 1, 3},
    {1, 1, 12},
    {38, 1, 5},
    {39, 1, 10},
};

// In cell 1 the number and gender bits sit one place higher than in the other tables, because bit
// 1 is the gerund: the past participle is masculine singular (2), feminine singular (4), masculine
// plural (8) and feminine plural (16), together 30, and the infinitive is 32. Forms 60 to 63 are
// its plural, masculine, feminine and singular. Gerund and infinitive count as masculine singular,
// so form 38 is 2 + 8 + 1 + 32 = 43 and form 2 is 2 + 4 + 1 + 32 = 39. The past subjunctive has
// two cells, 8 and 10.
constexpr CAttrTableEntry kSpanishVerb[] = {
    {20, 1, 30},
    {21, 1, 1},
    {22, 1, 1},
    {23, 1, 32},
    {14, 2, 1}, {14, 3, 1}, {14, 4, 1}, {14, 5, 1}, {14, 6, 1}, {14, 7, 1}, {14, 8, 1},
    {17, 2, 8}, {17, 3, 8}, {17, 4, 8}, {17, 5, 8}, {17, 6, 8}, {17, 7, 8}, {17, 8, 8}, {17, 9, 8},
    {15, 2, 2}, {15, 3, 2}, {15, 4, 2}, {15, 5, 2}, {15, 6, 2}, {15, 7, 2}, {15, 8, 2}, {15, 9, 3},
    {18, 2, 16}, {18, 3, 16}, {18, 4, 16}, {18, 5, 16}, {18, 6, 16}, {18, 7, 16}, {18, 8, 16},
    {18, 9, 16},
    {16, 2, 4}, {16, 3, 4}, {16, 4, 4}, {16, 5, 4}, {16, 6, 4}, {16, 7, 4}, {16, 8, 4},
    {19, 2, 32}, {19, 3, 32}, {19, 4, 32}, {19, 5, 32}, {19, 6, 32}, {19, 7, 32}, {19, 8, 32},
    {33, 2, kAttrAllBits}, {33, 3, kAttrAllBits}, {33, 4, kAttrAllBits}, {33, 5, kAttrAllBits},
    {33, 6, kAttrAllBits}, {33, 7, kAttrAllBits}, {33, 8, kAttrAllBits},
    {28, 2, kAttrAllBits},
    {27, 3, kAttrAllBits},
    {26, 4, kAttrAllBits}, {26, 8, kAttrAllBits},
    {24, 5, kAttrAllBits},
    {25, 6, kAttrAllBits},
    {30, 7, kAttrAllBits},
    {31, 8, kAttrAllBits}, {31, 10, kAttrAllBits},
    {29, 9, kAttrAllBits},
    {60, 1, 24},
    {63, 1, 6},
    {61, 1, 10},
    {62, 1, 20},
    {1, 1, 24},
    {2, 1, 39},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
    {38, 1, 43},
    {39, 1, 20},
};

// Cell 10 is the adjective made from the present participle, form 69, not a second past
// subjunctive as in Spanish. Form 33 covers cells 2 to 8 and so leaves out both this cell and the
// imperative in cell 9.
constexpr CAttrTableEntry kFrenchVerb[] = {
    {20, 1, 30},
    {21, 1, 1},
    {22, 1, 1},
    {23, 1, 32},
    {14, 2, 1}, {14, 3, 1}, {14, 4, 1}, {14, 5, 1}, {14, 6, 1}, {14, 7, 1}, {14, 8, 1},
    {17, 2, 8}, {17, 3, 8}, {17, 4, 8}, {17, 5, 8}, {17, 6, 8}, {17, 7, 8}, {17, 8, 8}, {17, 9, 8},
    {17, 10, 8},
    {15, 2, 2}, {15, 3, 2}, {15, 4, 2}, {15, 5, 2}, {15, 6, 2}, {15, 7, 2}, {15, 8, 2}, {15, 10, 2},
    {15, 9, 3},
    {18, 2, 16}, {18, 3, 16}, {18, 4, 16}, {18, 5, 16}, {18, 6, 16}, {18, 7, 16}, {18, 8, 16},
    {18, 9, 16},
    {16, 2, 4}, {16, 3, 4}, {16, 4, 4}, {16, 5, 4}, {16, 6, 4}, {16, 7, 4}, {16, 8, 4}, {16, 10, 4},
    {19, 2, 32}, {19, 3, 32}, {19, 4, 32}, {19, 5, 32}, {19, 6, 32}, {19, 7, 32}, {19, 8, 32},
    {33, 2, kAttrAllBits}, {33, 3, kAttrAllBits}, {33, 4, kAttrAllBits}, {33, 5, kAttrAllBits},
    {33, 6, kAttrAllBits}, {33, 7, kAttrAllBits}, {33, 8, kAttrAllBits},
    {28, 2, kAttrAllBits},
    {27, 3, kAttrAllBits},
    {26, 4, kAttrAllBits}, {26, 8, kAttrAllBits},
    {24, 5, kAttrAllBits},
    {25, 6, kAttrAllBits},
    {30, 7, kAttrAllBits},
    {31, 8, kAttrAllBits},
    {29, 9, kAttrAllBits},
    {60, 1, 24},
    {63, 1, 6},
    {61, 1, 10},
    {62, 1, 20},
    {1, 1, 24},
    {2, 1, 39},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
    {38, 1, 43},
    {39, 1, 20},
    {69, 10, kAttrAllBits},
};

// Matches the Spanish table except that the past subjunctive has only cell 8; no entry goes beyond
// cell 9.
constexpr CAttrTableEntry kItalianVerb[] = {
    {20, 1, 30},
    {21, 1, 1},
    {22, 1, 1},
    {23, 1, 32},
    {14, 2, 1}, {14, 3, 1}, {14, 4, 1}, {14, 5, 1}, {14, 6, 1}, {14, 7, 1}, {14, 8, 1},
    {17, 2, 8}, {17, 3, 8}, {17, 4, 8}, {17, 5, 8}, {17, 6, 8}, {17, 7, 8}, {17, 8, 8}, {17, 9, 8},
    {15, 2, 2}, {15, 3, 2}, {15, 4, 2}, {15, 5, 2}, {15, 6, 2}, {15, 7, 2}, {15, 8, 2}, {15, 9, 3},
    {18, 2, 16}, {18, 3, 16}, {18, 4, 16}, {18, 5, 16}, {18, 6, 16}, {18, 7, 16}, {18, 8, 16},
    {18, 9, 16},
    {16, 2, 4}, {16, 3, 4}, {16, 4, 4}, {16, 5, 4}, {16, 6, 4}, {16, 7, 4}, {16, 8, 4},
    {19, 2, 32}, {19, 3, 32}, {19, 4, 32}, {19, 5, 32}, {19, 6, 32}, {19, 7, 32}, {19, 8, 32},
    {33, 2, kAttrAllBits}, {33, 3, kAttrAllBits}, {33, 4, kAttrAllBits}, {33, 5, kAttrAllBits},
    {33, 6, kAttrAllBits}, {33, 7, kAttrAllBits}, {33, 8, kAttrAllBits},
    {28, 2, kAttrAllBits},
    {27, 3, kAttrAllBits},
    {26, 4, kAttrAllBits}, {26, 8, kAttrAllBits},
    {24, 5, kAttrAllBits},
    {25, 6, kAttrAllBits},
    {30, 7, kAttrAllBits},
    {31, 8, kAttrAllBits},
    {29, 9, kAttrAllBits},
    {60, 1, 24},
    {63, 1, 6},
    {61, 1, 10},
    {62, 1, 20},
    {1, 1, 24},
    {2, 1, 39},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
    {38, 1, 43},
    {39, 1, 20},
};

// Cells 10 to 12 are the pluperfect, the future subjunctive and the personal infinitive. They have
// person bits and count under form 33 like the other tenses, while the plain infinitive stays bit
// 32 of cell 1. Cell 13 is a second set of past participles with the bits of cell 1, so feminine,
// form 62, is 4 + 16 = 20 in both. AllFormCells stops at cell 9 for Romance verbs and leaves cells
// 10 to 13 at zero.
constexpr CAttrTableEntry kPortugueseVerb[] = {
    {20, 1, 30}, {20, 13, 30},
    {21, 1, 1},
    {22, 1, 1},
    {23, 1, 32},
    {14, 2, 1}, {14, 3, 1}, {14, 4, 1}, {14, 5, 1}, {14, 6, 1}, {14, 7, 1}, {14, 8, 1}, {14, 10, 1},
    {14, 11, 1}, {14, 12, 1},
    {17, 2, 8}, {17, 3, 8}, {17, 4, 8}, {17, 5, 8}, {17, 6, 8}, {17, 7, 8}, {17, 8, 8}, {17, 9, 8},
    {17, 10, 8}, {17, 11, 8}, {17, 12, 8},
    {15, 2, 2}, {15, 3, 2}, {15, 4, 2}, {15, 5, 2}, {15, 6, 2}, {15, 7, 2}, {15, 8, 2}, {15, 9, 3},
    {15, 10, 3}, {15, 11, 3}, {15, 12, 3},
    {18, 2, 16}, {18, 3, 16}, {18, 4, 16}, {18, 5, 16}, {18, 6, 16}, {18, 7, 16}, {18, 8, 16},
    {18, 9, 16}, {18, 10, 16}, {18, 11, 16}, {18, 12, 16},
    {16, 2, 4}, {16, 3, 4}, {16, 4, 4}, {16, 5, 4}, {16, 6, 4}, {16, 7, 4}, {16, 8, 4}, {16, 10, 4},
    {16, 11, 4}, {16, 12, 4},
    {19, 2, 32}, {19, 3, 32}, {19, 4, 32}, {19, 5, 32}, {19, 6, 32}, {19, 7, 32}, {19, 8, 32},
    {19, 10, 32}, {19, 11, 32}, {19, 12, 32},
    {33, 2, kAttrAllBits}, {33, 3, kAttrAllBits}, {33, 4, kAttrAllBits}, {33, 5, kAttrAllBits},
    {33, 6, kAttrAllBits}, {33, 7, kAttrAllBits}, {33, 8, kAttrAllBits}, {33, 10, kAttrAllBits},
    {33, 11, kAttrAllBits}, {33, 12, kAttrAllBits},
    {28, 2, kAttrAllBits},
    {27, 3, kAttrAllBits},
    {26, 4, kAttrAllBits}, {26, 8, kAttrAllBits},
    {24, 5, kAttrAllBits},
    {25, 6, kAttrAllBits},
    {30, 7, kAttrAllBits},
    {31, 8, kAttrAllBits},
    {29, 9, kAttrAllBits},
    {66, 10, kAttrAllBits},
    {67, 11, kAttrAllBits},
    {68, 12, kAttrAllBits},
    {60, 1, 24}, {60, 13, 24},
    {63, 1, 6}, {63, 13, 6},
    {61, 1, 10}, {61, 13, 10},
    {62, 1, 20}, {62, 13, 20},
    {1, 1, 24},
    {2, 1, 39},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
    {38, 1, 43},
    {39, 1, 20},
};
// clang-format on

// The pronoun table also serves demonstratives.
constexpr CLangAttrTableSet MakeRomanceTables(CAttrTable verb) {
    // Value-initialised, so parts of speech without a table here, such as adverbs, keep the
    // default entry.
    CLangAttrTableSet tables{};
    tables.byPartOfSpeech[kPosNoun] = kRomanceNoun;
    tables.byPartOfSpeech[kPosPronoun] = kRomancePronoun;
    tables.byPartOfSpeech[kPosVerb] = verb;
    tables.byPartOfSpeech[kPosAdjective] = kRomanceAdjective;
    tables.byPartOfSpeech[kPosDemonstrative] = kRomancePronoun;
    tables.byPartOfSpeech[kPosArticle] = kRomanceArticle;
    tables.byPartOfSpeech[kPosPersonalPronoun] = kRomancePPro;
    tables.byPartOfSpeech[kPosQuantifier] = kRomanceQuantifier;
    tables.language = kRomanceLanguage;
    return tables;
}

// The sets differ only in the verb table passed in, so a change to any other table above reaches
// all four languages.
constexpr CLangAttrTableSet kSpanishTables = MakeRomanceTables(kSpanishVerb);
constexpr CLangAttrTableSet kFrenchTables = MakeRomanceTables(kFrenchVerb);
constexpr CLangAttrTableSet kItalianTables = MakeRomanceTables(kItalianVerb);
constexpr CLangAttrTableSet kPortugueseTables = MakeRomanceTables(kPortugueseVerb);

} // namespace

// Returns a reference to one of four static constants, so it stays valid for the whole run and
// nothing is built on a call.
const CLangAttrTableSet& RomanceAttrTables(std::int32_t languageCode) {
    switch (languageCode) {
    case kLangFrench:
        return kFrenchTables;
    case kLangItalian:
        return kItalianTables;
    case kLangPortuguese:
        return kPortugueseTables;
    // Serves Spanish and also any code not listed above. An unknown language is not reported but
    // read with the Spanish tables, so the caller has to make sure the code is a Romance one.
    default:
        return kSpanishTables;
    }
}
