#pragma once

#include <cstdint>

#include "platform/ui/ui_string.h"

namespace mfc {

class CWnd;

// A modal box over `owner` (or over no window) with the text, the caption
// and the buttons, icon and default button of the Win32 type bits (MB_OK
// when they name no buttons); answers the chosen button's IDOK, IDCANCEL,
// IDABORT, IDRETRY, IDIGNORE, IDYES or IDNO. An empty caption is the
// application's name (CWinApp), or "Error" without an application. Closing
// the box answers IDCANCEL when it has that button, IDOK for MB_OK, else its
// last button. The text is shown as plain text, never read as markup.
// The test driver logs the box with the type bits and answers it with the
// queued Win32 answer.
int MessageBox(CWnd* owner, const svl::String& text, const svl::String& caption,
               std::uint32_t type);

} // namespace mfc
