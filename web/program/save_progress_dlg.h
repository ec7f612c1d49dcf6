#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/mfc/dialog.h"

// Dialog 136, "Descarga en curso de la página Web", shown beside the
// program's window while the bridge saves a page that takes longer than a
// moment (a page or frame fetched from the web): the page's address and
// how much of it has come. "Cancelar", Escape and the close box give the
// save up (the window's call-back); the dialog stays to show the next save.
class CSaveProgressDlg : public mfc::CDialog {
public:
    CSaveProgressDlg(CWnd* parent, std::function<void()> cancel);

    // Shows the dialog for the save of `address`, nothing come yet.
    void Show(const std::string& address);
    bool IsShown() const { return shown_; }
    // Hides it.
    void Hide();
    // The bytes of the page that have come so far.
    void SetReceived(std::int64_t bytes);

protected:
    void OnCancel() override;

private:
    std::function<void()> cancel_;
    bool shown_ = false;
};
