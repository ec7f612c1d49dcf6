#include "surface/services/literal_defaults.h"

#include "core/language_table.h"
#include "surface/services/byte_cells.h"

namespace {

constexpr std::uint8_t kSecondVectorDefault = 36;

} // namespace

void FillLanguageDefaults(CBitSet& first, CBitSet& second, CBitSet& attributes,
                          std::int32_t language) {
    if (language < kLangEnglish || language > kLangPortuguese) {
        return;
    }
    if (language == kLangGerman) {
        for (std::uint32_t cell = 1; cell <= 4; ++cell) {
            OrCell(attributes, cell, 15);
            OrCell(first, cell, 15);
        }
        OrCell(second, 1, kSecondVectorDefault);
        for (std::uint32_t cell = 5; cell <= 8; ++cell) {
            OrCell(attributes, cell, 15);
        }
        return;
    }
    const std::uint8_t value = language == kLangEnglish ? 3 : 15;
    OrCell(attributes, 1, value);
    OrCell(first, 1, value);
    OrCell(second, 1, kSecondVectorDefault);
}
