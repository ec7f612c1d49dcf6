#pragma once

namespace mfc {

// Shows the wait cursor over every window of the program while it lives;
// the cursor shown before comes back when it goes. Wait cursors nest.
class CWaitCursor {
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();

    // Shows the wait cursor again after something changed it meanwhile.
    void Restore();
};

// Whether the wait cursor is shown now.
bool IsWaitCursorShown();

} // namespace mfc
