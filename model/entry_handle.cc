/*
 * Makes CDictEntryEx bodies for the handle, so that its entries can keep the extra codes, numbers
 * and text.
 */
#include "model/entry_handle.h"

#include "model/dict_entry_ex.h"

// The base part starts as an empty handle, so no plain CDictEntry is made first.
CEntryHandle::CEntryHandle(const CDynString& text, std::uint8_t partOfSpeech, std::uint8_t tag,
                           const CAttrValues& attributes, const CFeatureBits& features,
                           const CDynString& altText, const CDynString& formText,
                           const CDynString& noteText) {
    TakeBody(new (std::nothrow) CDictEntryEx(text, partOfSpeech, tag, attributes, features, altText,
                                             formText, noteText));
}

void CEntryHandle::CreateBody() {
    TakeBody(new (std::nothrow) CDictEntryEx);
}
