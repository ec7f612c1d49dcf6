#pragma once

#include <string>

// The words by which the floating utility recognises a host's Edit menu and
// its Copy, Select All and Paste items in any of the six interface
// languages.

namespace hoverly {

enum class MenuWordList { kEdit, kCopy, kSelectAll, kSelectSubmenu, kAll, kPaste };

// The upper-case letter without accent of a Windows-1252 byte (a to z give
// A to Z, "à" to "å" give A, "ß" gives B, "þ" gives P, ...); every other
// byte gives itself.
unsigned char NormalizedMenuByte(unsigned char byte);

// MenuTextMatches: rewrites `text` in place (each '&' dropped, so "&&"
// leaves one '&'; every other byte normalised, the marked letter too) and
// answers whether any word of the list occurs anywhere in it.
bool MenuTextMatches(std::string& text, MenuWordList list);

} // namespace hoverly
