#pragma once

#include "platform/ui/mfc/wnd.h"

namespace mfc {

// An edit field that the user types into: one line, or several (its text
// breaks lines at a carriage return and line feed). The field's getting
// and losing the focus reach its window's OnCommand(id, EN_SETFOCUS) and
// OnCommand(id, EN_KILLFOCUS).
class CEdit : public CWnd {
public:
    CEdit(CWnd& parent, int id, bool multi_line = false);
};

} // namespace mfc
