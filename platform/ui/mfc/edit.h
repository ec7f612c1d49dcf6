#pragma once

#include "platform/ui/mfc/wnd.h"

namespace mfc {

// A one-line edit field that the user types into.
class CEdit : public CWnd {
public:
    CEdit(CWnd& parent, int id);
};

} // namespace mfc
