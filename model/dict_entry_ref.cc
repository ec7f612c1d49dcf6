/*
 * Gives the handle CDictEntry bodies, made from fields or by default, and compares two handles
 * through their bodies.
 */
#include "model/dict_entry_ref.h"

#include "model/dict_entry.h"

CDictEntryRef::CDictEntryRef(const CDynString& text, std::uint8_t partOfSpeech, std::uint8_t tag,
                             const CAttrValues& attributes, const CFeatureBits& features,
                             const CDynString& altText, const CDynString& formText,
                             const CDynString& noteText) {
    TakeBody(new (std::nothrow) CDictEntry(text, partOfSpeech, tag, attributes, features, altText,
                                           formText, noteText));
}

void CDictEntryRef::CreateBody() {
    TakeBody(new (std::nothrow) CDictEntry);
}

bool CDictEntryRef::IsSameEntry(const CEntryRef& other) const {
    // The cast gives null for an empty handle as well as for a body of another class, so one test
    // covers both.
    auto* mine = dynamic_cast<CDictEntry*>(BodyOf(*this));
    return mine != nullptr && mine->IsSameAs(BodyOf(other));
}
