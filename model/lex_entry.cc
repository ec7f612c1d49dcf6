/*
 * Builds generic entry bodies and clones them, handing out a clone only when its specification
 * list was copied whole.
 */
#include "model/lex_entry.h"

CLexEntry::CLexEntry(const CDynString& text, std::uint8_t partOfSpeech, std::uint8_t tag,
                     const CAttrValues& attributes, const CFeatureBits& features,
                     const CDynString& formText)
    : surface_(text), root_(text), part_of_speech_(partOfSpeech), tag_(tag), features_(features),
      attributes_(attributes), form_text_(formText) {}

CLexEntryBase* CLexEntry::Clone() const {
    auto* clone = new (std::nothrow) CLexEntry(*this);
    // A list copy refused by the heap raises no exception, so it shows only in this comparison of
    // count and status.
    if (clone != nullptr && !clone->IsWholeCopyOf(*this)) {
        delete clone;
        return nullptr;
    }
    return clone;
}

bool CLexEntry::IsWholeCopyOf(const CLexEntry& source) const {
    return IsWholeListCopy(attr_specs_, source.attr_specs_);
}
