/*
 * Holds the German data for the form lookup: constant entries that tie a form number to a cell of
 * a packed vector and to the bits in it that count for that form. A form spread over several cells
 * has one entry for each, and kAttrEveryCell stands in where the cell does not matter. The builder
 * gathers the tables into one set indexed by part of speech, and the accessor hands out that set.
 * A cell number has meaning only together with its part of speech: cell 2 is masculine plural for
 * a noun, feminine singular for an article and the present tense for a verb.
 */
#include "rulelang/vocabulary/lang_attr_table_data.h"

// German form vectors. A noun's cells 1 to 6 are masculine singular and
// plural, feminine singular and plural, neuter singular and plural, with the
// case bits nominative (1), accusative (2), dative (4 and 32) and genitive
// (8 and 16). An adjective's 24 cells are three degrees (cells 1-8, 9-16,
// 17-24) times two declensions times masculine, feminine, neuter and plural.

namespace {

// One line per form keeps the tables readable.
// clang-format off
constexpr CAttrTableEntry kGermanNoun[] = {
    {38, 1, kAttrAllBits}, {38, 2, kAttrAllBits},
    {39, 3, kAttrAllBits}, {39, 4, kAttrAllBits},
    {43, 5, kAttrAllBits}, {43, 6, kAttrAllBits},
    {2, 1, kAttrAllBits}, {2, 3, kAttrAllBits}, {2, 5, kAttrAllBits},
    {1, 2, kAttrAllBits}, {1, 4, kAttrAllBits}, {1, 6, kAttrAllBits},
    {3, 1, 8}, {3, 2, 8},
    {0, kAttrEveryCell, 1},
    {4, kAttrEveryCell, 2},
    {5, kAttrEveryCell, 36},
    {6, kAttrEveryCell, 24},
    {7, kAttrEveryCell, 16},
    {44, 1, 1},
    {45, 1, 2},
    {46, 1, 4},
    {47, 1, 8},
    {48, 3, 1},
    {49, 3, 2},
    {50, 3, 4},
    {51, 3, 8},
    {52, 5, 1},
    {53, 5, 2},
    {54, 5, 4},
    {55, 5, 8},
    {56, 2, 1}, {56, 4, 1}, {56, 6, 1},
    {57, 2, 2}, {57, 4, 2}, {57, 6, 2},
    {58, 2, 4}, {58, 4, 4}, {58, 6, 4},
    {59, 2, 8}, {59, 4, 8}, {59, 6, 8},
    {16, 1, kAttrAllBits}, {16, 3, kAttrAllBits}, {16, 5, kAttrAllBits},
    {19, 2, kAttrAllBits}, {19, 4, kAttrAllBits}, {19, 6, kAttrAllBits},
};

// Cells 1 to 4 are masculine, feminine, neuter and plural, with case bits 1, 2, 4 and 8 for
// nominative, accusative, dative and genitive. Unlike a noun, the plural has a single cell for all
// genders. Forms 44 to 59 name one cell and one case each and run in steps of four per cell: form
// 50 is 44 + 4 + 2, so it is the second cell and the third case, feminine dative, entry {50, 2,
// 4}.
constexpr CAttrTableEntry kGermanDeclined[] = {
    {0, kAttrEveryCell, 1},
    {4, kAttrEveryCell, 2},
    {5, kAttrEveryCell, 4},
    {6, kAttrEveryCell, 8},
    {38, 1, kAttrAllBits},
    {39, 2, kAttrAllBits},
    {43, 3, kAttrAllBits},
    {2, 1, kAttrAllBits}, {2, 2, kAttrAllBits}, {2, 3, kAttrAllBits},
    {1, 4, kAttrAllBits},
    {44, 1, 1},
    {45, 1, 2},
    {46, 1, 4},
    {47, 1, 8},
    {48, 2, 1},
    {49, 2, 2},
    {50, 2, 4},
    {51, 2, 8},
    {52, 3, 1},
    {53, 3, 2},
    {54, 3, 4},
    {55, 3, 8},
    {56, 4, 1},
    {57, 4, 2},
    {58, 4, 4},
    {59, 4, 8},
    {16, 1, kAttrAllBits}, {16, 2, kAttrAllBits}, {16, 3, kAttrAllBits},
    {19, 4, kAttrAllBits},
};

// Cell 1 holds the forms without person: infinitive (1), past participle (2) and present
// participle (4), the last under both form 21 and form 22. Cells 2 to 6 are present, present
// subjunctive, past subjunctive, imperfect and imperative; cells 7 and 8 are the adjectives made
// from the past and the present participle. Forms 14 to 19 pick a person bit in cells 2 to 8, so
// second person singular is bit 2 in each. Form 32 joins the two subjunctive cells, form 42 cells
// 4 and 5, and form 33 everything but cell 1. The cell order differs from the Romance tables.
constexpr CAttrTableEntry kGermanVerb[] = {
    {23, 1, 1},
    {20, 1, 2},
    {21, 1, 4},
    {22, 1, 4},
    {42, 4, kAttrAllBits}, {42, 5, kAttrAllBits},
    {32, 3, kAttrAllBits}, {32, 4, kAttrAllBits},
    {33, 2, kAttrAllBits}, {33, 3, kAttrAllBits}, {33, 4, kAttrAllBits}, {33, 5, kAttrAllBits},
    {33, 6, kAttrAllBits}, {33, 7, kAttrAllBits}, {33, 8, kAttrAllBits},
    {28, 2, kAttrAllBits},
    {30, 3, kAttrAllBits},
    {31, 4, kAttrAllBits},
    {26, 5, kAttrAllBits},
    {29, 6, kAttrAllBits},
    {70, 7, kAttrAllBits},
    {69, 8, kAttrAllBits},
    {14, 2, 1}, {14, 3, 1}, {14, 4, 1}, {14, 5, 1}, {14, 6, 1}, {14, 7, 1}, {14, 8, 1},
    {17, 2, 8}, {17, 3, 8}, {17, 4, 8}, {17, 5, 8}, {17, 6, 8}, {17, 7, 8}, {17, 8, 8},
    {15, 2, 2}, {15, 3, 2}, {15, 4, 2}, {15, 5, 2}, {15, 6, 2}, {15, 7, 2}, {15, 8, 2},
    {18, 2, 16}, {18, 3, 16}, {18, 4, 16}, {18, 5, 16}, {18, 6, 16}, {18, 7, 16}, {18, 8, 16},
    {16, 2, 4}, {16, 3, 4}, {16, 4, 4}, {16, 5, 4}, {16, 6, 4}, {16, 7, 4}, {16, 8, 4},
    {19, 2, 32}, {19, 3, 32}, {19, 4, 32}, {19, 5, 32}, {19, 6, 32}, {19, 7, 32}, {19, 8, 32},
    AnyFormEntry(1),
    AnyFormEntry(2),
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
    AnyFormEntry(6),
    AnyFormEntry(38),
    AnyFormEntry(39),
    AnyFormEntry(43),
};

// A cell number splits into degree, declension and gender. Take 1 from it: eights give the degree
// (forms 34, 35, 36), the next four the declension (form 65 for the first half of a block, 64 for
// the second) and the rest masculine, feminine, neuter or plural. Cell 14 gives 13 = 8 + 4 + 1, so
// it is comparative, form 64, feminine, and it is listed under 35, 64, 39 and 2. Forms 44 to 59
// reach only cells 1 to 8, the base degree. A new form has to list its cell in every block it
// covers.
constexpr CAttrTableEntry kGermanAdjective[] = {
    {38, 1, kAttrAllBits}, {38, 5, kAttrAllBits}, {38, 9, kAttrAllBits}, {38, 13, kAttrAllBits},
    {38, 17, kAttrAllBits}, {38, 21, kAttrAllBits},
    {39, 2, kAttrAllBits}, {39, 6, kAttrAllBits}, {39, 10, kAttrAllBits}, {39, 14, kAttrAllBits},
    {39, 18, kAttrAllBits}, {39, 22, kAttrAllBits},
    {43, 3, kAttrAllBits}, {43, 7, kAttrAllBits}, {43, 11, kAttrAllBits}, {43, 15, kAttrAllBits},
    {43, 19, kAttrAllBits}, {43, 23, kAttrAllBits},
    {0, kAttrEveryCell, 1},
    {4, kAttrEveryCell, 2},
    {5, kAttrEveryCell, 4},
    {6, kAttrEveryCell, 8},
    {7, kAttrEveryCell, 16},
    {2, 1, kAttrAllBits}, {2, 2, kAttrAllBits}, {2, 3, kAttrAllBits}, {2, 5, kAttrAllBits},
    {2, 6, kAttrAllBits}, {2, 7, kAttrAllBits}, {2, 9, kAttrAllBits}, {2, 10, kAttrAllBits},
    {2, 11, kAttrAllBits}, {2, 13, kAttrAllBits}, {2, 14, kAttrAllBits}, {2, 15, kAttrAllBits},
    {2, 17, kAttrAllBits}, {2, 18, kAttrAllBits}, {2, 19, kAttrAllBits}, {2, 21, kAttrAllBits},
    {2, 22, kAttrAllBits}, {2, 23, kAttrAllBits},
    {1, 4, kAttrAllBits}, {1, 8, kAttrAllBits}, {1, 12, kAttrAllBits}, {1, 16, kAttrAllBits},
    {1, 20, kAttrAllBits}, {1, 24, kAttrAllBits},
    {34, 1, kAttrAllBits}, {34, 2, kAttrAllBits}, {34, 3, kAttrAllBits}, {34, 4, kAttrAllBits},
    {34, 5, kAttrAllBits}, {34, 6, kAttrAllBits}, {34, 7, kAttrAllBits}, {34, 8, kAttrAllBits},
    {35, 9, kAttrAllBits}, {35, 10, kAttrAllBits}, {35, 11, kAttrAllBits}, {35, 12, kAttrAllBits},
    {35, 13, kAttrAllBits}, {35, 14, kAttrAllBits}, {35, 15, kAttrAllBits}, {35, 16, kAttrAllBits},
    {36, 17, kAttrAllBits}, {36, 18, kAttrAllBits}, {36, 19, kAttrAllBits}, {36, 20, kAttrAllBits},
    {36, 21, kAttrAllBits}, {36, 22, kAttrAllBits}, {36, 23, kAttrAllBits}, {36, 24, kAttrAllBits},
    {65, 1, kAttrAllBits}, {65, 2, kAttrAllBits}, {65, 3, kAttrAllBits}, {65, 4, kAttrAllBits},
    {65, 9, kAttrAllBits}, {65, 10, kAttrAllBits}, {65, 11, kAttrAllBits}, {65, 12, kAttrAllBits},
    {65, 17, kAttrAllBits}, {65, 18, kAttrAllBits}, {65, 19, kAttrAllBits}, {65, 20, kAttrAllBits},
    {64, 5, kAttrAllBits}, {64, 6, kAttrAllBits}, {64, 7, kAttrAllBits}, {64, 8, kAttrAllBits},
    {64, 13, kAttrAllBits}, {64, 14, kAttrAllBits}, {64, 15, kAttrAllBits}, {64, 16, kAttrAllBits},
    {64, 21, kAttrAllBits}, {64, 22, kAttrAllBits}, {64, 23, kAttrAllBits}, {64, 24, kAttrAllBits},
    {44, 1, 1}, {44, 5, 1},
    {45, 1, 2}, {45, 5, 2},
    {46, 1, 4}, {46, 5, 4},
    {47, 1, 8}, {47, 5, 8},
    {48, 2, 1}, {48, 6, 1},
    {49, 2, 2}, {49, 6, 2},
    {50, 2, 4}, {50, 6, 4},
    {51, 2, 8}, {51, 6, 8},
    {52, 3, 1}, {52, 7, 1},
    {53, 3, 2}, {53, 7, 2},
    {54, 3, 4}, {54, 7, 4},
    {55, 3, 8}, {55, 7, 8},
    {56, 4, 1}, {56, 8, 1},
    {57, 4, 2}, {57, 8, 2},
    {58, 4, 4}, {58, 8, 4},
    {59, 4, 8}, {59, 8, 8},
    {16, 1, kAttrAllBits}, {16, 2, kAttrAllBits}, {16, 3, kAttrAllBits}, {16, 5, kAttrAllBits},
    {16, 6, kAttrAllBits}, {16, 7, kAttrAllBits}, {16, 9, kAttrAllBits}, {16, 10, kAttrAllBits},
    {16, 11, kAttrAllBits}, {16, 13, kAttrAllBits}, {16, 14, kAttrAllBits}, {16, 15, kAttrAllBits},
    {16, 17, kAttrAllBits}, {16, 18, kAttrAllBits}, {16, 19, kAttrAllBits}, {16, 21, kAttrAllBits},
    {16, 22, kAttrAllBits}, {16, 23, kAttrAllBits},
    {19, 4, kAttrAllBits}, {19, 8, kAttrAllBits}, {19, 12, kAttrAllBits}, {19, 16, kAttrAllBits},
    {19, 20, kAttrAllBits}, {19, 24, kAttrAllBits},
};

// Only the comparative and superlative bits have entries; unlike the English adverb table, there
// is none for the base degree, form 34.
constexpr CAttrTableEntry kGermanAdverb[] = {
    {35, 1, 2},
    {36, 1, 4},
};

// The vector records case alone, so the entries leave the cell open, and the person forms 14 to 18
// and the gender forms go through AnyFormEntry instead of bits. Form 9 takes in both the
// accusative bit (2) and the dative bit (4), while forms 12 and 41 each take one of them.
constexpr CAttrTableEntry kGermanPPro[] = {
    {8, kAttrEveryCell, 1},
    {9, kAttrEveryCell, 2}, {9, kAttrEveryCell, 4},
    {12, kAttrEveryCell, 2},
    {41, kAttrEveryCell, 4},
    {11, kAttrEveryCell, 8},
    {0, kAttrEveryCell, 1},
    {4, kAttrEveryCell, 2},
    {5, kAttrEveryCell, 4},
    {6, kAttrEveryCell, 8},
    {7, kAttrEveryCell, 16},
    AnyFormEntry(14),
    AnyFormEntry(15),
    AnyFormEntry(16),
    AnyFormEntry(17),
    AnyFormEntry(18),
    AnyFormEntry(38),
    AnyFormEntry(39),
    AnyFormEntry(43),
};

// Cells are laid out like the first eight of an adjective: two declensions of masculine, feminine,
// neuter and plural, so feminine is cells 2 and 6. There are no degree forms and no forms to tell
// the two declensions apart.
constexpr CAttrTableEntry kGermanQuantifier[] = {
    {38, 1, kAttrAllBits}, {38, 5, kAttrAllBits},
    {39, 2, kAttrAllBits}, {39, 6, kAttrAllBits},
    {43, 3, kAttrAllBits}, {43, 7, kAttrAllBits},
    {2, 1, kAttrAllBits}, {2, 2, kAttrAllBits}, {2, 3, kAttrAllBits}, {2, 5, kAttrAllBits},
    {2, 6, kAttrAllBits}, {2, 7, kAttrAllBits},
    {1, 4, kAttrAllBits}, {1, 8, kAttrAllBits},
    {16, 1, kAttrAllBits}, {16, 2, kAttrAllBits}, {16, 3, kAttrAllBits}, {16, 5, kAttrAllBits},
    {16, 6, kAttrAllBits}, {16, 7, kAttrAllBits},
    {19, 4, kAttrAllBits}, {19, 8, kAttrAllBits},
    {44, 1, 1}, {44, 5, 1},
    {45, 1, 2}, {45, 5, 2},
    {46, 1, 4}, {46, 5, 4},
    {47, 1, 8}, {47, 5, 8},
    {48, 2, 1}, {48, 6, 1},
    {49, 2, 2}, {49, 6, 2},
    {50, 2, 4}, {50, 6, 4},
    {51, 2, 8}, {51, 6, 8},
    {52, 3, 1}, {52, 7, 1},
    {53, 3, 2}, {53, 7, 2},
    {54, 3, 4}, {54, 7, 4},
    {55, 3, 8}, {55, 7, 8},
    {56, 4, 1}, {56, 8, 1},
    {57, 4, 2}, {57, 8, 2},
    {58, 4, 4}, {58, 8, 4},
    {59, 4, 8}, {59, 8, 8},
    {0, kAttrEveryCell, 1},
    {4, kAttrEveryCell, 2},
    {5, kAttrEveryCell, 4},
    {6, kAttrEveryCell, 8},
    {7, kAttrEveryCell, 16},
};

// Has the cells and case bits of kGermanDeclined but no entries for the person forms 16 and 19, so
// a change to the layout of one table has to be made in the other too.
constexpr CAttrTableEntry kGermanLanguage[] = {
    {2, 1, kAttrAllBits}, {2, 2, kAttrAllBits}, {2, 3, kAttrAllBits},
    {1, 4, kAttrAllBits},
    {38, 1, kAttrAllBits},
    {39, 2, kAttrAllBits},
    {43, 3, kAttrAllBits},
    {0, kAttrEveryCell, 1},
    {4, kAttrEveryCell, 2},
    {5, kAttrEveryCell, 4},
    {6, kAttrEveryCell, 8},
    {44, 1, 1},
    {45, 1, 2},
    {46, 1, 4},
    {47, 1, 8},
    {48, 2, 1},
    {49, 2, 2},
    {50, 2, 4},
    {51, 2, 8},
    {52, 3, 1},
    {53, 3, 2},
    {54, 3, 4},
    {55, 3, 8},
    {56, 4, 1},
    {57, 4, 2},
    {58, 4, 4},
    {59, 4, 8},
};
// clang-format on

// Pronouns, demonstratives, articles, relatives and possessive adjectives
// decline alike and share one table.
constexpr CLangAttrTableSet MakeGermanTables() {
    // Value-initialised, so a part of speech that gets no table below keeps the default entry.
    CLangAttrTableSet tables{};
    tables.byPartOfSpeech[kPosNoun] = kGermanNoun;
    tables.byPartOfSpeech[kPosPronoun] = kGermanDeclined;
    tables.byPartOfSpeech[kPosVerb] = kGermanVerb;
    tables.byPartOfSpeech[kPosAdjective] = kGermanAdjective;
    tables.byPartOfSpeech[kPosAdverb] = kGermanAdverb;
    tables.byPartOfSpeech[kPosDemonstrative] = kGermanDeclined;
    tables.byPartOfSpeech[kPosArticle] = kGermanDeclined;
    tables.byPartOfSpeech[kPosRelative] = kGermanDeclined;
    tables.byPartOfSpeech[kPosPossessiveAdjective] = kGermanDeclined;
    tables.byPartOfSpeech[kPosPersonalPronoun] = kGermanPPro;
    tables.byPartOfSpeech[kPosQuantifier] = kGermanQuantifier;
    // Kept beside the array, not in it, because this table belongs to no single part of speech.
    tables.language = kGermanLanguage;
    return tables;
}

// Built by the compiler, so the set is ready before any run-time initialisation and can be used
// from static constructors.
constexpr CLangAttrTableSet kGermanTables = MakeGermanTables();

} // namespace

// The reference is to a constant with static storage; callers may keep it and must not free it.
const CLangAttrTableSet& GermanAttrTables() {
    return kGermanTables;
}
