/*
 * Runs a nested event loop while a window is shown application-modal. Execute installs the state
 * object as an event filter on the widget and blocks in the loop; either End or the filter, on a
 * hide or close, quits it. The ended flag tells the two apart and is Execute's answer. It is not
 * reset, so after End a further Execute returns true at once.
 */
#include "platform/ui/modal_wait.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "platform/ui/front_window.h"
#include "platform/ui/window.h"

namespace svl {

struct ModalWait::State : QObject {
    QPointer<QWidget> widget;
    QEventLoop* loop = nullptr;
    bool ended = false;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == widget && loop != nullptr &&
            (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
            loop->quit();
        }
        return false;
    }
};

ModalWait::ModalWait(Window& window) : state_(std::make_unique<State>()) {
    state_->widget = window.GetWidget();
}

ModalWait::~ModalWait() = default;

bool ModalWait::Execute() {
    QWidget* widget = state_->widget;
    if (state_->ended || widget == nullptr) {
        return state_->ended;
    }
    // A window's modality counts only from its next showing.
    widget->hide();
    const Qt::WindowModality before = widget->windowModality();
    widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
    BringToFront(*widget);
    widget->installEventFilter(state_.get());
    QEventLoop loop;
    state_->loop = &loop;
    // End may already have run from a handler during the showing above; a quit before exec() would
    // not stop the loop.
    if (!state_->ended) {
        loop.exec();
    }
    state_->loop = nullptr;
    // Handlers run inside the loop may have destroyed the widget, so the QPointer is read again
    // rather than the local pointer.
    if (state_->widget != nullptr) {
        state_->widget->removeEventFilter(state_.get());
        state_->widget->hide();
        state_->widget->setWindowModality(before);
    }
    return state_->ended;
}

void ModalWait::End() {
    state_->ended = true;
    if (state_->loop != nullptr) {
        state_->loop->quit();
    }
}

} // namespace svl
