#pragma once

#include <cstddef>
#include <string>

// How often `piece` stands in `text`, the places not overlapping: what the
// RTF filter's tests count in the MDF and RTF they make.
inline std::size_t CountOf(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}
