#pragma once

#include <cstdint>

// The tokenizers' classes of the 256 Windows-1252 byte values. The table is
// constant; no code changes it. Classes 9, 11 and 13 are given to no byte.
enum CharClass : std::uint8_t {
    kClassLetter = 1,     // letters, '+', '_' and the signs counted as letters
    kClassDigit = 2,      // '0' to '9'
    kClassPunct = 3,      // punctuation, quotation marks, dashes, currency
    kClassControl = 4,    // control bytes except tab and the end byte
    kClassEnd = 5,        // the byte 0, which ends a text
    kClassTagOpener = 6,  // '<'
    kClassBlank = 7,      // ' '
    kClassTab = 8,        // the tab
    kClassHyphen = 10,    // '-'
    kClassTagCloser = 12, // '>'
    // The carriage return, in the line scanner only (elsewhere it is a
    // control byte).
    kClassLineEnd = 14,
};

// The class of `c` from the constant table:
//
//   letter       0x2B, 0x41-0x5A, 0x5F, 0x61-0x7A, 0x80, 0x81, 0x83,
//                0x86-0x90, 0x95, 0x98-0xA0, 0xA4, 0xA6-0xAA, 0xAC-0xBA,
//                0xBC-0xBE, 0xC0-0xFF
//   digit        0x30-0x39
//   punctuation  0x21-0x2A, 0x2C, 0x2E, 0x2F, 0x3A, 0x3B, 0x3D, 0x3F, 0x40,
//                0x5B-0x5E, 0x60, 0x7B-0x7F, 0x82, 0x84, 0x85, 0x91-0x94,
//                0x96, 0x97, 0xA1-0xA3, 0xA5, 0xAB, 0xBB, 0xBF
//   control      0x01-0x08, 0x0A-0x1F
//   end 0x00, tag opener 0x3C, blank 0x20, tab 0x09, hyphen 0x2D,
//   tag closer 0x3E
CharClass CharClassOf(unsigned char c);

inline CharClass CharClassOf(char c) {
    return CharClassOf(static_cast<unsigned char>(c));
}
