#pragma once

#include <cstdint>

#include "rulelang/program/rule_sem_value.h"

// The rule language's scanner: turns the source text (rulelang/compiler/
// rule_source.h) into the parser's tokens (rulelang/program/rule_tokens.h),
// one per call. Its state is process-wide: one compilation runs at a time.
//
// Lexical rules, the longest match winning and, between matches of one
// length, the earlier rule:
//   blanks, tabs, carriage returns     skipped
//   a line feed                        skipped, counted as a line
//   "//" up to and with a line feed    skipped, counted as a line
//   "/*"                               opens a block comment
//   a letter, then letters, digits and underscores
//                                      a word: its token from the symbol
//                                      table (T_IDENTIFIER for a word it
//                                      does not hold), its value the
//                                      table's value of the word
//   digits                             T_CONSTANT, the number (32 bits,
//                                      wrapping) as a code value
//   '"', then characters other than '"', backslash and line feed, or a
//   backslash with '"' or a backslash, then '"'
//                                      T_STRING, the text between the quotes
//                                      (backslashes kept) with its escapes
//                                      decoded (DecodeRuleSourceEscapes)
//   "==>" "==" "=" "!=" "!" "&&" "||" ( ) [ ] { } < > / \ , . : ; +
//                                      their tokens
//   any other character                "Error in lex" and a line feed to the
//                                      message hook; the character is
//                                      dropped
// Inside a block comment everything is skipped up to "*/", line feeds being
// counted.
//
// The source is read in pieces of 128 characters into a buffer that holds
// one token of up to 127 characters and one piece: a longer token (a word,
// a comment line, a run of blanks or of comment text) fits only when the
// pieces fall well for it, one of 255 characters or more never. When it
// does not fit, RuleLex returns T_SCAN_ERROR with the compile state's error
// message (rulelang/compiler/rule_compile_state.h) replaced by "pclex input
// buffer overflowed", a line feed and the token's characters read so far.
// The same happens with "pclex scanner saw EOF twice - shouldn't happen"
// when the source reports its end again after the buffer was moved, and
// with "fatal pclex scanner internal error" for a character that no rule
// takes (a byte of 0x80 or above: the source must be escaped).

// Makes the scanner start again: line 0, the buffer emptied; the next
// RuleLex reads the source text from its start, outside any comment.
void RuleLexReset();

// The next token; 0 at the end of the source, and on every call after it;
// T_SCAN_ERROR after a failure (above).
std::int32_t RuleLex();

// The number of line feeds consumed since the reset.
std::int32_t RuleLexLineNumber();

// The value of the last word, number or string token; punctuation and
// operators leave it as it was.
const CRuleSemValue& RuleLexValue();
