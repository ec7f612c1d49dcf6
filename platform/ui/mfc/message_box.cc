/*
 * Turns Win32 type bits into a QMessageBox, runs it modally and maps the pressed button back to a
 * Win32 answer. A table row chosen by the type gives the buttons in order, and each button carries
 * its answer in a property that is read back once the box has closed. The loop that adds the
 * buttons also picks the default one and the one that Escape presses.
 */
#include "platform/ui/mfc/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>

#include "platform/ui/front_window.h"
#include "platform/ui/mfc/win32_codes.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/mfc/wnd.h"
#include "platform/ui/qt_text.h"

namespace mfc {
namespace {

struct Choice {
    QMessageBox::StandardButton button;
    int answer;
};

// The buttons of each MB_ type in their order, ended by an answer of 0.
constexpr Choice kButtons[][4] = {
    {{QMessageBox::Ok, IDOK}, {}, {}, {}},
    {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}, {}, {}},
    {{QMessageBox::Abort, IDABORT},
     {QMessageBox::Retry, IDRETRY},
     {QMessageBox::Ignore, IDIGNORE},
     {}},
    {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}, {}},
    {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {}, {}},
    {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}, {}, {}},
};

QMessageBox::Icon IconOf(std::uint32_t type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

svl::String CaptionOf(const svl::String& caption) {
    if (!caption.IsEmpty())
        return caption;
    if (const CWinApp* application = AfxGetApp())
        return application->GetAppName();
    return "Error";
}

} // namespace

int MessageBox(CWnd* owner, const svl::String& text, const svl::String& caption,
               std::uint32_t type) {
    // The box starts without buttons, because each is added below together with its answer mark.
    QMessageBox box(IconOf(type), svl::ToQString(CaptionOf(caption)), svl::ToQString(text),
                    QMessageBox::NoButton, owner == nullptr ? nullptr : owner->GetWidget());
    box.setObjectName(QStringLiteral("mfcMessageBox"));
    // By default Qt guesses the format and would render text that looks like markup.
    box.setTextFormat(Qt::PlainText);
    box.setProperty("svlBits", static_cast<int>(type));
    std::uint32_t buttons = type & MB_TYPEMASK;
    // The table has six rows, so types 0 to 5 index it, and a higher one such as 6 would read past
    // its end.
    if (buttons >= std::size(kButtons))
        buttons = MB_OK;
    // The shift turns the default-button bits into an index: 0x100 gives 1, the second button. An
    // index past the row's last button matches none, which leaves the default to Qt.
    const std::size_t wanted_default = (type & MB_DEFMASK) >> 8;
    // Closing the box, or Escape, presses its Cancel button, else its last.
    QAbstractButton* way_out = nullptr;
    std::size_t count = 0;
    for (const Choice& choice : kButtons[buttons]) {
        if (choice.answer == 0)
            break;
        QAbstractButton* button = box.addButton(choice.button);
        // The test driver answers the box by this mark.
        button->setProperty("svlAnswer", choice.answer);
        if (count == wanted_default)
            box.setDefaultButton(choice.button);
        // Each button replaces the one before until Cancel is held: Yes, No, Cancel ends with
        // Cancel, while Abort, Retry, Ignore ends with Ignore.
        if (way_out == nullptr || way_out->property("svlAnswer").toInt() != IDCANCEL)
            way_out = button;
        ++count;
    }
    // Set explicitly, because Qt's own pick goes by the buttons' roles, not their order.
    box.setEscapeButton(way_out);
    svl::ExecInFront(box);
    if (const QAbstractButton* clicked = box.clickedButton()) {
        const QVariant answer = clicked->property("svlAnswer");
        if (answer.isValid())
            return answer.toInt();
    }
    // Reached when no marked button was clicked; the box then counts as closed. `way_out` is not
    // null here, since every row has at least one button.
    return way_out->property("svlAnswer").toInt();
}

} // namespace mfc
