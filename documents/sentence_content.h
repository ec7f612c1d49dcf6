#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"

// The parts of a sentence text: the codes and blanks that lead it, its
// content, and the codes and blanks that trail it.

// Narrows the range [`start`, `end`) of `text` to its content: the start
// moves forward over blanks, tabs and codes; the end (clamped to the text)
// moves back over blanks, tabs and whole codes. When nothing is left (the
// end falls before the start) both become 0.
void TrimToContent(const CDynString& text, std::uint32_t& start, std::uint32_t& end);

// Where a text of nothing but blanks, tabs and codes goes.
enum class CodesOnlyText {
    kTrail, // the workbench's documents: the whole text trails
    kLead,  // document translation: the whole text leads
};

// Splits `text` into `lead`, content and `trail` (TrimToContent over the
// whole text); `text` keeps the content.
void SplitContent(CDynString& text, CDynString& lead, CDynString& trail, CodesOnlyText codesOnly);

// Sorts the codes of `text` (everything from a '<' to the next '>'; other
// characters are passed over): valid character codes (class 'c') are
// appended to `character`, the text of every other code, and of any piece
// that does not read as a code, to `other`.
void SplitCharacterCodes(const CDynString& text, CMdfCodeList& character, CDynString& other);

// True when a character code sets its attribute to the state a text has
// without it: a switch ("ca1", "cb1", ...) whose flag argument is 0, no
// vertical shift ("ci1" 0), no underline ("ck1" 0), the default colours
// ("cj1" other than 99), no link ("cH1" 0) and a tag's closing ("cL1" with
// a second argument 0). A font ("cg1") and the codes without arguments are
// never off.
bool IsCharacterCodeOff(const CMdfCode& code);

// Which character codes count as formats when codes are split.
enum class CharacterCodes {
    kAny,          // every code of class 'c'
    kStateOneOnly, // 'c' codes of state digit 1; others, such as a link's
                   // marks, belong with the text's structure
};

// SplitCharacterCodes with the codes that `which` names as the character
// codes; every other piece's text, as it stands, goes to `other`.
void SplitCharacterCodes(const CDynString& text, CharacterCodes which, CMdfCodeList& character,
                         CDynString& other);
