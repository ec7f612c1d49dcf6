#pragma once

#include <cstdint>
#include <string>

#include "dicttools/foreign_source_entry.h"

// The bracketed attributes of a source sense's text.
//
// From a "[" at position i: the text from i + 2 on (the character right
// after "[" carries nothing) is a "+"-separated list of attribute names,
// optionally followed by "=" and an "="-separated list: for a verb (part of
// speech 3) the names of separable prefixes (SeparablePrefixTable), each
// setting its index in `german`; for a noun (1) decimal plural classes
// (optional sign, digits), each from 1 to 127 setting its member; other
// numbers are ignored. Every attribute name that equals the name of a row
// of ForeignAttributeTable for `partOfSpeech` (any row when it is 0; rows
// 1 to 96 in order, the first match) adds that row's bit to `mask`.
// Then `text` keeps what precedes the "[", followed, when the bracket held
// double-quoted pieces (the text between the first and second quote, the
// third and fourth, ...), by "[" + the pieces joined by ";" + "]", unless
// that list is empty or a single empty piece. Without "[" the text stays
// as it is, and `mask` and `german` are empty.
void ParseSenseText(std::uint8_t partOfSpeech, std::string& text, std::uint32_t& mask,
                    GermanSet& german);

// Appends to `text` "+" and the name of every row of ForeignAttributeTable
// (in table order, from row 0) for `partOfSpeech` whose bit is in `mask`.
// Then, for a noun with a non-empty `german`, "+GerNounPl=" and its lowest
// member in decimal; for a verb, "+GerSepVerb=" and the non-empty names of
// the separable prefixes in `german`, joined by ","; nothing for a verb
// when no member has a name.
void BuildAttributeText(std::uint8_t partOfSpeech, std::uint32_t mask, const GermanSet& german,
                        std::string& text);
