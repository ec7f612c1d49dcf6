/*
 * Recognises menu items by words, whatever their case, accents and mnemonic markers. The item's
 * text is normalised byte by byte through a table built at compile time and then searched for each
 * word of the chosen list. The words are compared as they stand, so they must already be in the
 * table's output form.
 */
#include "office/hoverly/menu_vocabulary.h"

#include <array>
#include <span>

namespace hoverly {
namespace {

// Fills the table in layers, later ones overwriting earlier ones: each byte as itself, then a to z
// as capitals, then the accented ranges. So 0xE4 starts as 0xE4 and ends as 'A'.
constexpr std::array<unsigned char, 256> MakeNormalizationTable() {
    std::array<unsigned char, 256> table{};
    // The counter is an int because an unsigned char could not reach 256 and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<unsigned char>(byte);
    for (int byte = 'a'; byte <= 'z'; ++byte)
        table[byte] = static_cast<unsigned char>(byte - 'a' + 'A');
    struct Range {
        // Both ends are inclusive; a single byte such as 0xC7 has `first` equal to `last`.
        int first;
        int last;
        char letter;
    };
    // The accented letters of Windows-1252, upper and lower case.
    constexpr Range kRanges[] = {
        {0xC0, 0xC6, 'A'}, {0xE0, 0xE6, 'A'}, {0xC7, 0xC7, 'C'}, {0xE7, 0xE7, 'C'},
        {0xC8, 0xCB, 'E'}, {0xE8, 0xEB, 'E'}, {0xCC, 0xCF, 'I'}, {0xEC, 0xEF, 'I'},
        {0xD0, 0xD0, 'D'}, {0xF0, 0xF0, 'D'}, {0xD1, 0xD1, 'N'}, {0xF1, 0xF1, 'N'},
        {0xD2, 0xD6, 'O'}, {0xF2, 0xF6, 'O'}, {0xD8, 0xD8, 'O'}, {0xF8, 0xF8, 'O'},
        {0xD7, 0xD7, 'X'}, {0xF7, 0xF7, 'X'}, {0xD9, 0xDC, 'U'}, {0xF9, 0xFC, 'U'},
        {0xDD, 0xDD, 'Y'}, {0xFD, 0xFD, 'Y'}, {0xFF, 0xFF, 'Y'}, {0xDE, 0xDE, 'P'},
        {0xFE, 0xFE, 'P'}, {0xDF, 0xDF, 'B'},
    };
    for (const Range& range : kRanges) {
        for (int byte = range.first; byte <= range.last; ++byte)
            table[byte] = static_cast<unsigned char>(range.letter);
    }
    return table;
}

constexpr std::array<unsigned char, 256> kNormalization = MakeNormalizationTable();

// Words added to these lists must be in capitals without accents: "EINFUGEN" meets a host's
// "Einfügen", whereas a word spelt with "Ü" could not match.
constexpr const char* kEditWords[] = {"EDIT",       "EDICION",  "EDITION",
                                      "BEARBEITEN", "MODIFICA", "EDITAR"};
constexpr const char* kCopyWords[] = {"COPY", "COPIAR", "COPIER", "KOPIEREN", "COPIA"};
constexpr const char* kSelectAllWords[] = {
    "SELECT ALL",      "SELECCIONAR TODO", "SELECCIONAR TUDO", "SELECTIONNER TOUT",
    "ALLES AUSWAHLEN", "ALLES MARKIEREN",  "SELEZIONA TUTTO",  "SELECIONAR TUDO"};
constexpr const char* kSelectSubmenuWords[] = {
    "SELECT", "SELECCIONAR", "SELECTIONNER", "AUSWAHLEN", "MARKIEREN", "SELEZIONA", "SELECIONAR"};
// Short words match widely, "ALL" also inside "ALLES" or "INSTALL", so this list suits only the
// items of a Select submenu.
constexpr const char* kAllWords[] = {"ALL", "TODO", "TOUT", "ALLES", "TUTTO", "TUDO", "ALLE"};
constexpr const char* kPasteWords[] = {"PASTE", "PEGAR", "COLLER", "EINFUGEN", "INCOLLA", "COLAR"};

std::span<const char* const> Words(MenuWordList list) {
    switch (list) {
    case MenuWordList::kEdit:
        return kEditWords;
    case MenuWordList::kCopy:
        return kCopyWords;
    case MenuWordList::kSelectAll:
        return kSelectAllWords;
    case MenuWordList::kSelectSubmenu:
        return kSelectSubmenuWords;
    case MenuWordList::kAll:
        return kAllWords;
    case MenuWordList::kPaste:
        return kPasteWords;
    }
    // Reached only by a value outside the enumeration; the empty list then matches nothing.
    return {};
}

} // namespace

unsigned char NormalizedMenuByte(unsigned char byte) {
    return kNormalization[byte];
}

bool MenuTextMatches(std::string& text, MenuWordList list) {
    std::string normalized;
    normalized.reserve(text.size());
    // A lone '&' at the very end is dropped: the extra step reaches the size and the loop stops
    // before appending anything past the text.
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The mnemonic marker goes; the letter it marks is normalised like
        // every other, so that "Ausw&ählen" reads "AUSWAHLEN" ("&&" leaves
        // one '&').
        if (text[at] == '&' && ++at == text.size())
            break;
        normalized += static_cast<char>(NormalizedMenuByte(static_cast<unsigned char>(text[at])));
    }
    // Written back whether or not a word is found, so a caller that still needs the original must
    // pass a copy.
    text = std::move(normalized);
    for (const char* word : Words(list)) {
        // The word may stand anywhere, which lets "COPY" match "COPY\tCTRL+C" with its shortcut.
        if (text.find(word) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace hoverly
