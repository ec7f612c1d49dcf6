#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/menu.h"
#include "web/program/browser_bridge.h"
#include "web/program/core_library.h"
#include "web/program/program_paths.h"
#include "web/program/save_progress_dlg.h"

// Commands and controls of the program's window (dialog 1019).
enum TranslatorCommand : int {
    kAboutCommand = 16,
    kHomePageCommand = 80,
    kOnTopCommand = 96,
    kTranslateButton = 1000,
    kOptionsButton = 1008,
    kLexButton = 1025,
    kHelpButton = 1027,
    kMenuButton = 1029,
    kPictureStatic = 140,
};

// The web-page translator's window: four buttons beside the browser, and
// a menu button that holds what a Windows program keeps in its system menu
// (about box, home page, "Siempre &visible", the "&Web Browser" choice).
// It binds one bridge library per browser kind and the web core library,
// and carries a page from the browser through the core and back.
class CTranslatorWindow : public mfc::CDialog {
public:
    // Save states of a page.
    enum SaveState { kIdle = 0, kSaveRequested = 1, kSaving = 2, kSaved = 3 };
    // The save timer's identifier and period; the silence after which the
    // user is asked whether to wait on.
    static constexpr std::uintptr_t kSaveTimer = 1;
    static constexpr std::uint32_t kSaveTimerPeriod = 500;
    static constexpr std::uint64_t kSilenceLimit = 21000;
    // The timer that serves a bridge without a descriptor to watch while it
    // saves (its WBProcessEvents), and its period.
    static constexpr std::uintptr_t kServeTimer = 2;
    static constexpr std::uint32_t kServeTimerPeriod = 20;

    explicit CTranslatorWindow(ProgramPaths paths);
    ~CTranslatorWindow() override;

    // Makes `kind` the current bridge, loading it when needed; false when
    // its library is missing or cannot be loaded (the error was shown).
    bool SelectBrowser(int kind);
    void ChooseStartBrowser();
    void LoadCore();

    bool OnCommand(int id, int code) override;

    // A notification of the current bridge (begin, progress, end) and its
    // parameter (for progress, the bytes come so far, or 0).
    void OnBridgeNotification(std::int32_t notification, std::intptr_t parameter);

    const CBrowserBridge* CurrentBridge() const { return current_; }
    SaveState GetSaveState() const { return save_state_; }

protected:
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;

private:
    void OnTranslate();
    void OnOptions();
    void OnLex();
    void OnSaveTimer();
    // Translates the saved page and its frames, then shows the result.
    void TranslateSavedPage();
    // Starts the save of the next frame of the page's frame table that may
    // be fetched; false when none is left.
    bool SaveNextFrame();
    // Translates the frame saved into the temporary file.
    void TranslateSavedFrame();
    // Shows the translated page and ends the pass.
    void FinishPage();
    // Starts saving `address` into a new temporary file: state 1, the
    // timer; false when the file or the timer cannot be made or the bridge
    // refuses (saying why when it can).
    bool StartSave(const std::string& address);
    // Why the save that ended failed, in words; empty when the page is
    // there.
    std::string SaveFailure() const;
    // Done with the frame saved into the temporary file, which goes: on to
    // the next frame, or to the end of the pass.
    void NextFrame();
    // The user gave the save under way up (the progress dialog's
    // "Cancelar"): it ends and the program says that nothing was saved.
    void OnCancelSave();
    // Back to idle: no timer, no record, no temporary file, no progress
    // dialog; a save under way is given up at the bridge.
    void EndSave();
    // A new private temporary file kept in temp_path_; false (after string
    // 139) when none can be made.
    bool MakeTemporaryFile();
    void DeleteTemporaryFile();
    void ShowString(int id, const std::string& suffix = std::string());
    // "&Traducir" works only with a current bridge and the whole core.
    void UpdateTranslateButton();

    ProgramPaths paths_;
    std::array<std::unique_ptr<CBrowserBridge>, 5> bridges_;
    int available_ = 0;
    CBrowserBridge* current_ = nullptr;
    CCoreLibrary core_;
    bool core_loaded_ = false;
    mfc::CMenu system_menu_;
    mfc::CMenu browser_menu_;
    std::unique_ptr<mfc::CMenuButton> menu_button_;
    WBNotifyTarget notify_target_{};

    // The private directory of the program's temporary files, made at the
    // first save.
    std::string private_directory_;
    // The page's record while its frames are fetched; the result to show.
    std::unique_ptr<TranslatePageOptions> options_;
    std::string result_;
    int frame_slot_ = 0;
    bool frame_pass_ = false;

    std::string page_address_;
    std::string page_title_;
    // The address of the page or frame being saved.
    std::string saving_address_;
    std::string temp_path_;
    CSaveProgressDlg save_progress_;
    SaveState save_state_ = kIdle;
    std::uint64_t last_activity_ = 0;
    bool save_registered_ = false;
    bool asking_ = false;
    bool closing_ = false;
};
