#pragma once

#include <string_view>

// Blanks of the source dictionaries' lines: spaces and TABs.
inline bool IsForeignBlank(char c) {
    return c == ' ' || c == '\t';
}

// `text` without the blanks at its start and end.
inline std::string_view TrimForeignBlanks(std::string_view text) {
    while (!text.empty() && IsForeignBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsForeignBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}
