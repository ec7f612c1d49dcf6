/*
 * Builds the program's window, picks and loads a browser bridge and the core, and routes the
 * buttons and menu commands. OnInitDialog counts the available bridges and fills the menus, then
 * selects a browser and loads the core; the order matters because SelectBrowser marks its choice
 * in a menu that must already be filled. SelectBrowser loads a bridge on first use and makes it
 * current_, the one that pages are saved and shown through. The default browser and the on-top
 * state are read from product settings. The destructor detaches the loaded bridges from the window
 * before it unloads them.
 */
#include "web/program/translator_window.h"

#include <cerrno>

#include "platform/temp_file.h"
#include "platform/ui/mfc/move_window.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/viewer_process.h"
#include "web/core/registry_key.h"
#include "web/program/browser_kinds.h"
#include "web/program/options_dialogs.h"
#include "web/program/program_dialogs.h"
#include "web/program/program_strings.h"

namespace {

using mfc::ControlKind;

constexpr std::uint32_t kEnglish = 9;
constexpr std::int32_t kTextBuffer = 256;
constexpr const char* kWebBrowserSetting = "WebBrowser";
constexpr const char* kOnTopSetting = "OnTop";

void Notify(void* context, std::int32_t notification, std::intptr_t parameter) {
    static_cast<CTranslatorWindow*>(context)->OnBridgeNotification(notification, parameter);
}

// The kind that the "WebBrowser" value names; kind 1 when it cannot be
// read.
int ReadDefaultKind(bool& read) {
    std::string text;
    read = ReadProductSetting(platform::RegistryRoot::kCurrentUser, kWebBrowserSetting, text);
    return read ? BrowserKindOfRegistryText(text.c_str()) : 1;
}

// The WinExec result that the system's error number of a failed start
// stands for.
int ExecResult(int error) {
    // OnLex chooses its message by these codes. An error with no case of its own, such as EACCES,
    // gives 31 and so the general message with the program's name.
    switch (error) {
    case ENOMEM:
    case EAGAIN:
        return 0;
    case ENOENT:
        return 2;
    case ENOTDIR:
        return 3;
    case ENOEXEC:
        return 11;
    default:
        return 31;
    }
}

} // namespace

const mfc::DialogTemplate& TranslatorTemplate() {
    // The template leaves room for the menu button, which the constructor adds: the help button
    // ends at 151 + 46 = 197, the picture starts at 238, and the menu button takes 200 to 234.
    static const mfc::DialogTemplate dialog{
        kTranslatorDialog,
        kProgramName,
        272,
        25,
        {
            {ControlKind::kButton, kTranslateButton, "&Traducir", 3, 5, 46, 16},
            {ControlKind::kButton, kOptionsButton, "&Opciones", 53, 5, 46, 16},
            {ControlKind::kButton, kLexButton, "&Lex", 102, 5, 46, 16},
            {ControlKind::kButton, kHelpButton, "A&yuda", 151, 5, 46, 16},
            {ControlKind::kStatic, kPictureStatic, kProgramName, 238, 7, 30, 11},
        }};
    return dialog;
}

CTranslatorWindow::CTranslatorWindow(ProgramPaths paths)
    : CDialog(TranslatorTemplate(), nullptr), paths_(std::move(paths)),
      save_progress_(this, [this] { OnCancelSave(); }) {
    for (int kind = 0; kind < kBrowserKinds; ++kind)
        bridges_[kind] = std::make_unique<CBrowserBridge>(kind, paths_.BridgePath(kind));
    // Bridges get a pointer to this member, so the window must stay at its address until the
    // destructor has taken the pointer back.
    notify_target_ = WBNotifyTarget{&Notify, this};
    system_menu_.SetCommandWindow(this);
    browser_menu_.SetCommandWindow(this);
    menu_button_ = std::make_unique<mfc::CMenuButton>(*this, kMenuButton, "\xBB", system_menu_);
    int x = 200, y = 5, width = 34, height = 16;
    MapDialogRect(x, y, width, height);
    mfc::MoveWindow(*menu_button_, x, y, width, height);
}

CTranslatorWindow::~CTranslatorWindow() {
    closing_ = true;
    KillTimer(kSaveTimer);
    KillTimer(kServeTimer);
    // The file has to go first, because the private directory is removed at the end as an empty
    // one.
    DeleteTemporaryFile();
    // PVClose may be null when the core was loaded but is not complete, as LoadCore sets
    // core_loaded_ in that case too. It has to run before Unload, which takes its code away.
    if (core_loaded_ && core_.PVClose != nullptr)
        core_.PVClose();
    core_.Unload();
    core_loaded_ = false;
    for (auto& bridge : bridges_) {
        // Only a loaded bridge has the function to call. The target is withdrawn before the
        // library goes, so that the bridge no longer holds a pointer to a window being destroyed.
        if (bridge->IsLoaded())
            bridge->WBSetDocHandle(nullptr);
        bridge->Unload();
    }
    if (!private_directory_.empty())
        platform::RemoveEmptyDirectory(private_directory_);
}

bool CTranslatorWindow::OnInitDialog() {
    // Counted before anything else because the menus here, SelectBrowser's check marks and
    // OnOptions all depend on whether there are two or more.
    available_ = 0;
    for (const auto& bridge : bridges_)
        available_ += bridge->IsAvailable() ? 1 : 0;
    system_menu_.AppendMenu(mfc::MF_STRING, kAboutCommand, ProgramString(kAboutItemString));
    system_menu_.AppendMenu(mfc::MF_STRING, kHomePageCommand, ProgramString(kHomePageItemString));
    system_menu_.AppendMenu(mfc::MF_STRING, kOnTopCommand, ProgramString(kOnTopItemString));
    std::string on_top;
    const bool top_most =
        ReadProductSetting(platform::RegistryRoot::kCurrentUser, kOnTopSetting, on_top) &&
        on_top == "True";
    system_menu_.CheckMenuItem(kOnTopCommand, top_most ? mfc::MF_CHECKED : mfc::MF_UNCHECKED);
    mfc::SetTopMost(*this, top_most);
    if (available_ >= 2) {
        system_menu_.AppendMenu(mfc::MF_SEPARATOR);
        for (int kind = 0; kind < kBrowserKinds; ++kind) {
            if (bridges_[kind]->IsAvailable()) {
                const BrowserKind& row = *FindBrowserKind(kind);
                browser_menu_.AppendMenu(mfc::MF_STRING, row.menu_command,
                                         ProgramString(row.menu_text));
            }
        }
        system_menu_.AppendPopup(browser_menu_, ProgramString(kWebBrowserMenuString));
    }
    ChooseStartBrowser();
    LoadCore();
    // SelectBrowser updated the button before the core was loaded, so it has to be done again.
    UpdateTranslateButton();
    return true;
}

void CTranslatorWindow::ChooseStartBrowser() {
    bool read = false;
    const int kind = ReadDefaultKind(read);
    if (!read) {
        // Chromium's bridge reaches a browser that runs on any desktop; the
        // Navigator-role one needs a peer on the bus that few systems have.
        WriteProductSetting(platform::RegistryRoot::kCurrentUser, kWebBrowserSetting,
                            FindBrowserKind(0)->registry_text);
    }
    const int start = read ? kind : 0;
    if (SelectBrowser(start))
        return;
    static constexpr int kFallbackOrder[kBrowserKinds] = {1, 0, 2, 3, 4};
    for (int at = 0; at < available_; ++at) {
        if (kFallbackOrder[at] != start && SelectBrowser(kFallbackOrder[at]))
            return;
    }
}

bool CTranslatorWindow::SelectBrowser(int kind) {
    const BrowserKind* row = FindBrowserKind(kind);
    // The row test comes first, so a kind outside the table is never used as an index. On each
    // false return current_ keeps the bridge it had.
    if (row == nullptr || !bridges_[kind]->IsAvailable())
        return false;
    CBrowserBridge& bridge = *bridges_[kind];
    if (!bridge.IsLoaded()) {
        if (bridge.Load() != 0) {
            MessageBox(bridge.ErrorText());
            bridge.Unload();
            return false;
        }
        // Done once per load: a bridge stays loaded when another is chosen, and all of them share
        // one target.
        bridge.WBSetDocHandle(&notify_target_);
    }
    current_ = &bridge;
    if (available_ >= 2) {
        for (int other = 0; other < kBrowserKinds; ++other) {
            browser_menu_.CheckMenuItem(FindBrowserKind(other)->menu_command,
                                        other == kind ? mfc::MF_CHECKED : mfc::MF_UNCHECKED);
        }
    }
    SetWindowText(ProgramString(row->title));
    UpdateTranslateButton();
    return true;
}

void CTranslatorWindow::LoadCore() {
    if (core_loaded_)
        return;
    if (!core_.Load(paths_.CorePath())) {
        ShowString(kMissingLibraryString, ProgramString(kCoreLibraryString));
        return;
    }
    core_loaded_ = true;
    if (core_.Complete())
        core_.PVInit();
    else
        ShowString(kInternalErrorString);
}

void CTranslatorWindow::UpdateTranslateButton() {
    if (CWnd* button = GetDlgItem(kTranslateButton))
        button->EnableWindow(current_ != nullptr && core_.Complete());
}

void CTranslatorWindow::ShowString(int id, const std::string& suffix) {
    MessageBox(std::string(ProgramString(id)) + suffix);
}

bool CTranslatorWindow::OnCommand(int id, int code) {
    switch (id) {
    case kTranslateButton:
        OnTranslate();
        return true;
    case kOptionsButton:
        OnOptions();
        return true;
    case kLexButton:
        OnLex();
        return true;
    case kHelpButton:
        if (mfc::AfxGetApp() != nullptr)
            mfc::AfxGetApp()->WinHelp(kProgramHelp);
        return true;
    case kAboutCommand: {
        CProgramAboutDlg about(this);
        about.DoModal();
        return true;
    }
    case kHomePageCommand: {
        if (!core_.Complete() || current_ == nullptr)
            return true;
        char address[kTextBuffer] = {};
        core_.PVGetHomePageURL(address, kTextBuffer, kEnglish);
        if (address[0] != '\0')
            current_->WBShowFile(address, current_->window);
        return true;
    }
    case kOnTopCommand: {
        // The check mark is read as the current state, and the setting, the mark and the window
        // all change to its opposite.
        const bool was_checked = (system_menu_.GetMenuState(kOnTopCommand) & mfc::MF_CHECKED) != 0;
        WriteProductSetting(platform::RegistryRoot::kCurrentUser, kOnTopSetting,
                            was_checked ? "False" : "True");
        system_menu_.CheckMenuItem(kOnTopCommand,
                                   was_checked ? mfc::MF_UNCHECKED : mfc::MF_CHECKED);
        mfc::SetTopMost(*this, !was_checked);
        return true;
    }
    default:
        break;
    }
    // Browser commands come from the table of kinds rather than from the cases above; a negative
    // answer means the id is none of them.
    const int kind = BrowserKindOfCommand(id);
    if (kind >= 0) {
        SelectBrowser(kind);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CTranslatorWindow::OnOptions() {
    // With fewer than two browsers there is nothing to choose, so only the cache options are
    // offered.
    if (available_ < 2) {
        CCacheOptionsDlg options(this, core_);
        options.DoModal();
        return;
    }
    bool read = false;
    // This is the stored default, which can differ from current_ after a choice in the menu,
    // because SelectBrowser does not write the setting.
    const int read_kind = ReadDefaultKind(read);
    std::vector<int> kinds;
    for (const int kind : {1, 0, 2, 3, 4}) {
        if (bridges_[kind]->IsAvailable())
            kinds.push_back(kind);
    }
    CBrowserOptionsDlg options(this, core_, kinds, read_kind);
    options.DoModal();
}

void CTranslatorWindow::OnLex() {
    const int error = platform::SpawnProgram(paths_.DictionaryEditorPath(), {});
    if (error == 0)
        return;
    const std::string name = ProgramString(kDictionaryEditorString);
    // The system's error number goes through ExecResult first: ENOENT gives 2, and the box shows
    // the file-not-found text with the editor's name and kDictionaryEditorMissing.
    switch (ExecResult(error)) {
    case 0:
        ShowString(kNoMemoryString);
        break;
    case 2:
        ShowString(kFileNotFoundString, name + "\n\n" + kDictionaryEditorMissing);
        break;
    case 3:
        ShowString(kPathNotFoundString, name);
        break;
    case 11:
        ShowString(kBadProgramString);
        break;
    default:
        ShowString(kCannotRunString, name);
        break;
    }
}
