/*
 * Builds, clones and compares a dictionary entry that extends CLexEntry with further texts and
 * lists. Clone relies on IsWholeCopyOf to tell a complete copy from one that came out short.
 */
#include "model/dict_entry.h"

CDictEntry::CDictEntry(const CDynString& text, std::uint8_t partOfSpeech, std::uint8_t tag,
                       const CAttrValues& attributes, const CFeatureBits& features,
                       const CDynString& altText, const CDynString& formText,
                       const CDynString& noteText)
    : CLexEntry(text, partOfSpeech, tag, attributes, features, formText), alt_text_(altText),
      note_text_(noteText) {}

CLexEntryBase* CDictEntry::Clone() const {
    auto* clone = new (std::nothrow) CDictEntry(*this);
    // The allocation yields null instead of throwing, and a copy that fails the check is deleted,
    // so the caller gets either a complete clone or null.
    if (clone != nullptr && !clone->IsWholeCopyOf(*this)) {
        delete clone;
        return nullptr;
    }
    return clone;
}

CAttrSpecList CDictEntry::GetEntrySpecs() const {
    return AttrSpecs();
}

bool CDictEntry::IsSameAs(CLexEntryBase* other) {
    // The null test comes first because every later comparison reads `other`. The lists numbers_
    // and tagged_texts_ are not compared.
    return other != nullptr && SurfaceRef() == other->SurfaceRef() &&
           RootRef() == other->RootRef() && TagRef() == other->TagRef() &&
           FeaturesRef() == other->FeaturesRef() && AttributesRef() == other->AttributesRef() &&
           PartOfSpeechRef() == other->PartOfSpeechRef() && GetLanguage() == other->GetLanguage() &&
           alt_text_ == other->GetAltText() && aux_flag_ == other->GetAuxFlag() &&
           GetFormText() == other->GetFormText() && note_text_ == other->GetNoteText() &&
           aux_text_ == other->GetAuxText();
}

bool CDictEntry::IsWholeCopyOf(const CDictEntry& source) const {
    return CLexEntry::IsWholeCopyOf(source) && IsWholeListCopy(numbers_, source.numbers_) &&
           IsWholeListCopy(tagged_texts_, source.tagged_texts_);
}
