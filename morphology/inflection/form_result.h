#pragma once

#include <cstdint>

#include "model/analyzed_word_ref.h"

// The word that form analysis fills: a handle over a new analysed word of
// the two language codes (a dictionary's language and its second value).
// When the heap refuses the body, the handle is empty.
class CFormResult : public CAnalyzedWordRef {
public:
    CFormResult(std::int32_t language, std::int32_t secondLanguage);
};
