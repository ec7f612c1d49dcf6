/*
 * Turns a push button into a parentless tool window that paints its own face and opens a menu.
 * SetMenu ties the menu's show and hide signals to the button: before each showing the menu is
 * emptied and `before` fills it, and on hiding `after` runs. The free functions empty a menu and
 * look a native window id up among the program's top-level widgets.
 */
#include "platform/ui/mfc/floating_button.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

namespace mfc {
namespace {

// The face of a button as small as a title bar's buttons: a raised panel
// with its text centred in a bold font that fits its height, where the
// style's margins and the desktop's font would cut the text.
class FaceButton : public QPushButton {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton panel;
        initStyleOption(&panel);
        panel.text.clear();
        // With this feature set the style would draw its menu arrow into the small face.
        panel.features &= ~QStyleOptionButton::HasMenu;
        style()->drawControl(QStyle::CE_PushButtonBevel, &panel, &painter, this);
        QFont face = font();
        face.setBold(true);
        // Two thirds of the height, but at least 6 pixels: a button 18 high gets 12, one 8 high
        // gets 6 instead of 5.
        face.setPixelSize(std::max(6, height() * 2 / 3));
        painter.setFont(face);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

CFloatingButton::CFloatingButton(int id, const String& text) {
    auto* button = new FaceButton();
    button->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus);
    button->setAttribute(Qt::WA_ShowWithoutActivating);
    button->setFocusPolicy(Qt::NoFocus);
    Attach(button, {svl::ResType::kPushButton, static_cast<std::uint16_t>(id)}, nullptr, id);
    SetWindowText(text);
}

CFloatingButton::~CFloatingButton() = default;

void CFloatingButton::SetMenu(CMenu& menu, std::function<void()> before,
                              std::function<void()> after) {
    // Only the address is kept, so the menu must outlive its use by this button.
    menu_ = &menu;
    before_ = std::move(before);
    after_ = std::move(after);
    auto* button = static_cast<QPushButton*>(GetWidget());
    button->setMenu(menu.GetMenu());
    // The button is the context object of both connections, so they end when it is deleted and the
    // captured `this` is not called through them after that.
    QObject::connect(menu.GetMenu(), &QMenu::aboutToShow, button, [this] { PrepareMenu(); });
    QObject::connect(menu.GetMenu(), &QMenu::aboutToHide, button, [this] {
        if (after_)
            after_();
    });
}

void CFloatingButton::PrepareMenu() {
    if (menu_ == nullptr)
        return;
    // Clearing comes first, so that what `before` appends doesn't pile up below the items of the
    // last opening.
    RemoveAllMenuItems(*menu_);
    if (before_)
        before_();
}

void CFloatingButton::ShowAt(int x, int y, int width, int height) {
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return;
    // The geometry is set before show, so the window doesn't first appear at another place.
    widget->setGeometry(x, y, width, height);
    widget->show();
    widget->raise();
}

void CFloatingButton::GetWindowRect(int& x, int& y, int& width, int& height) const {
    const QWidget* widget = GetWidget();
    // Without a widget the null rectangle gives 0 for all four values.
    const QRect place = widget == nullptr ? QRect() : widget->geometry();
    x = place.x();
    y = place.y();
    width = place.width();
    height = place.height();
}

void RemoveAllMenuItems(CMenu& menu) {
    menu.GetMenu()->clear();
}

bool IsOwnTopLevelWindow(std::uint64_t nativeId) {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        // winId makes a native window for a widget that has none yet, so the attribute is tested
        // first to keep this lookup from creating windows.
        if (widget->testAttribute(Qt::WA_WState_Created) &&
            static_cast<std::uint64_t>(widget->winId()) == nativeId)
            return true;
    }
    return false;
}

} // namespace mfc
