/*
 * Holds, for each language, a table of characters and their accented forms, through which
 * NextAccentForm steps one form at a time. A table is a row of groups, and each group begins and
 * ends with the same plain character. A search finds the first occurrence, so stepping from the
 * last form gives the plain character, and stepping from that starts the group again.
 * AccentTableFor picks the table for a language; only the order of the vowels differs between
 * them.
 */
#include "converse/accent_table.h"

#include <string>

namespace {

// The groups that follow the vowels in every table: c, C, n, N, s, the
// question and exclamation marks, the currencies, the single and the
// double quotation marks. (Literals are split where a letter follows a
// hexadecimal escape.)
constexpr const char* kCommonGroups = "c\xE7"
                                      "c"
                                      "C\xC7"
                                      "C"
                                      "n\xF1n"
                                      "N\xD1N"
                                      "s\xDFs"
                                      "?\xBF?"
                                      "!\xA1!"
                                      "$\xA3\x83\xA5$"
                                      "'\x91`'"
                                      "\"\x93\x94\xAB\xBB\x84\"";

// The order within a group is the order of the steps. From "a" the first step gives \xE4 here,
// \xE1 in the Spanish table and \xE0 in the French one. A character may stand in one group only,
// or the search would jump to the earlier group.
constexpr const char* kGermanVowels = "a\xE4\xE1\xE0\xE2\xE3\xE6\xE5"
                                      "a"
                                      "e\xE8\xE9\xEA\xEB"
                                      "e"
                                      "i\xEC\xED\xEE\xEFi"
                                      "o\xF6\xF2\xF3\x9C\xF4\xF5\xF8o"
                                      "u\xFC\xF9\xFA\xFBu"
                                      "A\xC4\xC0\xC1\xC2\xC3\xC6\xC5"
                                      "A"
                                      "E\xCB\xC8\xC9\xCA"
                                      "E"
                                      "I\xCC\xCD\xCE\xCFI"
                                      "O\xD6\xD2\xD3\xD4\x8C\xD5\xD8O"
                                      "U\xDC\xD9\xDA\xDBU";

// The acute form comes first in each vowel group, so "o" steps to \xF3 and then to \xF2.
constexpr const char* kSpanishVowels = "a\xE1\xE0\xE2\xE3\xE4\xE6\xE5"
                                       "a"
                                       "e\xE9\xE8\xEA\xEB"
                                       "e"
                                       "i\xED\xEC\xEE\xEFi"
                                       "o\xF3\xF2\xF4\x9C\xF5\xF6\xF8o"
                                       "u\xFA\xF9\xFB\xFCu"
                                       "A\xC1\xC0\xC2\xC3\xC4\xC6\xC5"
                                       "A"
                                       "E\xC9\xC8\xCA\xCB"
                                       "E"
                                       "I\xCD\xCC\xCE\xCFI"
                                       "O\xD3\xD2\xD4\x8C\xD5\xD6\xD8O"
                                       "U\xDA\xD9\xDB\xDCU";

// The grave form comes first in each vowel group, so "e" steps to \xE8 and then to \xE9.
constexpr const char* kFrenchVowels = "a\xE0\xE1\xE2\xE3\xE4\xE6\xE5"
                                      "a"
                                      "e\xE8\xE9\xEA\xEB"
                                      "e"
                                      "i\xEC\xED\xEE\xEFi"
                                      "o\xF2\xF3\xF4\x9C\xF5\xF6\xF8o"
                                      "u\xF9\xFA\xFB\xFCu"
                                      "A\xC0\xC1\xC2\xC3\xC4\xC6\xC5"
                                      "A"
                                      "E\xC8\xC9\xCA\xCB"
                                      "E"
                                      "I\xCC\xCD\xCE\xCFI"
                                      "O\xD2\xD3\xD4\x8C\xD5\xD6\xD8O"
                                      "U\xD9\xDA\xDB\xDCU";

} // namespace

// The vowels and the common groups are joined once, on the first call. The string is static and is
// not changed afterwards, so the returned view stays valid after the function returns; a view of a
// local string would dangle.
std::string_view GermanAccentTable() {
    static const std::string table = std::string(kGermanVowels) + kCommonGroups;
    return table;
}

std::string_view SpanishAccentTable() {
    static const std::string table = std::string(kSpanishVowels) + kCommonGroups;
    return table;
}

std::string_view FrenchAccentTable() {
    static const std::string table = std::string(kFrenchVowels) + kCommonGroups;
    return table;
}

std::string_view AccentTableFor(std::int32_t language) {
    // The low ten bits hold the primary language, so sublanguages share a table: 0x0C07 & 0x3FF is
    // 7 and gets the German one. Language 16 shares the French table, and any language without a
    // case, such as 9, gets the Spanish one.
    switch (language & 0x3FF) {
    case 7:
        return GermanAccentTable();
    case 12:
    case 16:
        return FrenchAccentTable();
    default:
        return SpanishAccentTable();
    }
}

// With the German table "c" gives \xE7, and \xE7 gives "c" again. The closing "c" is followed by
// "C", but the search stops at the first "c" and so does not cross into the next group.
char NextAccentForm(std::string_view table, char character) {
    const std::size_t at = table.find(character);
    // A character the table lacks comes back unchanged, and so does one found only at the very
    // end, where there is no next character to read.
    return at == std::string_view::npos || at + 1 >= table.size() ? character : table[at + 1];
}
