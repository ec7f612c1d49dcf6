#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The window bits of the message boxes.
constexpr std::int32_t kErrorBox = 528;          // error box with OK
constexpr std::int32_t kYesNoBox = 0x1040;       // Yes and No, Yes the default
constexpr std::int32_t kNoYesBox = 0x2040;       // Yes and No, No the default
constexpr std::int32_t kYesNoCancelBox = 0x1080; // Yes, No and Cancel
constexpr std::int32_t kOkCancelBox = 0x420;     // OK and Cancel, Cancel the default

// The answers of a message box.
constexpr std::int32_t kAnswerCancel = 0;
constexpr std::int32_t kAnswerOk = 1;
constexpr std::int32_t kAnswerYes = 2;
constexpr std::int32_t kAnswerNo = 3;

// Shows `text` in a box of the given window bits and answers the button
// chosen. The user interface stores its own function here while it starts;
// tests store one that records what was shown.
using MessageBoxFn = std::int32_t (*)(std::int32_t style, const CDynString& text);

// The function in force; null until one is stored. Returns the one it
// replaces.
MessageBoxFn SetMessageBoxHandler(MessageBoxFn handler);

// Shows the box through the handler. Without one, the text goes to the
// message hook (ReportMessage) and the answer is Cancel.
std::int32_t ShowMessageBox(std::int32_t style, const CDynString& text);
