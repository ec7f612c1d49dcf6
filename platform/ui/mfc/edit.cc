#include "platform/ui/mfc/edit.h"

#include <QLineEdit>

#include "platform/ui/mfc/control_key.h"

namespace mfc {

CEdit::CEdit(CWnd& parent, int id) {
    auto* field = new QLineEdit(parent.GetWidget());
    Attach(field, ControlKeyIn(parent, svl::ResType::kEdit, id), &parent, id);
}

} // namespace mfc
