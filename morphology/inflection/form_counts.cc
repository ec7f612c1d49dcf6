/*
 * Answers how many form groups a part of speech has and how many forms each group has, from one
 * constant table per language. Both functions test the part-of-speech code first, then choose the
 * table by language and read one field of the row. Nothing is computed or stored, so calls may
 * come in any order.
 */
#include "morphology/inflection/form_counts.h"

#include <array>

#include "core/language_table.h"

namespace {

// The length of each table and also the limit that both functions test, so the two cannot drift
// apart.
constexpr std::uint32_t kRows = 22;

// One row of a table. The fields are independent: English row 6 is {0, 1}, which gives no groups
// but still one form.
struct Counts {
    std::uint8_t groups;
    std::uint8_t forms;
};
using Table = std::array<Counts, kRows>;

// Indexed by part-of-speech code: Unk. Noun Pron Verb Adj. Adv. Prep Conj
// Dem. Art. Rel. Slot PAdj Intr PPro Prfx Sufx NGrm Itns Ttl. Qnt. Note.
constexpr Table kEnglish = {{{0, 1}, {1, 4}, {0, 3}, {1, 5}, {1, 3}, {1, 4}, {0, 1}, {0, 1},
                             {1, 2}, {1, 2}, {0, 1}, {0, 0}, {1, 2}, {0, 1}, {1, 4}, {0, 1},
                             {0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 3}, {0, 1}}};
// Row 3 is {10, 6}: a Spanish verb has 10 groups of 6 forms each.
constexpr Table kSpanish = {{{0, 1}, {2, 4}, {1, 4}, {10, 6}, {2, 5}, {0, 1}, {0, 1}, {0, 1},
                             {1, 6}, {1, 6}, {1, 4}, {0, 0},  {2, 4}, {1, 5}, {2, 6}, {0, 1},
                             {0, 1}, {0, 1}, {0, 1}, {0, 1},  {1, 5}, {0, 1}}};
constexpr Table kFrench = {{{0, 1}, {1, 4}, {1, 4}, {10, 6}, {1, 5}, {0, 1}, {0, 1}, {0, 1},
                            {1, 6}, {2, 6}, {1, 4}, {0, 0},  {1, 4}, {1, 5}, {2, 6}, {0, 1},
                            {0, 1}, {0, 1}, {0, 1}, {0, 1},  {1, 5}, {0, 1}}};
constexpr Table kItalian = {{{0, 1}, {1, 4}, {1, 4}, {9, 6}, {2, 5}, {0, 1}, {0, 1}, {0, 1},
                             {1, 6}, {2, 6}, {1, 4}, {0, 0}, {1, 4}, {1, 5}, {1, 6}, {0, 1},
                             {0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 5}, {0, 1}}};
constexpr Table kGerman = {{{0, 1}, {6, 6}, {4, 4}, {8, 6}, {24, 5}, {1, 3}, {0, 1}, {0, 1},
                            {4, 4}, {4, 4}, {4, 4}, {0, 0}, {4, 4},  {4, 4}, {1, 4}, {0, 1},
                            {1, 4}, {0, 1}, {0, 1}, {0, 1}, {8, 5},  {0, 1}}};
constexpr Table kPortuguese = {{{0, 1}, {2, 4}, {1, 4}, {13, 6}, {2, 4}, {0, 1}, {0, 1}, {0, 1},
                                {0, 6}, {1, 4}, {1, 4}, {0, 0},  {1, 4}, {1, 4}, {1, 6}, {0, 1},
                                {0, 1}, {0, 1}, {0, 1}, {0, 1},  {1, 4}, {0, 1}}};

// The default serves English as well as unknown codes, so a new language needs its own case here.
const Table& TableOf(std::int32_t language) {
    switch (language) {
    case kLangSpanish:
        return kSpanish;
    case kLangFrench:
        return kFrench;
    case kLangItalian:
        return kItalian;
    case kLangGerman:
        return kGerman;
    case kLangPortuguese:
        return kPortuguese;
    default:
        return kEnglish;
    }
}

} // namespace

std::uint8_t FormGroupCountOf(std::int32_t language, std::uint32_t partOfSpeech) {
    // The test comes before the indexing because std::array does not check its index. For Italian
    // and code 3 the answer is 9, and FormCountOf gives 6.
    return partOfSpeech < kRows ? TableOf(language)[partOfSpeech].groups : 0;
}

std::uint8_t FormCountOf(std::int32_t language, std::uint32_t partOfSpeech) {
    return partOfSpeech < kRows ? TableOf(language)[partOfSpeech].forms : 0;
}
