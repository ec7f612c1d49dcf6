#pragma once

#include <cstdint>

#include "core/wide_string.h"
#include "engine/tests/wide_text.h"
#include "engine/translation_engine.h"

// An engine whose one abbreviation is "Dr.".
class AbbreviationEngine : public CTranslationEngine {
public:
    std::int32_t IsAbbr(std::int32_t, const CWideString& text) override {
        return Narrow(text) == "Dr." ? 1 : 0;
    }
};
