#pragma once

#include <string>

#include "core/dyn_string.h"
#include "documents/mdf_text.h"
#include "documents/string_read_stream.h"

// The bytes of `text`, zero bytes included, as engine text: what a
// CStringReadStream reads as a file reader reads a file.
inline CDynString StreamText(const std::string& text) {
    CDynString bytes;
    for (const char c : text) {
        AppendByte(bytes, c);
    }
    return bytes;
}
