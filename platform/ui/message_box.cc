/*
 * Shows a modal Qt message box and turns the button that ended it into a kRet answer. The window
 * bits pick one of four button tables; each row ties a Qt button to its answer and to the bit that
 * makes it the default. The answer travels on the button itself as a property, so that after the
 * box has run it is read back from the clicked button without another lookup.
 */
#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>

#include "platform/ui/front_window.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_owner.h"

namespace svl {
namespace {

// kMessage leaves the switch and gets no icon.
QMessageBox::Icon IconOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::kError:
        return QMessageBox::Critical;
    case BoxKind::kQuery:
        return QMessageBox::Question;
    case BoxKind::kInfo:
        return QMessageBox::Information;
    case BoxKind::kMessage:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

std::int32_t MessBox::Execute() {
    QMessageBox box(IconOf(kind_), ToQString(title_), ToQString(text_), QMessageBox::NoButton,
                    OwnerWidget(parent_));
    box.setObjectName(QString::fromLatin1("svlMessBox"));
    // Texts name files and quote documents: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    // The raw bits are kept on the box as a property, readable from outside through Qt's property
    // system.
    box.setProperty("svlBits", bits_);
    struct Choice {
        QMessageBox::StandardButton button;
        std::int32_t answer;
        std::int32_t default_bit;
    };
    static constexpr Choice kOk[] = {{QMessageBox::Ok, kRetOk, kWbDefOk}};
    static constexpr Choice kOkCancel[] = {{QMessageBox::Ok, kRetOk, kWbDefOk},
                                           {QMessageBox::Cancel, kRetCancel, kWbDefCancel}};
    static constexpr Choice kYesNo[] = {{QMessageBox::Yes, kRetYes, kWbDefYes},
                                        {QMessageBox::No, kRetNo, kWbDefNo}};
    static constexpr Choice kYesNoCancel[] = {{QMessageBox::Yes, kRetYes, kWbDefYes},
                                              {QMessageBox::No, kRetNo, kWbDefNo},
                                              {QMessageBox::Cancel, kRetCancel, kWbDefCancel}};
    const Choice* first = kOk;
    const Choice* last = kOk + 1;
    // The bits are tested from the largest set of buttons down, so when several are given the
    // first match wins: 0x80 | 0x20 shows Yes, No and Cancel. With none of the three, the OK table
    // chosen above stays.
    if (bits_ & kWbYesNoCancel) {
        first = kYesNoCancel;
        last = kYesNoCancel + 3;
    } else if (bits_ & kWbYesNo) {
        first = kYesNo;
        last = kYesNo + 2;
    } else if (bits_ & kWbOkCancel) {
        first = kOkCancel;
        last = kOkCancel + 2;
    }
    for (const Choice* choice = first; choice != last; ++choice) {
        QAbstractButton* button = box.addButton(choice->button);
        button->setProperty("svlAnswer", choice->answer);
        // A default bit counts only if its button is in the chosen table: kWbDefYes does nothing
        // in an OK/Cancel box. If two match, the later row wins.
        if (bits_ & choice->default_bit)
            box.setDefaultButton(choice->button);
    }
    ExecInFront(box);
    if (const QAbstractButton* clicked = box.clickedButton()) {
        return clicked->property("svlAnswer").toInt();
    }
    // Reached when Qt recorded no clicked button: a box with OK alone answers kRetOk, the other
    // sets kRetCancel.
    return first == kOk ? kRetOk : kRetCancel;
}

} // namespace svl
