#pragma once

#include <string>

#include "platform/ui/ui_string.h"

namespace svl {

// The keys of a menu item as the menu shows them: `keys` written with the
// program's names ("Ctrl+D", "Shift+Ctrl+Up", "Del", "F5") in the key names
// of the interface language `language` ("es": "Ctrl+D", "Mayús+Ctrl+Arriba",
// "Supr"; "de": "Strg+D"). A name the language has no word of its own for
// stays as it is; any other language keeps the program's names.
String ShownMenuKeys(const std::string& keys, const std::string& language);

} // namespace svl
