/*
 * Puts a combo box interface over a QComboBox that cannot be edited. The constructor attaches the
 * widget and routes its activated signal to the parent's OnCommand; the other methods fetch the
 * widget again through Combo. Calls that change the list or the selection block the widget's
 * signals while they do so.
 */
#include "platform/ui/mfc/combo_box.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "platform/ui/mfc/control_key.h"
#include "platform/ui/qt_text.h"

namespace mfc {
namespace {

// The cast is unchecked, so the window must hold a live QComboBox.
QComboBox& Combo(const CWnd& window) {
    return *static_cast<QComboBox*>(window.GetWidget());
}

} // namespace

CComboBox::CComboBox(CWnd& parent, int id) {
    auto* combo = new QComboBox(parent.GetWidget());
    combo->setEditable(false);
    Attach(combo, ControlKeyIn(parent, svl::ResType::kComboBox, id), &parent, id);
    // Qt sends activated for the user's choice alone, also when the entry chosen is the one
    // already current.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated),
                     [this] { GetParent()->OnCommand(GetDlgCtrlID(), CBN_SELCHANGE); });
}

int CComboBox::AddString(const String& text) {
    QComboBox& combo = Combo(*this);
    // Qt makes the first entry added to an empty list current, which would otherwise be signalled
    // as a change.
    const QSignalBlocker quiet(combo);
    combo.addItem(svl::ToQString(text));
    return combo.count() - 1;
}

void CComboBox::ResetContent() {
    QComboBox& combo = Combo(*this);
    const QSignalBlocker quiet(combo);
    combo.clear();
}

int CComboBox::GetCount() const {
    return Combo(*this).count();
}

int CComboBox::SetCurSel(int index) {
    QComboBox& combo = Combo(*this);
    // -1 passes the check and clears the selection; with 3 entries, -1 to 2 are accepted.
    if (index >= combo.count() || index < -1)
        return CB_ERR;
    const QSignalBlocker quiet(combo);
    combo.setCurrentIndex(index);
    return index;
}

int CComboBox::GetCurSel() const {
    const int index = Combo(*this).currentIndex();
    return index < 0 ? CB_ERR : index;
}

String CComboBox::GetLBText(int index) const {
    const QComboBox& combo = Combo(*this);
    if (index < 0 || index >= combo.count())
        return String();
    return svl::FromQString(combo.itemText(index));
}

} // namespace mfc
