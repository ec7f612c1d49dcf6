#pragma once

#include <cstdint>

// The error boxes of the text panes and of the project documents they
// show, over the main window (the texts are String resources).

// The message of a pane or document error code (its low 16 bits): 1 to 8
// 15292 to 15298 and 15300, 10 to 12 15308 to 15310; 0 for codes that show
// nothing (0, 9 and every code not named).
std::uint16_t TextPaneErrorString(std::int32_t code);
// The message of a pane's memory code: 1 (a line record could not be had)
// 15306, 2 (the project grew too long) 15307; 0 for any other code.
std::uint16_t MemoryErrorString(std::int32_t code);

// The code's message in an error box; nothing for a code without one.
void ShowTextPaneError(std::int32_t code);
void ShowMemoryError(std::int32_t code);

// A project document's error word after an operation: a failed conversion
// (documents/sentence_document.h: kDocumentFilterFailed) through
// ShowMdfError with the code the conversion left, an MDF document that
// failed to read (its status, 500 to 569) through ShowMdfError too, a word
// with a message through ShowTextPaneError. Any other failure shows 15300
// (an error while the project was reached), so that none goes unseen; 0,
// 9 and 13 (a project of the text form, which reads on) show nothing.
void ShowDocumentError(std::int32_t status, std::int32_t conversion);
