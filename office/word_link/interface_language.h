#pragma once

#include <cstdint>
#include <string_view>

namespace word {

// What a word processor's name of its interface language (Windows-1252)
// tells: the string block of the add-in's texts in that language, -1 for a
// language it has no texts for, 2000 (English) for a name it does not know.
struct InterfaceLanguage {
    std::int16_t block = 2000;
    bool known = false; // the name is one the table holds with a block
};

InterfaceLanguage LanguageOfInterfaceName(std::string_view name);

} // namespace word
