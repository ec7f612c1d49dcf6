#include "generation/auxiliary_verbs.h"

namespace {

const AuxiliaryVerb* Find(std::span<const AuxiliaryVerb> verbs, std::int32_t modal) {
    for (const AuxiliaryVerb& verb : verbs) {
        if (verb.modal == modal) {
            return &verb;
        }
    }
    return nullptr;
}

} // namespace

CDynString AuxiliaryTextOf(std::span<const AuxiliaryVerb> verbs, std::int32_t modal) {
    const AuxiliaryVerb* verb = Find(verbs, modal);
    return verb != nullptr ? CDynString(verb->text) : CDynString();
}

std::uint8_t AuxiliaryClassOf(std::span<const AuxiliaryVerb> verbs, std::int32_t modal) {
    const AuxiliaryVerb* verb = Find(verbs, modal);
    return verb != nullptr ? verb->inflection_class : kNoAuxiliaryClass;
}
