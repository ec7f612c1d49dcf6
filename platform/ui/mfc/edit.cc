#include "platform/ui/mfc/edit.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>

#include "platform/ui/mfc/control_key.h"

namespace mfc {
namespace {

// Tells the field's window when the field gets or loses the focus.
class FocusWatch : public QObject {
public:
    FocusWatch(QObject* parent, CWnd& field) : QObject(parent), field_(field) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            if (CWnd* window = field_.GetParent())
                window->OnCommand(field_.GetDlgCtrlID(),
                                  event->type() == QEvent::FocusIn ? EN_SETFOCUS : EN_KILLFOCUS);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CWnd& field_;
};

} // namespace

CEdit::CEdit(CWnd& parent, int id, bool multi_line) {
    QWidget* field = nullptr;
    if (multi_line) {
        auto* area = new QPlainTextEdit(parent.GetWidget());
        area->setTabChangesFocus(true);
        field = area;
    } else {
        field = new QLineEdit(parent.GetWidget());
    }
    Attach(
        field,
        ControlKeyIn(parent, multi_line ? svl::ResType::kMultiLineEdit : svl::ResType::kEdit, id),
        &parent, id);
    field->installEventFilter(new FocusWatch(field, *this));
}

} // namespace mfc
