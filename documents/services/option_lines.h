#pragma once

#include "core/dyn_string.h"

// The lines of option blocks and of the settings file.
//
// A line is scrambled by complementing each character (ComplementChars);
// the line end stays plain. Three characters would become a line end or
// the zero byte, which the text reader takes for one, and would split or
// cut the line: before scrambling, EscapeLineBytes writes them, and the
// escape character itself, as the escape character 0x7F and two
// hexadecimal digits. UnescapeLineBytes undoes that after unscrambling; a
// line without the escape character, as older writers made them, reads as
// it stands.

// Replaces every character of `line` by its bitwise complement.
void ComplementChars(CDynString& line);

// 0xF2, 0xF5, 0xFF and 0x7F as 0x7F and two upper-case hexadecimal digits.
CDynString EscapeLineBytes(const CDynString& line);
// Every 0x7F followed by two hexadecimal digits back to its character;
// any other 0x7F stays.
CDynString UnescapeLineBytes(const CDynString& line);

// The line as it is written: escaped, then complemented.
CDynString ScrambledLine(const CDynString& line);

// Removes blanks and tabs at both ends.
void StripBlanks(CDynString& text);
