/*
 * Builds a dialog and its controls from a template and runs it modally in a nested event loop or
 * modelessly in the program's own. Button clicks and Qt's accept and reject meet in OnCommand,
 * which leads through OnOK or OnCancel to EndDialog. EndDialog stores the result and either stops
 * the nested loop or hides the modeless dialog. Three members steer this: modal_ holds for the
 * whole of DoModal, loop_ exists only while its loop runs, and ended_ tells whether EndDialog was
 * called. Ending a dialog hides its widget without deleting it.
 */
#include "platform/ui/mfc/dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "platform/ui/dialog_units.h"
#include "platform/ui/front_window.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/window_ids.h"

namespace mfc {
namespace {

// A template's "OK" and "Cancel" buttons are the toolkit's own: they read
// as the toolkit's buttons do in the interface language.
String ButtonText(int id, const String& text) {
    // Both the identifier and the exact text must match, so an IDOK button labelled "Save" keeps
    // its label. Without a translation loaded, translate gives back "OK".
    if (id == IDOK && text == String("OK"))
        return svl::FromQString(QCoreApplication::translate("QPlatformTheme", "OK"));
    if (id == IDCANCEL && text == String("Cancel"))
        return svl::FromQString(QCoreApplication::translate("QPlatformTheme", "Cancel"));
    return text;
}

} // namespace

// Passes the toolkit's ways out of a dialog (Escape, the close box, the
// default button's Return) to its CDialog.
class CDialog::Widget : public QDialog {
public:
    Widget(QWidget* parent, CDialog& owner) : QDialog(parent), owner_(owner) {}

    // QDialog's own reject and accept, which would hide the dialog, are not called: it closes only
    // if the command's handler ends it.
    void reject() override { owner_.OnCommand(IDCANCEL, BN_CLICKED); }
    void accept() override { owner_.OnCommand(IDOK, BN_CLICKED); }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Stops closing through the window before QDialog sees it. Escape calls reject directly
        // and is not held back here.
        if (!owner_.close_box_) {
            event->ignore();
            return;
        }
        // QDialog calls reject() here and refuses the close if the dialog is still visible
        // afterwards, so an OnCancel that does not end the dialog keeps it open.
        QDialog::closeEvent(event);
    }

    // A letter typed with Alt that no mnemonic took.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        // The range is checked first, so the subtraction stays within the alphabet: Key_C gives
        // 'c', with or without Shift. If OnSysChar answers false, the key goes on to QDialog.
        if ((event->modifiers() & Qt::AltModifier) != 0 && key >= Qt::Key_A && key <= Qt::Key_Z &&
            owner_.OnSysChar(static_cast<char>('a' + (key - Qt::Key_A)))) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        owner_.OnSize(width(), height());
    }

private:
    CDialog& owner_;
};

struct CDialog::Loop {
    QEventLoop loop;
};

CDialog::CDialog(const DialogTemplate& dialog, CWnd* parent) : id_(dialog.id) {
    auto* widget = new Widget(parent == nullptr ? nullptr : parent->GetWidget(), *this);
    widget->setWindowTitle(svl::ToQString(dialog.caption));
    // Dialog units depend on the font. The same base serves the dialog and its controls, so they
    // scale together.
    const svl::DialogBaseUnits base = svl::BaseUnitsOf(widget->font());
    const svl::Size size =
        svl::DialogUnitsToPixels({{0, 0}, {dialog.width, dialog.height}}, base).size;
    widget->resize(size.width, size.height);
    // Must come before the controls are made: their constructors take this dialog's widget as
    // parent and look for its key to build their own. The modal kind is provisional, as MarkAs
    // writes the real one when the dialog is shown.
    Attach(widget, {svl::ResType::kModalDialog, static_cast<std::uint16_t>(dialog.id)}, parent, 0);
    for (const ControlTemplate& control : dialog.controls) {
        std::unique_ptr<CWnd> made;
        switch (control.kind) {
        case ControlKind::kButton:
        case ControlKind::kDefaultButton: {
            auto button =
                std::make_unique<CButton>(*this, control.id, ButtonText(control.id, control.text));
            if (control.kind == ControlKind::kDefaultButton)
                static_cast<QPushButton*>(button->GetWidget())->setDefault(true);
            made = std::move(button);
            break;
        }
        case ControlKind::kStatic:
            made = std::make_unique<CStatic>(*this, control.id, control.text);
            break;
        case ControlKind::kListBox:
            made = std::make_unique<CListBox>(*this, control.id, control.style);
            break;
        case ControlKind::kListCtrl:
            made = std::make_unique<CListCtrl>(*this, control.id);
            break;
        case ControlKind::kCheckBox:
            made =
                std::make_unique<CButton>(*this, control.id, control.text, ButtonKind::kCheckBox);
            break;
        case ControlKind::kRadioButton:
            made = std::make_unique<CButton>(*this, control.id, control.text,
                                             ButtonKind::kRadioButton);
            break;
        case ControlKind::kEdit:
        case ControlKind::kMultiLineEdit:
            made = std::make_unique<CEdit>(
                *this, control.id, control.kind == ControlKind::kMultiLineEdit ? ES_MULTILINE : 0);
            break;
        case ControlKind::kComboBox:
            made = std::make_unique<CComboBox>(*this, control.id);
            break;
        }
        const svl::Rectangle place = svl::DialogUnitsToPixels(
            {{control.x, control.y}, {control.width, control.height}}, base);
        made->GetWidget()->setGeometry(place.position.x, place.position.y, place.size.width,
                                       place.size.height);
        if (control.id == -1) {
            // Labels stay with the dialog, out of reach by identifier.
            controls_.emplace(-1 - static_cast<int>(controls_.size()), std::move(made));
        } else {
            // If an identifier occurs twice, the later control takes the place of the earlier one.
            controls_[control.id] = std::move(made);
        }
    }
}

CDialog::~CDialog() = default;

// The controls' keys contain the dialog's key, so a change of kind has to be carried into each
// control too. Controls without a widget or a key are passed over.
void CDialog::MarkAs(svl::ResType kind) {
    const svl::ResId key{kind, static_cast<std::uint16_t>(id_)};
    svl::MarkWidget(*GetWidget(), key);
    for (const auto& [id, control] : controls_) {
        svl::ResId control_key;
        if (QWidget* widget = control->GetWidget();
            widget != nullptr && svl::WidgetResId(*widget, control_key))
            svl::MarkWidget(*widget, control_key.In(key));
    }
}

int CDialog::DoModal() {
    QWidget* widget = GetWidget();
    // Refuses a second run while the dialog is in its loop or already on screen; -1 then means
    // that it never ran.
    if (widget == nullptr || loop_ != nullptr || widget->isVisible())
        return -1;
    // Set before OnInitDialog, so that an EndDialog called there only records its result. With
    // EndDialog(5) in OnInitDialog, the dialog is never shown and DoModal answers 5.
    modal_ = true;
    ended_ = false;
    result_ = -1;
    MarkAs(svl::ResType::kModalDialog);
    widget->setWindowModality(Qt::ApplicationModal);
    OnInitDialog();
    if (!ended_) {
        svl::FitControlTexts(*widget);
        widget->show();
        // In front of the window it was opened from, its focus control
        // with the keys.
        svl::BringToFront(*widget);
        loop_ = std::make_unique<Loop>();
        // Blocks here, handling events, until EndDialog or the end of the application stops the
        // loop.
        loop_->loop.exec(QEventLoop::DialogExec);
        loop_.reset();
        // The loop stopped without EndDialog, as when the application quits. loop_ is already
        // empty and modal_ still true, so the EndDialog in OnQuit just stores the result.
        if (!ended_)
            OnQuit();
    }
    // The widget is asked for again, as it may have gone while the loop ran.
    if (QWidget* still = GetWidget())
        still->hide();
    KillAllTimers();
    modal_ = false;
    return result_;
}

void CDialog::EndDialog(int result) {
    result_ = result;
    ended_ = true;
    if (loop_ != nullptr) {
        // Hidden at once: a close that asked for the end (the application
        // quitting closes its windows first) sees it accepted.
        if (QWidget* widget = GetWidget())
            widget->hide();
        // exit() only asks the loop to stop; DoModal goes on once the handler now running has
        // returned, so the dialog object must still exist then.
        loop_->loop.exit();
    } else if (!modal_) {
        // A modeless dialog has no loop to leave. In a modal one that is still initialising,
        // neither branch runs.
        DestroyWindow();
    }
}

bool CDialog::Create() {
    QWidget* widget = GetWidget();
    if (widget == nullptr || widget->isVisible())
        return false;
    modal_ = false;
    ended_ = false;
    MarkAs(svl::ResType::kModelessDialog);
    widget->setWindowModality(Qt::NonModal);
    OnInitDialog();
    // An EndDialog from OnInitDialog keeps the dialog hidden, yet Create still answers true.
    if (!ended_) {
        svl::FitControlTexts(*widget);
        widget->show();
    }
    return true;
}

// Hides the dialog and stops its timers; widget and controls remain, so Create can show it again.
void CDialog::DestroyWindow() {
    if (QWidget* widget = GetWidget())
        widget->hide();
    KillAllTimers();
}

void CDialog::EnableCloseBox(bool enable) {
    close_box_ = enable;
    QWidget* widget = GetWidget();
    // Changing window flags makes Qt hide a visible window, so the hints are set only beforehand.
    // On a visible dialog the new close_box_ still takes effect through closeEvent.
    if (widget == nullptr || widget->isVisible())
        return;
    // Window managers that follow the hint show the close box grayed or not
    // at all.
    widget->setWindowFlag(Qt::CustomizeWindowHint, !enable);
    widget->setWindowFlag(Qt::WindowTitleHint, true);
    widget->setWindowFlag(Qt::WindowCloseButtonHint, enable);
}

void CDialog::BringToFront() {
    if (QWidget* widget = GetWidget())
        svl::BringToFront(*widget);
}

CWnd* CDialog::GetDlgItem(int id) const {
    const auto found = controls_.find(id);
    // A negative identifier answers null even if the map holds that key.
    return found == controls_.end() || id < 0 ? nullptr : found->second.get();
}

// Like the typed getters below, answers null both for an unknown identifier and for a control of
// another class.
CButton* CDialog::GetButton(int id) const {
    return dynamic_cast<CButton*>(GetDlgItem(id));
}

CStatic* CDialog::GetStatic(int id) const {
    return dynamic_cast<CStatic*>(GetDlgItem(id));
}

CListBox* CDialog::GetListBox(int id) const {
    return dynamic_cast<CListBox*>(GetDlgItem(id));
}

CListCtrl* CDialog::GetListCtrl(int id) const {
    return dynamic_cast<CListCtrl*>(GetDlgItem(id));
}

CEdit* CDialog::GetEdit(int id) const {
    return dynamic_cast<CEdit*>(GetDlgItem(id));
}

CComboBox* CDialog::GetComboBox(int id) const {
    return dynamic_cast<CComboBox*>(GetDlgItem(id));
}

void CDialog::MapDialogRect(int& x, int& y, int& width, int& height) const {
    const QWidget* widget = GetWidget();
    // Without a widget there is no font to measure by, and the four values stay as they were.
    if (widget == nullptr)
        return;
    const svl::Rectangle place =
        svl::DialogUnitsToPixels({{x, y}, {width, height}}, svl::BaseUnitsOf(widget->font()));
    x = place.position.x;
    y = place.position.y;
    width = place.size.width;
    height = place.size.height;
}

void CDialog::SetMinimumSize(int width, int height) {
    if (QWidget* widget = GetWidget())
        widget->setMinimumSize(width, height);
}

void CDialog::OnSize(int, int) {}

void CDialog::SetDlgItemText(int id, const String& text) {
    if (CWnd* control = GetDlgItem(id))
        control->SetWindowText(text);
}

// A click on the IDOK button and Qt's accept arrive here alike, as do IDCANCEL and reject. False
// means not handled; an override that does not pass these two on takes over the closing of the
// dialog.
bool CDialog::OnCommand(int id, int code) {
    if (code != BN_CLICKED)
        return false;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

bool CDialog::OnSysChar(char) {
    return false;
}

// DoModal and Create ignore the answer; to stop the dialog from opening, an override calls
// EndDialog.
bool CDialog::OnInitDialog() {
    return true;
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// An override that does not call EndDialog leaves DoModal's result at -1.
void CDialog::OnQuit() {
    EndDialog(IDCANCEL);
}

} // namespace mfc
