/*
 * Shows help text in a frameless tooltip label. With an owner, the label is a child of the owner's
 * widget and may be deleted along with it; the QPointer then turns null, and the methods do
 * nothing or answer empty values.
 */
#include "platform/ui/bubble.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include "platform/ui/qt_text.h"
#include "platform/ui/window.h"

namespace svl {

struct BubbleWindow::State {
    QPointer<QLabel> label;
};

BubbleWindow::BubbleWindow(Window* owner, const String& text) : state_(std::make_unique<State>()) {
    auto* label = new QLabel(owner == nullptr ? nullptr : owner->GetWidget(),
                             Qt::ToolTip | Qt::FramelessWindowHint);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet("QLabel { background-color: #FFFF64; color: black; "
                         "border: 1px solid black; padding: 2px; }");
    label->setText(ToQString(text));
    // Fixes the size now, since ShowAt needs the width to place the label.
    label->adjustSize();
    state_->label = label;
}

BubbleWindow::~BubbleWindow() {
    delete state_->label.data();
}

void BubbleWindow::ShowAt(Point position) {
    QLabel* label = state_->label.data();
    if (label == nullptr)
        return;
    int x = position.x;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const int right = screen->geometry().right();
        // With a right edge of 1919, a label 100 wide asked for at 1850 would reach 1950, past
        // 1917, so it moves to 1817.
        if (x + label->width() > right - 2)
            x = right - 2 - label->width();
    }
    label->move(x, position.y);
    label->show();
}

bool BubbleWindow::IsVisible() const {
    return state_->label != nullptr && state_->label->isVisible();
}

String BubbleWindow::GetText() const {
    return state_->label == nullptr ? String() : FromQString(state_->label->text());
}

Point BubbleWindow::GetPosPixel() const {
    return state_->label == nullptr ? Point{} : Point{state_->label->x(), state_->label->y()};
}

std::int32_t BubbleWindow::PointerHeight() {
    return 32;
}

} // namespace svl
