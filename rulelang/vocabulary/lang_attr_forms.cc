/*
 * Turns packed form vectors into readable text and builds a filled-in vector for a part of speech.
 * Both jobs are driven by constant tables whose rows are picked by language and part of speech.
 * DescribeForms walks every group that fits and asks Matches about each named form, so several
 * groups can add to one description, while AllFormCells takes a single row and fills a run of
 * cells. A language or part of speech without a row is no error: it gives an empty description or
 * all-zero cells.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "rulelang/vocabulary/lang_attr_table_data.h"
#include "rulelang/vocabulary/lang_attr_tables.h"

namespace {

constexpr std::int32_t kEnglishOnly[] = {kLangEnglish};
constexpr std::int32_t kGermanOnly[] = {kLangGerman};
constexpr std::int32_t kFrenchOnly[] = {kLangFrench};
constexpr std::int32_t kPortugueseOnly[] = {kLangPortuguese};

constexpr std::uint8_t kNounOnly[] = {kPosNoun};
constexpr std::uint8_t kVerbOnly[] = {kPosVerb};
constexpr std::uint8_t kAdverbOnly[] = {kPosAdverb};
constexpr std::uint8_t kEnglishNumbered[] = {kPosArticle, kPosQuantifier, kPosDemonstrative};
constexpr std::uint8_t kEnglishCompared[] = {kPosAdverb, kPosAdjective};
constexpr std::uint8_t kRomanceDeclined[] = {kPosNoun, kPosArticle, kPosAdjective, kPosQuantifier,
                                             kPosDemonstrative};
constexpr std::uint8_t kGermanDeclined[] = {
    kPosNoun,       kPosArticle,       kPosAdjective,
    kPosQuantifier, kPosDemonstrative, kPosPossessiveAdjective,
    kPosPronoun,    kPosRelative,
};

struct FormName {
    std::uint8_t form;
    // Points at a string literal, so it stays valid for the whole run and is not freed.
    const char* text;
};

constexpr FormName kEnglishNounNames[] = {{2, "Singular"}, {1, "Plural"}, {3, "Possessive"}};
constexpr FormName kNumberNames[] = {{2, "Singular"}, {1, "Plural"}};
// The base degree, form 34, has no name, so it adds no text to a description.
constexpr FormName kDegreeNames[] = {{35, "Comparative"}, {36, "Superlative"}};
// Form 22 stands on the same cell and bit as form 21 in the English verb table, so naming both
// would list the gerund twice.
constexpr FormName kEnglishVerbNames[] = {
    {28, "Present"}, {27, "Preterite"}, {20, "Past Participle"}, {21, "Gerund"}, {23, "Infinitive"},
};
constexpr FormName kRomanceDeclinedNames[] = {
    {2, "Singular"}, {1, "Plural"}, {38, "Masculine"}, {39, "Feminine"}};
constexpr FormName kRomanceVerbNames[] = {
    {28, "Present"},          {27, "Preterite"},   {26, "Imperfect"},
    {24, "Future"},           {25, "Conditional"}, {30, "Present Subjunctive"},
    {31, "Past Subjunctive"}, {29, "Imperative"},  {20, "Past Participle"},
    {22, "Gerund"},           {23, "Infinitive"},
};
// Kept apart from the shared names because, of the four Romance verb tables, only the French one
// has an entry for form 69.
constexpr FormName kFrenchVerbExtraNames[] = {{69, "AdjFromPresPart"}};
constexpr FormName kPortugueseVerbExtraNames[] = {
    {66, "Pluperfect"}, {67, "Future Subjunctive"}, {68, "Personal Infinitive"}};
// Form 54, the neuter dative, has no name here.
constexpr FormName kGermanDeclinedNames[] = {
    {44, "MasculineNominative"}, {45, "MasculineAccusative"}, {46, "MasculineDative"},
    {47, "MasculineGenitive"},   {48, "FeminineNominative"},  {49, "FeminineAccusative"},
    {50, "FeminineDative"},      {51, "FeminineGenitive"},    {52, "NeuterNominative"},
    {53, "NeuterAccusative"},    {55, "NeuterGenitive"},      {56, "PluralNominative"},
    {57, "PluralAccusative"},    {58, "PluralDative"},        {59, "PluralGenitive"},
};
// PastTense covers cells 4 and 5 of the German verb vector, the cells of Past Subjunctive and
// Imperfect, so one filled cell can yield two names.
constexpr FormName kGermanVerbNames[] = {
    {28, "Present"},          {42, "PastTense"},
    {26, "Imperfect"},        {30, "Present Subjunctive"},
    {31, "Past Subjunctive"}, {29, "Imperative"},
    {20, "Past Participle"},  {22, "Present Participle"},
    {23, "Infinitive"},       {69, "AdjFromPresPart"},
    {70, "AdjFromPastPart"},
};

// The names of the forms of some parts of speech in some languages. A
// language and part of speech may appear in several groups; their names
// follow each other in group order.
struct FormNameGroup {
    // The spans only refer to the arrays above, so an array used in a group needs static storage.
    std::span<const std::int32_t> languages;
    std::span<const std::uint8_t> partsOfSpeech;
    std::span<const FormName> names;
};

// Moving a group changes the text: a French verb gets the shared Romance names first and
// AdjFromPresPart last. German adjectives come under the declined names and so get gender and case
// but no degree.
constexpr FormNameGroup kFormNameGroups[] = {
    {kEnglishOnly, kNounOnly, kEnglishNounNames},
    {kEnglishOnly, kEnglishNumbered, kNumberNames},
    {kEnglishOnly, kEnglishCompared, kDegreeNames},
    {kEnglishOnly, kVerbOnly, kEnglishVerbNames},
    {kRomanceLanguages, kRomanceDeclined, kRomanceDeclinedNames},
    {kRomanceLanguages, kVerbOnly, kRomanceVerbNames},
    {kFrenchOnly, kVerbOnly, kFrenchVerbExtraNames},
    {kPortugueseOnly, kVerbOnly, kPortugueseVerbExtraNames},
    {kGermanOnly, kGermanDeclined, kGermanDeclinedNames},
    {kGermanOnly, kAdverbOnly, kDegreeNames},
    {kGermanOnly, kVerbOnly, kGermanVerbNames},
};

// The cells from `first` to `last` that AllFormCells sets to `value`.
struct FormCells {
    std::span<const std::int32_t> languages;
    std::span<const std::uint8_t> partsOfSpeech;
    std::uint8_t first;
    // Inclusive, so AllFormCells adds one to get the end of the range. It must stay below
    // kAllFormCellCount or the fill runs past the array.
    std::uint8_t last;
    std::uint8_t value;
};

constexpr std::uint8_t kEnglishOneCell[] = {kPosDemonstrative, kPosArticle, kPosPersonalPronoun,
                                            kPosQuantifier};
constexpr std::uint8_t kRomanceOneCell[] = {kPosNoun, kPosAdjective, kPosDemonstrative, kPosArticle,
                                            kPosQuantifier};
constexpr std::uint8_t kGermanFourCells[] = {kPosPronoun,  kPosDemonstrative,       kPosArticle,
                                             kPosRelative, kPosPossessiveAdjective, kPosQuantifier};
constexpr std::uint8_t kAdjectiveOnly[] = {kPosAdjective};
constexpr std::uint8_t kPProOnly[] = {kPosPersonalPronoun};

// No language and part of speech fit two rows, so the row order has no effect as it stands. A
// range may be shorter than the vector: a German adjective gets cells 1 to 8 of its 24, which is
// the base degree, and English adjectives and adverbs get only bit 1, again the base degree.
constexpr FormCells kAllFormCells[] = {
    {kEnglishOnly, kNounOnly, 1, 2, kAttrAllBits},
    {kEnglishOnly, kVerbOnly, 1, 3, kAttrAllBits},
    {kEnglishOnly, kEnglishCompared, 1, 1, 1},
    {kEnglishOnly, kEnglishOneCell, 1, 1, kAttrAllBits},
    {kRomanceLanguages, kRomanceOneCell, 1, 1, kAttrAllBits},
    {kRomanceLanguages, kVerbOnly, 1, 9, kAttrAllBits},
    {kGermanOnly, kNounOnly, 1, 6, kAttrAllBits},
    {kGermanOnly, kGermanFourCells, 1, 4, kAttrAllBits},
    {kGermanOnly, kVerbOnly, 1, 9, kAttrAllBits},
    {kGermanOnly, kAdjectiveOnly, 1, 8, kAttrAllBits},
    {kGermanOnly, kPProOnly, 1, 1, kAttrAllBits},
};

// The comparison is made in 32 bits even for byte lists, so a value outside the byte range matches
// nothing instead of wrapping round to a valid part of speech.
template <typename T> bool Contains(std::span<const T> values, std::int32_t value) {
    return std::ranges::find(values, value) != values.end();
}

} // namespace

CDynString CLangAttrTables::DescribeForms(std::int32_t partOfSpeech,
                                          std::span<const std::uint8_t> cells) const {
    CDynString description;
    for (const FormNameGroup& group : kFormNameGroups) {
        if (!Contains(group.languages, language_code_) ||
            !Contains(group.partsOfSpeech, partOfSpeech)) {
            continue;
        }
        for (const FormName& name : group.names) {
            if (Matches(partOfSpeech, name.form, cells)) {
                description.Append(name.text);
                description.Append(", ");
            }
        }
    }
    // Each name leaves a comma and a space behind it: "Singular, Plural, " has 18 characters and
    // loses the last 2. With no match the length is 0, and the minimum keeps the cut at 0.
    description.CutEnd(std::min<std::uint32_t>(2, description.GetLength()));
    return description;
}

std::array<std::uint8_t, kAllFormCellCount> AllFormCells(std::int32_t languageCode,
                                                         std::int32_t partOfSpeech) {
    // Zeroed first, so cell 0 and the cells outside the row's range stay 0. This is also the whole
    // result when no row fits, as for German adverbs.
    std::array<std::uint8_t, kAllFormCellCount> cells{};
    for (const FormCells& row : kAllFormCells) {
        if (Contains(row.languages, languageCode) && Contains(row.partsOfSpeech, partOfSpeech)) {
            // A row from 1 to 3 fills up to, but not including, begin + 4, so cells 1, 2 and 3 are
            // written.
            std::fill(cells.begin() + row.first, cells.begin() + row.last + 1, row.value);
            break;
        }
    }
    return cells;
}
