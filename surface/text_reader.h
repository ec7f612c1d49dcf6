#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// Reads a tokenizer's text one character at a time, moving the tokenizer's
// read position. The text is taken once, when the reader is made: a scanner
// makes one per call, so a change to the text between calls is seen.
class CTextReader {
public:
    CTextReader(const CDynString* text, std::uint32_t& position)
        : chars_(text != nullptr ? text->GetStr() : ""),
          length_(text != nullptr ? text->GetLength() : 0), position_(position) {}

    // The character at the position, which then advances. At the end the
    // byte 0: the first such read moves the position to length + 1, later
    // ones leave it there.
    char Read() {
        if (position_ < length_) {
            return chars_[position_++];
        }
        if (position_ == length_) {
            ++position_;
        }
        return 0;
    }

    // The character that the three characters after a backslash stand for:
    // (d1 - 48) * 100 + (d2 - 48) * 10 + (d3 - 48) modulo 256, whatever the
    // three are; one missing at the end counts as 0.
    char ReadEscape() {
        int value = (Read() - '0') * 100;
        value += (Read() - '0') * 10;
        value += Read() - '0';
        return static_cast<char>(static_cast<unsigned char>(value));
    }

    // Moves back one character, never before position 1.
    void StepBack() {
        if (position_ > 1) {
            --position_;
        }
    }

private:
    const char* chars_;
    std::uint32_t length_;
    std::uint32_t& position_;
};
