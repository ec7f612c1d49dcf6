#include "filters/html/html_entity_table.h"

#include "documents/mdf_text.h"

namespace {

// The names of 0xC0 to 0xFF; 0xD7 and 0xF7 have none.
constexpr std::array<std::string_view, 64> kLatinLetters = {
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig", "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",  "",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN", "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig", "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc", "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",  "",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn", "yuml",
};

constexpr std::array<HtmlEntityRow, 256> MakeEntityTable() {
    std::array<HtmlEntityRow, 256> table{};
    for (std::size_t k = 0; k < table.size(); ++k) {
        table[k].character = static_cast<unsigned char>(k);
    }
    table[0x22].name = "quot";
    table[0x26].name = "amp";
    table[0x3C].name = "lt";
    table[0x3E].name = "gt";
    table[0xA0].name = "nbsp";
    for (std::size_t k = 0; k < kLatinLetters.size(); ++k) {
        table[0xC0 + k].name = kLatinLetters[k];
    }
    return table;
}

constexpr std::array<HtmlEntityRow, 256> kEntityTable = MakeEntityTable();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

const std::array<HtmlEntityRow, 256>& HtmlEntityTable() {
    return kEntityTable;
}

bool IsEntityName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (const HtmlEntityRow& row : kEntityTable) {
        if (row.name == name) {
            return true;
        }
    }
    return false;
}

unsigned char DecodeEntity(std::string_view name) {
    if (name.starts_with('#')) {
        if (name.size() < 2 || name.size() > kLongestDecodedNumber) {
            return 0;
        }
        int value = 0;
        for (const char c : name.substr(1)) {
            if (!IsDigit(c)) {
                return 0;
            }
            value = value * 10 + (c - '0');
        }
        // A larger value names a character beyond the engine's text: the
        // reference stays as it is rather than standing for another byte.
        return value <= 0xFF ? static_cast<unsigned char>(value) : 0;
    }
    if (name.empty()) {
        return 0;
    }
    for (const HtmlEntityRow& row : kEntityTable) {
        if (row.name == name) {
            return row.character;
        }
    }
    return 0;
}

CDynString EntityToMdfText(std::string_view name) {
    const char character = static_cast<char>(DecodeEntity(name));
    if (character == 0) {
        return CDynString();
    }
    return EscapeMdfBytes(&character, 1);
}
