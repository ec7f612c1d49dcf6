#pragma once

#include <string>

// UTF-8 of the bus and the UTF-16 of the layer's callers. The bus delivers
// only valid UTF-8; an unpaired surrogate on the way out becomes U+FFFD.
std::u16string Utf16FromUtf8(const std::string& text);
std::string Utf8FromUtf16(const std::u16string& text);
