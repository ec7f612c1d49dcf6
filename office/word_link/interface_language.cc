/*
 * Maps the name the host gives its interface language to a string block by a linear search of a
 * fixed table.
 */
#include "office/word_link/interface_language.h"

#include <array>

namespace word {

namespace {

struct LanguageRow {
    const char* name;
    std::int16_t block;
};

// Searched in this order; the names are Windows-1252.
constexpr std::array<LanguageRow, 19> kLanguages = {{
    {"Portugu\xeas (BR)", 8000},
    {"Catal\xe0", -1},
    {"Dansk", -1},
    {"Nederlands", -1},
    {"Nederlands (voorkeur)", -1},
    {"English (AUS)", 2000},
    {"English (UK)", 2000},
    {"English (US)", 2000},
    {"Suomi", -1},
    {"Fran\xe7"
     "ais",
     4000},
    {"Canadien Fran\xe7"
     "ais",
     4000},
    {"Deutsch", 7000},
    {"Italiano", 6000},
    {"Norsk Bokm\xe5l", -1},
    {"Norsk Nynorsk", -1},
    {"Portugu\xeas (POR)", 8000},
    {"Espa\xf1ol", 3000},
    {"Svenska", -1},
    {"Deutsch (Schweiz)", 7000},
}};

} // namespace

// The whole name must match byte for byte, case included. A listed language without texts gives
// block -1 and an unlisted name gives 2000, both with `known` false, so callers need the block to
// tell them apart.
InterfaceLanguage LanguageOfInterfaceName(std::string_view name) {
    for (const LanguageRow& row : kLanguages) {
        if (name == row.name) {
            return InterfaceLanguage{row.block, row.block != -1};
        }
    }
    return InterfaceLanguage{};
}

} // namespace word
