#pragma once

class MdiChildBase;

// The minimum size of the document windows. While the flag is set (it
// starts set) each live document window is given the minimum size its
// GetMinimumSize answers; the commands that arrange the windows (cascade,
// tile) clear it around the arrangement, which lets a window be smaller
// meanwhile, and setting it again gives every window its minimum back.
void SetMinimumSizeFlag(bool on);
bool GetMinimumSizeFlag();

// Gives `window` the minimum size it answers, when the flag is set and the
// window is in the live list; other windows are left as they are. The
// window calls it when it is activated and when its layout changes.
void MinMaxInfoHook(MdiChildBase& window);
