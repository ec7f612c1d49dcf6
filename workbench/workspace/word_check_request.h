#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "documents/text_range.h"
#include "model/string_array.h"

// What the word explorer and a text pane exchange at each step of a word
// check: the options, the unknown word found, its replacement, the list of
// words to pass over (not owned), the outcome and a word the explorer
// keeps.
struct WordCheckRequest {
    // The outcome of a step.
    static constexpr std::int16_t kFound = 0;
    // The check went past the place it started from.
    static constexpr std::int16_t kPassedStart = 1;
    static constexpr std::int16_t kPassComplete = 2;

    bool ignore_capitals = false;
    bool ignore_digits = false;
    CDynString word;
    CDynString replacement;
    CStringArray* ignore_list = nullptr;
    std::int16_t status = kFound;
    std::int16_t reserved = 0;
};

// A pane's side of a word check: the request last taken over and the pass
// through the text, from the start range (the selection it began with) to
// the cursor range (the word last looked at).
struct WordCheckState {
    WordCheckRequest request;
    CTextRange start;
    CTextRange cursor;
    bool wrapped = false;
    bool stop_at_selection_end = false;
    bool just_wrapped = false;
    bool new_pass = false;
};
