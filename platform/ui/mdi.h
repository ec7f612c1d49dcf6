#pragma once

#include <vector>

namespace svl {

class MDIWindow;
class WorkWindow;

// The operations of an MDI frame (a WorkWindow) on its document windows.

// The document windows of the frame in the order they were made.
std::vector<MDIWindow*> GetMdiWindows(WorkWindow& frame);
// The frame's active document window; null when there is none.
MDIWindow* GetActiveMdiWindow(WorkWindow& frame);
// Makes the window its frame's active document window, in front.
void ActivateMdiWindow(MDIWindow& window);
// Asks each document window's Close in turn, the newest first, and stops
// at the first that refuses; true when every window agreed.
bool CloseAllMdiWindows(WorkWindow& frame);
// The arrangements: each window the title height further right and down
// than the one before; tiled in a grid; stacked top to bottom at the
// frame's width (Horizontal); side by side at the frame's height
// (Vertical); the minimised windows lined up along the bottom (Arrange).
void CascadeMdiWindows(WorkWindow& frame);
void TileMdiWindows(WorkWindow& frame);
void HorizontalMdiWindows(WorkWindow& frame);
void VerticalMdiWindows(WorkWindow& frame);
void ArrangeMdiIcons(WorkWindow& frame);

} // namespace svl
