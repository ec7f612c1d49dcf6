#pragma once

#include <cstdint>

#include "core/byte_vector.h"
#include "core/dyn_string.h"

// Reads the features of a number token of `language` (1000 to 1005) into the
// byte cells of three attribute vectors (cell i is byte i of each set): the
// noun, verb and number feature vectors of the number node, in that order.
// Values are only ever ORed into cells.
//
// `text` is the token; it loses an ordinal suffix that follows a digit
// (English "21st" becomes "21", French "1er" becomes "1", Portuguese "1º"
// becomes "1"), and then `ordinal` is set to 1. A Portuguese time written
// with 'h' or 'H' between digits becomes the colon form ("10h30" becomes
// "10:30", "9h" becomes "9:00"), and then `hour` is set to 1. The flags are
// only ever set: the caller clears them first. A suffix that follows no digit
// ("st" alone) ends the reading at once, the text and flags unchanged.
//
// Cell values, by language, for the noun (N), verb (V) and number (M)
// vectors:
//
//   text "1"     V1 |= 4, then English N1, M1 |= 1; Spanish, French,
//                Italian, Portuguese N1, M1 |= 3; German N1-N3, M1-M3 |= 15
//   other texts  V1 |= 32, then
//     English     N1, M1 |= 2 and the suffixes "st", "nd", "rd", "th"
//     Spanish,
//     Italian     N1, M1 |= 12
//     German      N4, M4 |= 15
//     French      the first suffix the text ends in: "er" N1, M1 |= 1;
//                 "ère" or "ème" |= 2; "e" |= 3; none of them |= 12
//     Portuguese  "º" N1, M1 |= 1; "ª" |= 2; neither: |= 12 and the time
//                 form
//
// Any other language code changes nothing but V1.
void AnalyzeNumberToken(CByteVector& noun, CByteVector& verb, CByteVector& number, CDynString& text,
                        std::int32_t language, std::uint8_t& ordinal, std::uint8_t& hour);
