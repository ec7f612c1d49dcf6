#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "documents/mdf_stream.h"

// The characters of a text as an MDF stream, so that MDF held in memory
// (a project file's document header) goes through the same reader as a
// file.
class CStringReadStream : public CMdfStream {
public:
    // A copy of `text`, read from its first character.
    explicit CStringReadStream(const CDynString& text) : text_(text) {}

    // The next character, 0 to 255; -1 past the end.
    int Next() override;
    void Rewind() override;
    // Steps back `count` characters, never before the start.
    void Back(std::int32_t count) override;
    // The last character as a one-character text; empty after the end.
    CDynString GetText() override;

private:
    CDynString text_;
    std::uint32_t position_ = 0;
    int last_ = -1;
};
