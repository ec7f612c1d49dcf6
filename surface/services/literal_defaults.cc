/*
 * ORs fixed bits into three vectors according to the language, so bits set earlier stay. German
 * fills several cells of two of the vectors; the other languages in range touch cell 1 alone.
 */
#include "surface/services/literal_defaults.h"

#include "core/language_table.h"

namespace {

constexpr std::uint8_t kSecondVectorDefault = 36;

} // namespace

void FillLanguageDefaults(CByteVector& first, CByteVector& second, CByteVector& attributes,
                          std::int32_t language) {
    // The test relies on the language codes from English to Portuguese forming one range; a code
    // outside it changes nothing.
    if (language < kLangEnglish || language > kLangPortuguese) {
        return;
    }
    if (language == kLangGerman) {
        for (std::uint32_t cell = 1; cell <= 4; ++cell) {
            attributes.OrAt(cell, 15);
            first.OrAt(cell, 15);
        }
        second.OrAt(1, kSecondVectorDefault);
        for (std::uint32_t cell = 5; cell <= 8; ++cell) {
            attributes.OrAt(cell, 15);
        }
        return;
    }
    // A cell that already holds 4 becomes 7 for English and 15 for the others.
    const std::uint8_t value = language == kLangEnglish ? 3 : 15;
    attributes.OrAt(1, value);
    first.OrAt(1, value);
    second.OrAt(1, kSecondVectorDefault);
}
