/*
 * Looks up the auxiliary of a modal value in the table the caller passes; one search serves both
 * the infinitive and the class, so the two cannot disagree.
 */
#include "generation/romance_auxiliary.h"

#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The result points into the caller's table and is null when no row matches.
const RomanceAuxiliary* Find(std::span<const RomanceAuxiliary> table, std::int32_t modal) {
    for (const RomanceAuxiliary& auxiliary : table) {
        if (auxiliary.modal == modal) {
            return &auxiliary;
        }
    }
    return nullptr;
}

} // namespace

CDynString AuxiliaryInfinitive(std::span<const RomanceAuxiliary> table, std::int32_t modal) {
    const RomanceAuxiliary* auxiliary = Find(table, modal);
    return auxiliary != nullptr ? CDynString(auxiliary->infinitive) : CDynString();
}

std::uint8_t AuxiliaryClass(std::span<const RomanceAuxiliary> table, std::int32_t modal) {
    const RomanceAuxiliary* auxiliary = Find(table, modal);
    return auxiliary != nullptr ? auxiliary->inflection_class : kNoAuxiliaryClass;
}

// No language table is consulted, so a value without a row there still counts as a modal verb.
bool IsModalVerb(std::int32_t modal) {
    return modal != 0 && modal != kValueModalBe && modal != kValueModalHave;
}
