#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The message group of the compiler's diagnostics in the message catalogue.
constexpr std::int32_t kCompilerMessageGroup = 9;

// What the parser expected in the state where it stopped: the catalogue text
// (GetMessageText, group 9) of the message that the parser state `code`
// shares with similar states, numbers 390 to 470; "***" when the catalogue
// lacks it. The empty text for 0, negative codes, 348 to 350 and codes
// above 351.
CDynString CompilerMessageText(std::int32_t code);

// The message number for the parser state `code`, 0 where there is none.
std::int32_t CompilerMessageNumber(std::int32_t code);
