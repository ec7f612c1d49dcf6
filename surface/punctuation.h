#pragma once

#include "core/dyn_string.h"

// The punctuation lists of the main token scanner. Every test compares
// exactly, case included.
//
//   compound   ":\" "..." ".." "``" 0x91 0x91 "--" "''" ":=" "==" "<=" ">="
//              "!=" "<>" ">>" "<<" "&&" "||" "==>"
//   closing    ")" '"' "]" "}" "'" "`" "." "!" "?" 0x92 "''" 0x92 0x92
//   word break "--" ">>" "<<" ".." "..."
//   opening    the characters '"' "'" "(" "[" "{" "<" 0xBF 0xA1 0x84 0x8B
//              0x91 0x93 0xB8 0xAB, and the texts "--" ">>" "<<" "``"
//              0x91 0x91

// True when `text` equals a compound punctuation entry.
bool IsCompoundPunct(const CDynString& text);
// True when some compound punctuation entry begins with `text` (the empty
// text included).
bool IsCompoundPunctPrefix(const CDynString& text);
// True when `text` equals a closing punctuation entry.
bool IsClosingPunct(const CDynString& text);
// The same test for the one-character text `c`.
bool IsClosingPunct(char c);
// True for the one-character text "<" and for a longer text that equals a
// word-break entry.
bool IsWordBreakPunct(const CDynString& text);
// True for a one-character text whose character is in the opening set, and
// for a longer text that equals an entry of the opening list.
bool IsOpeningPunct(const CDynString& text);

// The same tests over `length` characters at `chars`, for the scanner, which
// asks them about parts of texts it is building.
bool IsCompoundPunct(const char* chars, std::uint32_t length);
bool IsCompoundPunctPrefix(const char* chars, std::uint32_t length);
bool IsWordBreakPunct(const char* chars, std::uint32_t length);
bool IsOpeningPunct(const char* chars, std::uint32_t length);
