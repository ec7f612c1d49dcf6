#pragma once

#include <memory>

class QApplication;

namespace svl {

// The line a window program writes on standard error when it starts
// without a display, and the status it ends with then. Not inline: an
// inline array would be one unique symbol of every shared library that
// uses it, and such a library can never be unloaded.
constexpr char kNoDisplayText[] = "no display: set DISPLAY or WAYLAND_DISPLAY";
constexpr int kNoDisplayStatus = 2;

// Whether the toolkit has a display to open: a platform named by
// QT_QPA_PLATFORM (the tests' "offscreen", for one), or an X or Wayland
// display named by a non-empty DISPLAY or WAYLAND_DISPLAY.
bool HasDisplay();

// The toolkit's application of the process, the start of every window
// program: the application object (application.h) and the MFC face's
// (mfc/win_app.h) both make theirs here. REQUIRES: a display (HasDisplay);
// without one the toolkit ends the process, so each window program looks
// first and says kNoDisplayText instead. The toolkit's own texts come in
// the user's language (toolkit_language.h) until the program loads its
// resources in an interface language.
std::unique_ptr<QApplication> StartToolkit();

} // namespace svl
