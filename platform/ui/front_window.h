#pragma once

class QDialog;
class QWidget;

namespace svl {

// Brings the top-level window of `widget` in front of the others and makes
// it the active window, its focus control taking the keys, as a click on
// its title does. A window not yet on the screen becomes active as it
// shows; a window the user opens from another comes in front of it, under
// any window manager.
void BringToFront(QWidget& widget);

// Runs the toolkit's modal dialog (a message box, a file or print dialog)
// in front of the window it was opened from, active from its showing on;
// answers what exec answers.
int ExecInFront(QDialog& dialog);

} // namespace svl
