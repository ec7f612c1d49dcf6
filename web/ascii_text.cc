/*
 * Trims, compares and converts byte strings without consulting the locale.
 */
#include "web/ascii_text.h"

#include <algorithm>

namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool IsAsciiBlank(char c) {
    // Uncast, letters above 127 would be negative where char is signed, and pass as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

std::string TrimBlanks(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsAsciiBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsAsciiBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The size test keeps std::equal from reading past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

std::string StdText(const CDynString& text) {
    // Copying by length keeps zero bytes inside the text.
    return std::string(text.GetStr(), text.GetLength());
}
