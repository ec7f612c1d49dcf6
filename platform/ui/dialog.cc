#include "platform/ui/dialog.h"

#include <QDialog>

#include "platform/ui/front_window.h"

namespace svl {
namespace {

QDialog* NewDialog(Window* parent, bool modal) {
    // A window of its own over its parent, with a frame, a title and a
    // close box, whatever the parent is.
    auto* dialog = new QDialog(
        parent == nullptr || parent->GetWidget() == nullptr ? nullptr
                                                            : parent->GetWidget()->window(),
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setModal(modal);
    return dialog;
}

} // namespace

ModalDialog::ModalDialog(Window* parent, ResId id) : Window(NewDialog(parent, true), id) {}

std::int32_t ModalDialog::Execute() {
    auto* dialog = static_cast<QDialog*>(GetWidget());
    return dialog == nullptr ? 0 : ExecInFront(*dialog);
}

void ModalDialog::EndDialog(std::int32_t result) {
    if (auto* dialog = static_cast<QDialog*>(GetWidget()))
        dialog->done(result);
}

ModelessDialog::ModelessDialog(Window* parent, ResId id) : Window(NewDialog(parent, false), id) {}

} // namespace svl
