#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_values.h"
#include "model/feature_bits.h"
#include "model/lex_entry_ref.h"

// The handle of the entries of words: its default body is a CDictEntry.
class CDictEntryRef : public CLexEntryRef {
public:
    // Empty, status 0.
    CDictEntryRef() = default;
    // A new CDictEntry made from the fields (CDictEntry's constructor from
    // fields: surface and root text both `text`, language 999, member index
    // -1). When the heap refuses, the handle is empty with status 0.
    CDictEntryRef(const CDynString& text, std::uint8_t partOfSpeech, std::uint8_t tag,
                  const CAttrValues& attributes, const CFeatureBits& features,
                  const CDynString& altText, const CDynString& formText,
                  const CDynString& noteText);
    // Shares the other's body and takes its status.
    CDictEntryRef(const CDictEntryRef& other) = default;
    CDictEntryRef& operator=(const CDictEntryRef& other) = default;

    // A new CDictEntry.
    void CreateBody() override;

    // False when either handle is empty or this body is no CDictEntry;
    // otherwise CDictEntry::IsSameAs of the two bodies.
    bool IsSameEntry(const CEntryRef& other) const;
};
