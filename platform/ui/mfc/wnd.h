#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/resource_file/res_id.h"
#include "platform/ui/mfc/win32_codes.h"
#include "platform/ui/ui_string.h"

class QWidget;

namespace svl {
class Timer;
}

// The MFC-shaped face of the user-interface layer, over the same toolkit
// and test driver as the StarView-shaped face (namespace svl): dialogs made
// from templates in code, their controls reached by identifier, message
// boxes with the Win32 type bits, timers and the wait cursor. Texts are
// svl::String (Windows-1252).
namespace mfc {

using svl::String;

// A window of the face: a toolkit window that this object owns (unless its
// parent's window went first). The test driver finds it by its resource
// key: a dialog as (ModalDialog or ModelessDialog, number), a control as
// (its kind, identifier) in its dialog.
class CWnd {
public:
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    // A window's title; a control's caption or text.
    void SetWindowText(const String& text);
    String GetWindowText() const;
    void EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    // SW_SHOW or SW_HIDE.
    void ShowWindow(int command);
    // Gives the window the keyboard's focus.
    void SetFocus();
    bool IsWindowVisible() const;

    // A control of this window by its identifier; null when there is none.
    virtual CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return control_id_; }

    // Starts (or restarts) the timer `id`: OnTimer(id) runs every `elapse`
    // milliseconds of the layer's clock until KillTimer. Answers `id`, or 0
    // for the identifier 0. A timer's OnTimer may kill or restart it.
    std::uintptr_t SetTimer(std::uintptr_t id, std::uint32_t elapse);
    // False when no such timer runs.
    bool KillTimer(std::uintptr_t id);

    // MessageBox (message_box.h) owned by this window; an empty caption
    // is the application's name.
    int MessageBox(const String& text, const String& caption = String(),
                   std::uint32_t type = MB_OK);

    // A control's notification (BN_CLICKED, LBN_SELCHANGE) or a command
    // `id`; answers whether it was handled.
    virtual bool OnCommand(int id, int code);

    // The toolkit's window, for the layer and its test driver; null once a
    // parent's destruction took it.
    QWidget* GetWidget() const;
    CWnd* GetParent() const { return parent_; }

protected:
    CWnd();
    // Takes `widget` (not null) as this window of `key`, a control of
    // `parent` with identifier `control_id` when `parent` is given.
    void Attach(QWidget* widget, svl::ResId key, CWnd* parent, int control_id);
    virtual void OnTimer(std::uintptr_t id);
    // Stops every timer of the window.
    void KillAllTimers();

private:
    struct State;
    std::unique_ptr<State> state_;
    CWnd* parent_ = nullptr;
    int control_id_ = 0;
    // Stopped timers stay here until the window goes: a timer's own
    // OnTimer may kill it.
    std::map<std::uintptr_t, std::unique_ptr<svl::Timer>> timers_;
};

} // namespace mfc
