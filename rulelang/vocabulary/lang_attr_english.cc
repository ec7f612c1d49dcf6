#include "rulelang/vocabulary/lang_attr_table_data.h"

// English form vectors: a noun's cell 1 holds singular (1), plural (2),
// singular possessive (4) and plural possessive (8); a verb's cell 1 holds
// infinitive (1), past participle (2) and present participle or gerund (4),
// its cell 2 the persons of the present tense and its cell 3 those of the
// preterite (first, second, third singular 1, 2, 4; plural 8, 16, 32).

namespace {

// One line per form keeps the tables readable.
// clang-format off
constexpr CAttrTableEntry kEnglishNoun[] = {
    {2, 1, 5},
    {1, 1, 10},
    {3, 1, 12},
    {16, 0, 5},
    {19, 0, 10},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
    {6, 1, 12},
};

constexpr CAttrTableEntry kEnglishVerb[] = {
    {23, 1, 1},
    {14, 2, 1}, {14, 3, 1},
    {17, 2, 8}, {17, 3, 8},
    {15, 2, 2}, {15, 3, 2},
    {18, 2, 16}, {18, 3, 16},
    {16, 2, 4}, {16, 3, 4},
    {19, 2, 32}, {19, 3, 32},
    {27, 3, kAttrAllBits},
    {20, 1, 2},
    {21, 1, 4},
    {28, 2, kAttrAllBits},
    {22, 1, 4},
    AnyFormEntry(1),
    AnyFormEntry(2),
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
};

constexpr CAttrTableEntry kEnglishAdjective[] = {
    {34, 1, 1},
    {35, 1, 2},
    {36, 1, 4},
    AnyFormEntry(1),
    AnyFormEntry(2),
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
    AnyFormEntry(6),
    AnyFormEntry(16),
    AnyFormEntry(19),
};

constexpr CAttrTableEntry kEnglishAdverb[] = {
    {34, 1, 1},
    {35, 1, 2},
    {36, 1, 4},
};

constexpr CAttrTableEntry kEnglishDemonstrative[] = {
    {2, 1, 1},
    {1, 1, 2},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
    {16, 1, 1},
    {19, 1, 2},
};

constexpr CAttrTableEntry kEnglishArticle[] = {
    {2, 1, 1},
    {1, 1, 2},
    {16, 0, 1},
    {19, 0, 2},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
};

constexpr CAttrTableEntry kEnglishPPro[] = {
    {0, 1, 1},
    {8, 1, 1},
    {9, 1, 2},
    {13, 1, 8},
    {4, 1, 2},
    {5, 1, 8},
    AnyFormEntry(14),
    AnyFormEntry(15),
    AnyFormEntry(16),
    AnyFormEntry(17),
    AnyFormEntry(18),
    AnyFormEntry(19),
};

constexpr CAttrTableEntry kEnglishQuantifier[] = {
    {2, 1, 1},
    {1, 1, 2},
    {40, 1, 4},
    AnyFormEntry(0),
    AnyFormEntry(4),
    AnyFormEntry(5),
    {16, 1, 1},
    {19, 1, 2},
};

constexpr CAttrTableEntry kEnglishLanguage[] = {
    {2, 1, 1},
    {1, 1, 2},
};
// clang-format on

constexpr CLangAttrTableSet MakeEnglishTables() {
    CLangAttrTableSet tables{};
    tables.byPartOfSpeech[kPosNoun] = kEnglishNoun;
    tables.byPartOfSpeech[kPosVerb] = kEnglishVerb;
    tables.byPartOfSpeech[kPosAdjective] = kEnglishAdjective;
    tables.byPartOfSpeech[kPosAdverb] = kEnglishAdverb;
    tables.byPartOfSpeech[kPosDemonstrative] = kEnglishDemonstrative;
    tables.byPartOfSpeech[kPosArticle] = kEnglishArticle;
    tables.byPartOfSpeech[kPosPersonalPronoun] = kEnglishPPro;
    tables.byPartOfSpeech[kPosQuantifier] = kEnglishQuantifier;
    tables.language = kEnglishLanguage;
    return tables;
}

constexpr CLangAttrTableSet kEnglishTables = MakeEnglishTables();

} // namespace

const CLangAttrTableSet& EnglishAttrTables() {
    return kEnglishTables;
}
