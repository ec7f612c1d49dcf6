#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "platform/ui/ui_string.h"

namespace svl {
class Window;
}

// The workbench's message boxes. Each shows a modal box; the plain form
// shows it over the application window (none before the main window
// exists), the other form over `parent`. Texts by number are String
// resources. After every box MessageHookNoop runs.
//
// Error boxes (bits 528, OK): a program text; a resource; a resource whose
// first '%' is replaced by `argument`.
void ShowErrorText(const CDynString& text);
void ErrorBoxText(svl::Window* parent, const CDynString& text);
void ShowErrorId(std::uint16_t id);
void ErrorBoxId(svl::Window* parent, std::uint16_t id);
void ShowErrorIdArg(std::uint16_t id, const CDynString& argument);
void ErrorBoxIdArg(svl::Window* parent, std::uint16_t id, const CDynString& argument);

// Yes and No questions (bits 0x1040 with Yes the default, else 0x2040):
// true when the answer is Yes.
bool AskId(std::uint16_t id, bool yes_default = true);
bool QueryBoxId(svl::Window* parent, std::uint16_t id, bool yes_default = true);
bool AskText(const svl::String& text, bool yes_default = true);
bool QueryBoxText(svl::Window* parent, const svl::String& text, bool yes_default = true);

// Yes, No and Cancel (bits 0x1080), and the OK box (bits 0x10): the answer
// (svl::kRetCancel, kRetOk, kRetYes, kRetNo).
std::int32_t AskIdYesNoCancel(std::uint16_t id);
std::int32_t QueryBoxIdYesNoCancel(svl::Window* parent, std::uint16_t id);
std::int32_t QueryBoxIdStyle(svl::Window* parent, std::uint16_t id);
std::int32_t AskTextOk(const svl::String& text);
std::int32_t QueryBoxTextOk(svl::Window* parent, const svl::String& text);

// An information box with OK.
void ShowInfoText(const svl::String& text);
void InfoBoxText(svl::Window* parent, const svl::String& text);

// Runs after every box; it does nothing.
void MessageHookNoop();
