#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/menu.h"

class CBuildpeekDlgAutoProxy;

inline constexpr int kBuildpeekDialog = 102;
inline constexpr int kAboutDialog = 100;
inline constexpr int kVersionList = 1000;
inline constexpr int kMenuButton = 1001;
inline constexpr int kAboutVersionLabel = 1002;
inline constexpr int kAboutCopyrightLabel = 1003;
inline constexpr int kAboutCommand = 16;

// The version viewer's window: the programs and libraries of a directory
// with their versions, in the interface language's texts. While an
// automation proxy is attached, OK, Cancel and the close box only hide it.
class CBuildpeekDlg : public mfc::CDialog {
public:
    // Lists `directory` (a system name) for `language` (an interface
    // language identifier).
    CBuildpeekDlg(std::string directory, std::int32_t language);
    ~CBuildpeekDlg() override;

    // Adds a row of `file_name` and its version after the rows so far.
    void AddVersionRow(const std::string& file_name, const std::string& version);

    void AttachProxy(CBuildpeekDlgAutoProxy* proxy) { proxy_ = proxy; }
    CBuildpeekDlgAutoProxy* GetProxy() const { return proxy_; }

    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    bool CanExit();

    std::string directory_;
    std::int32_t language_;
    int base_ = 0;
    int rows_ = 0;
    CBuildpeekDlgAutoProxy* proxy_ = nullptr;
    mfc::CMenu system_menu_;
    std::unique_ptr<mfc::CMenuButton> menu_button_;
};

// "About Buildpeek", in the texts of the interface language whose block
// begins at `base` (buildpeek::LanguageBase).
class CAboutDlg : public mfc::CDialog {
public:
    CAboutDlg(mfc::CWnd* parent, int base);

protected:
    bool OnInitDialog() override;

private:
    int base_;
};
