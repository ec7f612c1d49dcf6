/*
 * Turns a menu shortcut such as "Shift+Del" into the words of one language. The text is cut at
 * each '+', a piece found in the program's name list is replaced by the word at the same position
 * in the language's row, and the pieces are joined with '+' again. A piece that is not in the
 * list, such as "F5" or "D", passes through.
 */
#include "platform/ui/menu_keys.h"

#include <array>
#include <cstddef>

namespace svl {
namespace {

// The names the program writes, in this order in each language's row.
constexpr std::array<const char*, 8> kProgramNames = {"Ctrl", "Shift", "Alt",  "Del",
                                                      "Up",   "Down",  "Left", "Right"};

// Position i means the same key here as in kProgramNames, so a key added there needs its word at
// that position in each row; a row left short would end in null pointers.
struct KeyNames {
    const char* language;
    std::array<const char*, kProgramNames.size()> names;
};

// Windows-1252, as the layer's text is.
constexpr KeyNames kKeyNames[] = {
    {"es", {"Ctrl", "May\xFAs", "Alt", "Supr", "Arriba", "Abajo", "Izquierda", "Derecha"}},
    {"fr", {"Ctrl", "Maj", "Alt", "Suppr", "Haut", "Bas", "Gauche", "Droite"}},
    {"de",
     {"Strg", "Umschalt", "Alt", "Entf", "Nach-oben", "Nach-unten", "Nach-links", "Nach-rechts"}},
    {"it", {"Ctrl", "Maiusc", "Alt", "Canc", "Su", "Gi\xF9", "Sinistra", "Destra"}},
    {"pt", {"Ctrl", "Shift", "Alt", "Del", "Para cima", "Para baixo", "Esquerda", "Direita"}},
};

// The match is exact and case-sensitive: "es" finds a row, "ES" does not.
const KeyNames* NamesOf(const std::string& language) {
    for (const KeyNames& names : kKeyNames) {
        if (language == names.language)
            return &names;
    }
    return nullptr;
}

std::string NameOf(const std::string& name, const KeyNames* names) {
    if (names == nullptr)
        return name;
    for (std::size_t i = 0; i < kProgramNames.size(); ++i) {
        if (name == kProgramNames[i])
            return names->names[i];
    }
    return name;
}

} // namespace

String ShownMenuKeys(const std::string& keys, const std::string& language) {
    const KeyNames* names = NamesOf(language);
    std::string shown;
    std::size_t start = 0;
    // With "Shift+Del" and "de", '+' is found at 5, "Shift" gives "Umschalt+", and start moves to
    // 6, where no further '+' is found.
    for (std::size_t end = keys.find('+'); end != std::string::npos;
         start = end + 1, end = keys.find('+', start))
        shown += NameOf(keys.substr(start, end - start), names) + '+';
    // The piece after the last '+', or the whole text when there is none; here "Del" gives "Entf".
    return String(shown + NameOf(keys.substr(start), names));
}

} // namespace svl
