/*
 * Stores inflection settings as named entries in an attribute specification list and reads them
 * back. Each setter removes the entries it is about to replace before appending, so one call
 * leaves at most one of a name, and the default is expressed by having no entry. The noun limit
 * counts characters from the end of the word, the separable prefix from its start.
 */
#include "workbench/editing/inflection_attributes.h"

#include <algorithm>
#include <array>

#include "documents/services/language_pair_ref.h"

namespace {

constexpr std::array<const char*, 4> kInflectionNames = {kNounLimitName, kForceGeName,
                                                         kSuppressGeName, kSeparableName};

} // namespace

// Runs backwards so that a removal does not shift entries still to be checked. The index stays one
// above the entry, which lets the unsigned counter stop at 0.
void RemoveAttributeSpecs(CAttrSpecList& list, const CDynString& name) {
    for (std::uint32_t i = list.GetCount(); i > 0; --i) {
        if (list.GetAt(i - 1).GetName().View() == name.View()) {
            list.RemoveAt(i - 1);
        }
    }
}

// The two lists must be distinct: the target's entries are gone before the source is read. A
// source without the name leaves the target without it too.
void CopyAttributeSpec(CAttrSpecList& target, const CAttrSpecList& source, const CDynString& name) {
    RemoveAttributeSpecs(target, name);
    if (source.HasName(name)) {
        target.Append(CAttrSpec(name, source.FindValues(name)));
    }
}

// The copy has to precede the removal, which destroys the source's values.
void MoveInflectionAttributes(CAttrSpecList& source, CAttrSpecList& target) {
    for (const char* name : kInflectionNames) {
        CopyAttributeSpec(target, source, name);
        RemoveAttributeSpecs(source, name);
    }
}

void CopyInflectionAttributes(CAttrSpecList& target, const CAttrSpecList& source) {
    for (const char* name : kInflectionNames) {
        CopyAttributeSpec(target, source, name);
    }
}

std::int32_t NounLimitOf(const CAttrSpecList& list) {
    return list.HasName(kNounLimitName) ? list.GetValue(kNounLimitName).AsNumber() : 0;
}

// A split after 4 of 6 characters stores 2; a split at or beyond the end stores nothing, which
// NounLimitOf reads as 0.
void SetNounLimit(CAttrSpecList& list, std::int32_t wordLength, std::int32_t position) {
    RemoveAttributeSpecs(list, kNounLimitName);
    const std::int32_t cut = wordLength - position;
    if (cut >= 1) {
        CAttrValueList values;
        values.Append(CAttrValue(cut));
        list.Append(CAttrSpec(kNounLimitName, values));
    }
}

// Capped at the word's length, since the stored prefix may come from a longer word: 5 stored
// characters on a 3-letter word give 3.
std::int32_t SeparablePositionOf(const CAttrSpecList& list, const CDynString& word) {
    if (!list.HasName(kSeparableName)) {
        return 0;
    }
    const CAttrValueList& values = list.FindValues(kSeparableName);
    const std::int32_t length =
        static_cast<std::int32_t>(values.GetCount() > 0 ? values.GetAt(0).ToText().GetLength()
                                                        : GermanParticleOf(word).GetLength());
    return std::min(length, static_cast<std::int32_t>(word.GetLength()));
}

// If the engine's particle for "aufstehen" is "auf", position 3 stores an entry without a value
// and position 2 stores "au". SeparablePositionOf works the particle out again from the word when
// the value is missing.
void SetSeparablePrefix(CAttrSpecList& list, const CDynString& word, std::int32_t position) {
    RemoveAttributeSpecs(list, kSeparableName);
    if (position < 1) {
        return;
    }
    const CDynString prefix = word.Mid(0, static_cast<std::uint32_t>(position));
    CAttrValueList values;
    if (prefix.View() != GermanParticleOf(word).View()) {
        values.Append(CAttrValue(prefix));
    }
    list.Append(CAttrSpec(kSeparableName, values));
}

// Force wins if a list holds both names.
GeChoice GeChoiceOf(const CAttrSpecList& list) {
    if (list.HasName(kForceGeName)) {
        return GeChoice::kForce;
    }
    return list.HasName(kSuppressGeName) ? GeChoice::kSuppress : GeChoice::kDefault;
}

// Both names go first, so the two opposite choices cannot stand together.
void SetGeChoice(CAttrSpecList& list, GeChoice choice) {
    RemoveAttributeSpecs(list, kForceGeName);
    RemoveAttributeSpecs(list, kSuppressGeName);
    if (choice != GeChoice::kDefault) {
        list.Append(CAttrSpec(choice == GeChoice::kForce ? kForceGeName : kSuppressGeName, {}));
    }
}
