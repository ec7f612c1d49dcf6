#include "morphology/inflection/form_counts.h"

#include <array>

#include "core/language_table.h"

namespace {

constexpr std::uint32_t kRows = 22;
using Table = std::array<std::uint8_t, kRows>;

// Indexed by part-of-speech code: Unk. Noun Pron Verb Adj. Adv. Prep Conj
// Dem. Art. Rel. Slot PAdj Intr PPro Prfx Sufx NGrm Itns Ttl. Qnt. Note.
constexpr Table kEnglish = {0, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0};
constexpr Table kSpanish = {0, 2, 1, 10, 2, 0, 0, 0, 1, 1, 1, 0, 2, 1, 2, 0, 0, 0, 0, 0, 1, 0};
constexpr Table kFrench = {0, 1, 1, 10, 1, 0, 0, 0, 1, 2, 1, 0, 1, 1, 2, 0, 0, 0, 0, 0, 1, 0};
constexpr Table kItalian = {0, 1, 1, 9, 2, 0, 0, 0, 1, 2, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0};
constexpr Table kGerman = {0, 6, 4, 8, 24, 1, 0, 0, 4, 4, 4, 0, 4, 4, 1, 0, 1, 0, 0, 0, 8, 0};
constexpr Table kPortuguese = {0, 2, 1, 13, 2, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0};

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
    return partOfSpeech < kRows ? TableOf(language)[partOfSpeech] : 0;
}
