#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts the HTML writer makes.

// MDF text as HTML: every escape of '\' (documents/mdf_text.h) becomes the
// backslash, those of '<' and '>' become "&lt;" and "&gt;", and any other
// escape the byte it stands for.
void UnescapeMdfText(std::string& text);

// Text of the engine (Windows-1252) for an HTML file that is pure ASCII:
// every byte from 0x80 on becomes the numeric character reference of its
// Unicode value ("&#8364;" for 0x80, "&#233;" for 0xE9); the other bytes
// stay.
std::string EscapeHtmlText(std::string_view text);

// The numeric character reference of a character: "&#8594;".
std::string NumericReference(std::uint32_t code_point);

// The tag of a character code of the tag table (filters/html/html_tag_table.h):
// "<B>" for 1 opening, "</B>" closing; empty for 0 and for a code no row has.
std::string MakeTagText(int character_code, bool opening);
