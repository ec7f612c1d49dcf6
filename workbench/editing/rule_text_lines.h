#pragma once

#include <cstdint>
#include <string_view>

// The line arithmetic of the rule text: lines end in a line feed;
// positions count the text's characters from 0.

// The column of `position` in its line, from 0.
std::int32_t ColumnOf(std::string_view text, std::int32_t position);

// The blanks Tab inserts at `column`: up to the next multiple of 4, four
// at a multiple of 4.
std::int32_t TabBlanks(std::int32_t column);

// The indentation a new line takes when Enter is pressed at `position`:
// none at the start of a line; else the indentation of the line when a
// character other than a blank or control character stands before the
// position; else that of the nearest earlier line that has such a
// character, 0 when none has.
std::int32_t IndentationFor(std::string_view text, std::int32_t position);

// The position where line `line` (counted from 1) starts; -1 when the text
// has fewer lines.
std::int32_t LineStart(std::string_view text, std::int32_t line);
