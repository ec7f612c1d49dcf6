/*
 * Ties a window object to a toolkit widget and runs its timers. Attach stores the widget in a
 * QPointer, and the other methods reach it through GetWidget, which is null before Attach and
 * after the toolkit has destroyed the widget; they then do nothing or give an empty or false
 * answer. Timers sit in a map by identifier, and each one's timeout leads to the virtual OnTimer.
 */
#include "platform/ui/mfc/wnd.h"

#include <QPointer>
#include <QWidget>

#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mnemonic.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/timer.h"
#include "platform/ui/widget_text.h"
#include "platform/ui/window_ids.h"

namespace mfc {

struct CWnd::State {
    QPointer<QWidget> widget;
};

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // The timer handlers hold a plain pointer to this object, so they stop before anything is torn
    // down.
    KillAllTimers();
    // If a parent's destruction took the widget first, the QPointer is null and the delete does
    // nothing.
    if (state_ != nullptr)
        delete state_->widget.data();
}

void CWnd::Attach(QWidget* widget, svl::ResId key, CWnd* parent, int control_id) {
    state_ = std::make_unique<State>();
    state_->widget = widget;
    parent_ = parent;
    control_id_ = control_id;
    svl::MarkWidget(*widget, key);
}

QWidget* CWnd::GetWidget() const {
    return state_ == nullptr ? nullptr : state_->widget.data();
}

void CWnd::SetWindowText(const String& text) {
    // Callers mark mnemonics with '&', the layer below with '~': "&Save" is passed on as "~Save".
    // GetWindowText converts the other way.
    if (QWidget* widget = GetWidget())
        svl::SetWidgetText(*widget, svl::TildeMnemonics(svl::ToQString(text)));
}

String CWnd::GetWindowText() const {
    const QWidget* widget = GetWidget();
    return widget == nullptr ? String()
                             : svl::FromQString(svl::ToolkitMnemonics(svl::WidgetText(*widget)));
}

void CWnd::EnableWindow(bool enable) {
    if (QWidget* widget = GetWidget())
        widget->setEnabled(enable);
}

bool CWnd::IsWindowEnabled() const {
    const QWidget* widget = GetWidget();
    return widget != nullptr && widget->isEnabled();
}

void CWnd::ShowWindow(int command) {
    // Any command other than SW_HIDE shows the window.
    if (QWidget* widget = GetWidget())
        widget->setVisible(command != SW_HIDE);
}

void CWnd::SetFocus() {
    if (QWidget* widget = GetWidget())
        widget->setFocus();
}

bool CWnd::IsWindowVisible() const {
    const QWidget* widget = GetWidget();
    return widget != nullptr && widget->isVisible();
}

CWnd* CWnd::GetDlgItem(int) const {
    return nullptr;
}

std::uintptr_t CWnd::SetTimer(std::uintptr_t id, std::uint32_t elapse) {
    if (id == 0)
        return 0;
    // The first use of an identifier inserts a null entry, filled below; later calls reuse that
    // timer and its handler, changing only the interval and restarting it.
    std::unique_ptr<svl::Timer>& timer = timers_[id];
    if (timer == nullptr) {
        timer = std::make_unique<svl::Timer>();
        timer->SetTimeoutHdl([this, id](void*) {
            OnTimer(id);
            return 0L;
        });
    }
    timer->SetTimeout(elapse);
    timer->Start();
    return id;
}

bool CWnd::KillTimer(std::uintptr_t id) {
    const auto found = timers_.find(id);
    // A killed timer keeps its map entry, so being found is not enough: it must also be active.
    if (found == timers_.end() || !found->second->IsActive())
        return false;
    found->second->Stop();
    return true;
}

void CWnd::KillAllTimers() {
    for (auto& [id, timer] : timers_)
        timer->Stop();
}

void CWnd::OnTimer(std::uintptr_t) {}

bool CWnd::OnCommand(int, int) {
    return false;
}

int CWnd::MessageBox(const String& text, const String& caption, std::uint32_t type) {
    // The qualification is needed because the member of the same name hides the free function.
    return mfc::MessageBox(this, text, caption, type);
}

} // namespace mfc
