#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// One row of the entity table: a byte value of the engine's text
// (Windows-1252) and its entity name, empty for the bytes without one.
struct HtmlEntityRow {
    unsigned char character;
    std::string_view name;
};

// 256 rows, one per byte value; 67 of them named: quot, amp, lt, gt, nbsp
// and the Latin-1 letters 0xC0 to 0xFF but 0xD7 and 0xF7. Built at compile
// time and shared read-only.
const std::array<HtmlEntityRow, 256>& HtmlEntityTable();

// True when `name` is the name of a row, compared exactly (case included).
// The reader ends a reference as soon as its name is one of these, so that
// "&eacutex" is "éx" as it always was.
bool IsEntityName(std::string_view name);

// The character that a character reference names, without its '&' and
// ';', as a Unicode code point; 0 when it names none:
// - '#' and decimal digits, or "#x" or "#X" and hexadecimal digits: the
//   number when it is a Unicode scalar value. A number up to 255 stands for
//   the Windows-1252 byte of that value, as browsers read "&#150;";
// - a name of the table's rows, or one of the further names of HTML 4
//   ("copy", "mdash", "rarr", "alpha" ...), compared exactly: its
//   character.
std::uint32_t EntityCodePoint(std::string_view name);
