#pragma once

#include <string>

// True when the braces of `rtf` that open and close groups balance and none
// closes a group that was not open; a brace after a backslash is text.
inline bool RtfBracesBalance(const std::string& rtf) {
    long depth = 0;
    for (std::size_t k = 0; k < rtf.size(); ++k) {
        if (rtf[k] == '\\') {
            ++k;
        } else if (rtf[k] == '{') {
            ++depth;
        } else if (rtf[k] == '}' && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}
