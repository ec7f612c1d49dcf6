/*
 * Builds CEdit over one of two Qt widgets, a QLineEdit subclass for one line or a QPlainTextEdit
 * for ES_MULTILINE, and answers the selection and caret calls from it. Keys in the one-line field
 * go to the virtual OnChar before Qt handles them, while focus changes in either widget go through
 * an event filter to the parent window's OnCommand. The later methods tell the two widgets apart
 * by qobject_cast, so a call meant for the other kind does nothing or gives its neutral answer.
 */
#include "platform/ui/mfc/edit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "platform/system_name.h"
#include "platform/ui/key_translation.h"
#include "platform/ui/mfc/control_key.h"

namespace mfc {

// The toolkit's field, which hands each key to its CEdit first.
class CEdit::Field : public QLineEdit {
public:
    Field(CEdit& owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Returning before the base class runs keeps the character out of the field, and accepting
        // the event stops Qt from offering the key to the parent widget.
        if (owner_.OnChar(svl::ToKeyEvent(*event))) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    CEdit& owner_;
};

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
        // The base answers false, so the widget still handles its own focus change.
        return QObject::eventFilter(watched, event);
    }

private:
    CWnd& field_;
};

QLineEdit* LineOf(const CWnd& window) {
    return qobject_cast<QLineEdit*>(window.GetWidget());
}

} // namespace

CEdit::CEdit(CWnd& parent, int id, std::uint32_t style) {
    QWidget* made = nullptr;
    if ((style & ES_MULTILINE) != 0) {
        auto* box = new QPlainTextEdit(parent.GetWidget());
        box->setReadOnly((style & ES_READONLY) != 0);
        // Tab moves on to the next control instead of putting a tab character into the text.
        box->setTabChangesFocus(true);
        Attach(box, ControlKeyIn(parent, svl::ResType::kMultiLineEdit, id), &parent, id);
        made = box;
    } else {
        auto* field = new Field(*this, parent.GetWidget());
        field->setReadOnly((style & ES_READONLY) != 0);
        Attach(field, ControlKeyIn(parent, svl::ResType::kEdit, id), &parent, id);
        made = field;
    }
    // The filter is a child of the widget it watches, so Qt deletes it along with that widget.
    made->installEventFilter(new FocusWatch(made, *this));
}

void CEdit::ScrollToEnd() {
    if (auto* box = qobject_cast<QPlainTextEdit*>(GetWidget())) {
        QScrollBar* bar = box->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    if (const QLineEdit* field = LineOf(*this)) {
        const bool selected = field->hasSelectedText();
        // Qt answers -1 for the start of a selection that isn't there, so the caret stands in for
        // both ends: caret at 3, nothing selected, gives 3 and 3.
        start = selected ? field->selectionStart() : field->cursorPosition();
        end = selected ? field->selectionEnd() : field->cursorPosition();
    }
}

void CEdit::SetSel(int start, int end) {
    if (QLineEdit* field = LineOf(*this))
        field->setSelection(start, end - start);
}

int CEdit::CharBeforeCaret() const {
    const QLineEdit* field = LineOf(*this);
    if (field == nullptr || field->cursorPosition() == 0)
        return -1;
    const QChar character = field->text().at(field->cursorPosition() - 1);
    // A surrogate is half of a character beyond U+FFFF, which no single byte can stand for.
    return character.isSurrogate() ? -1 : platform::Windows1252ByteOf(character.unicode());
}

void CEdit::ReplaceCharBeforeCaret(char character) {
    QLineEdit* field = LineOf(*this);
    if (field == nullptr || field->cursorPosition() == 0)
        return;
    const int caret = field->cursorPosition();
    // The end of the selection away from the caret.
    int anchor = caret;
    // Qt gives the ends in text order whichever way the user selected: with 2 to 5 selected and
    // the caret at 2, the anchor is 5.
    if (field->hasSelectedText())
        anchor = field->selectionStart() == caret ? field->selectionEnd() : field->selectionStart();
    QString text = field->text();
    // Plain char may be signed; the cast keeps bytes from 0x80 up in 128 to 255 instead of
    // negative.
    const auto byte = static_cast<unsigned char>(character);
    text[caret - 1] = QChar(static_cast<char16_t>(platform::CodePointOfWindows1252(byte)));
    // setText drops the selection and sends the caret to the end, so both are restored afterwards:
    // anchor 5 and caret 2 give setSelection(5, -3), which leaves the caret at 2.
    field->setText(text);
    field->setSelection(anchor, caret - anchor);
}

bool CEdit::OnChar(const svl::KeyEvent&) {
    return false;
}

} // namespace mfc
