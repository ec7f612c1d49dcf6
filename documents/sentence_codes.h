#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// Walks over the inline codes of a sentence text (documents/README.md):
// the steps the editing operations of a project document take past codes,
// and the codes they keep when text is removed.

// The length of a paragraph code "<pa1n" + four digits + ">", which begins
// every sentence that begins a paragraph.
constexpr std::uint32_t kParagraphCodeLength = 10;

// True when `text` begins with a paragraph code ("<pa").
bool IsParagraphStart(const CDynString& text);

// The sentence marks: '.', ':', ';', '¡', '!' and '?'.
bool IsSentenceMark(char c);

// Forward: while a code opens at `offset`, moves behind its '>' (a '<'
// that no '>' closes is text); answers whether the offset reached the end
// of the text. Backward: while a code closes just before `offset`, moves
// before its '<'; answers whether only codes lie before the offset (it
// reached 0). The offset is first clamped to the text. Offsets are
// boundaries between characters both ways: backward from 8 in "x<ca1l1>"
// the offset stops at 1, before the '<', and the character the codes
// follow is at offset - 1 (Backspace deletes it so), not at the offset.
bool SkipCodes(const CDynString& text, std::uint32_t& offset, bool forward);
// SkipCodes over the codes of one class letter (the character after '<')
// only.
bool SkipCodesOfClass(const CDynString& text, std::uint32_t& offset, char class_letter,
                      bool forward);

// Appends to `out` every whole code in [`from`, `to`) of `text` whose class
// is 'c', and every piece from '<' to '>' that does not read as a code;
// paragraph, document, style and extended codes are dropped, and so is the
// text between codes.
void CollectCharacterCodes(const CDynString& text, std::uint32_t from, std::uint32_t to,
                           CDynString& out);

// Appends [`from`, `to`) of `text` to `out` without its codes, a paragraph
// code becoming a carriage return and a line feed; stops once `out` holds
// more than 31,999 characters.
void StripCodes(const CDynString& text, std::uint32_t from, std::uint32_t to, CDynString& out);
// The same over the whole text, in place.
void StripCodes(CDynString& text);

// The word that ends at `last` (its period, usually): from the character
// after the nearest blank or '>' before it, or from offset 0, to `last`
// included.
CDynString WordEndingAt(const CDynString& text, std::uint32_t last);
