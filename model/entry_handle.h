#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_values.h"
#include "model/dict_entry_ref.h"
#include "model/feature_bits.h"

// The handle through which dictionary records become entries: its default
// body is a CDictEntryEx, whose code characters, numbers and text the
// dictionaries set after making the entry.
class CEntryHandle : public CDictEntryRef {
public:
    // Empty, status 0.
    CEntryHandle() = default;
    // A new CDictEntryEx made from the fields (surface and root text both
    // `text`, language 999, member index -1, codes ' ', numbers 0, text
    // empty). When the heap refuses, the handle is empty with status 0.
    CEntryHandle(const CDynString& text, std::uint8_t partOfSpeech, std::uint8_t tag,
                 const CAttrValues& attributes, const CFeatureBits& features,
                 const CDynString& altText, const CDynString& formText, const CDynString& noteText);
    // Shares the other's body and takes its status.
    CEntryHandle(const CEntryHandle& other) = default;
    CEntryHandle& operator=(const CEntryHandle& other) = default;

    // A new CDictEntryEx.
    void CreateBody() override;
};
