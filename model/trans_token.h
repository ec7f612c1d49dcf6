#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// What a translation choice is rebuilt from when a word becomes a literal
// candidate (CTransChoiceRef::Reset): the word as written, the part of
// speech and flag its literal entries get, the translation text (empty for
// the same text) and the languages of the two sides.
struct CTransToken {
    CDynString surface;
    std::uint8_t part_of_speech = 0;
    // Non-zero marks a noun literal as a proper name (CTransEntry::MakeLiteral).
    std::int32_t flag = 0;
    CDynString translation;
    std::int32_t source_language = 0;
    std::int32_t target_language = 0;
};
