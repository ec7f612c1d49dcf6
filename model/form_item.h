#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/tagged_text_list.h"

// One item of a form list as the form index stores it: a form text with its
// number and two flag bytes. The text is shared, not copied.
struct CFormItem : CTaggedText {
    CFormItem(std::int32_t itemNumber, std::uint8_t itemFlag1, std::uint8_t itemFlag2,
              const CDynString& formText)
        : CTaggedText{itemNumber, itemFlag1, itemFlag2, formText} {}
};
