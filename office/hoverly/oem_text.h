#pragma once

#include <string>

namespace hoverly {

// LooksLikeOemText: counts the bytes typical of DOS code pages (0x81 to
// 0x8D, 0x93 to 0x98, 0xA0 to 0xA8) as d and those typical of Windows-1252
// accented letters (0xE0 to 0xEF, 0xF1 to 0xF6, 0xF9 to 0xFD, 0xBF) as w;
// DOS text when d > w for d below 28, else when d / 28 > w / 30.
bool LooksLikeOemText(const std::string& text);

// The text as the result dialog shows it: DOS text (CP850) read into
// Windows-1252 through the core's OEM table, other text as it stands.
std::string DisplayText(const std::string& text);

} // namespace hoverly
