/*
 * Wraps a QPlainTextEdit as a window of the face. The constructor hands the widget to Attach, and
 * the other methods fetch it with GetWidget; their static_cast holds because nothing else is
 * attached here. Once the toolkit has destroyed the widget, changes do nothing and the getters
 * answer an empty string.
 */
#include "platform/ui/mfc/text_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/ui/mfc/control_key.h"
#include "platform/ui/qt_text.h"

namespace mfc {

CTextBox::CTextBox(CWnd& parent, int id) {
    auto* box = new QPlainTextEdit(parent.GetWidget());
    // Tab is typed into the text instead of moving the focus on.
    box->setTabChangesFocus(false);
    Attach(box, ControlKeyIn(parent, svl::ResType::kMultiLineEdit, id), &parent, id);
}

void CTextBox::SetText(const String& text) {
    if (auto* box = static_cast<QPlainTextEdit*>(GetWidget()))
        box->setPlainText(svl::ToQString(text));
}

String CTextBox::GetText() const {
    const auto* box = static_cast<const QPlainTextEdit*>(GetWidget());
    return box == nullptr ? String() : svl::FromQString(box->toPlainText());
}

String CTextBox::GetSelectedText() const {
    const auto* box = static_cast<const QPlainTextEdit*>(GetWidget());
    if (box == nullptr)
        return {};
    // The toolkit marks line ends inside a selection with U+2029.
    QString text = box->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return svl::FromQString(text);
}

void CTextBox::SelectAll() {
    if (auto* box = static_cast<QPlainTextEdit*>(GetWidget()))
        box->selectAll();
}

void CTextBox::SetSel(int start, int end) {
    auto* box = static_cast<QPlainTextEdit*>(GetWidget());
    if (box == nullptr)
        return;
    QTextCursor cursor = box->textCursor();
    // The first call moves anchor and cursor together, the second only the cursor: 2 and 5 select
    // characters 2, 3 and 4.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // textCursor() gave a copy, so the selection shows only once it is set back.
    box->setTextCursor(cursor);
}

} // namespace mfc
