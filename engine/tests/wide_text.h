#pragma once

#include <string>

#include "core/wide_string.h"

// The characters of `text` cut to 8 bits, for comparing with literals.
inline std::string Narrow(const CWideString& text) {
    std::string narrow;
    for (std::size_t i = 0; i < text.GetLength(); ++i) {
        narrow += static_cast<char>(text.GetData()[i]);
    }
    return narrow;
}
