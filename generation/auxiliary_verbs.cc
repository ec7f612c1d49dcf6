/*
 * Looks up a "Modal" value in a table of auxiliary verbs by a linear search that both public
 * functions share; the first matching row wins.
 */
#include "generation/auxiliary_verbs.h"

namespace {

// The field can hold this value too, so a row with class 255 could not be told from a missing row.
constexpr std::uint8_t kNoAuxiliaryClass = 255;

const AuxiliaryVerb* FindAuxiliary(std::span<const AuxiliaryVerb> table, std::int32_t modal) {
    for (const AuxiliaryVerb& auxiliary : table) {
        if (auxiliary.modal == modal) {
            return &auxiliary;
        }
    }
    return nullptr;
}

} // namespace

CDynString AuxiliaryTextOf(std::span<const AuxiliaryVerb> table, std::int32_t modal) {
    const AuxiliaryVerb* auxiliary = FindAuxiliary(table, modal);
    return auxiliary != nullptr ? CDynString(auxiliary->infinitive) : CDynString();
}

std::uint8_t AuxiliaryClassOf(std::span<const AuxiliaryVerb> table, std::int32_t modal) {
    const AuxiliaryVerb* auxiliary = FindAuxiliary(table, modal);
    return auxiliary != nullptr ? auxiliary->inflection_class : kNoAuxiliaryClass;
}
