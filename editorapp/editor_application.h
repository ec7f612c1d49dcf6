#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "editorapp/editor_settings.h"
#include "model/trans_choice_ref.h"
#include "workbench/shell/application_base.h"

namespace svl {
class Accelerator;
}
class EditorLookupWindow;
class EditorWindowBase;
class EditorWordSearchWindow;
class SplashWindow;
class TranslationSession;
class WorkbenchCommandLine;

// The dictionary editor, lexedit: the workbench's dictionary window and
// word search window as top-level windows of a program of their own. At
// start-up the user picks a language pair; the dictionary window opens on
// it, and the program ends when its last window closes.
class EditorApplication : public ApplicationBase {
public:
    using SessionFactory = std::function<std::unique_ptr<TranslationSession>()>;

    // The accelerator kinds and their tables: the entry editor's keys
    // (1293), the dictionary window's (1294) and the word search window's
    // (259).
    static constexpr int kEntryEditorKeys = 0;
    static constexpr int kLookupKeys = 1;
    static constexpr int kWordSearchKeys = 2;
    // The help file of the program's windows.
    static constexpr const char* kHelpFile = "LEXEDIT.HLP";

    // The resources and the fallback settings file are read from
    // `programDirectory`; sessions come from `makeSession`, null meaning
    // that none could be made. The settings live in the user's
    // configuration directory (UserEditorSettings).
    EditorApplication(std::string programDirectory, SessionFactory makeSession);
    ~EditorApplication() override;

    // Starts the editor with the program's arguments (argv[0] the
    // program), runs it until its last window closes and shuts it down.
    // Answers 0, or 1 when start-up failed. A start that ends for want of
    // a session or a language pair, or because the user chose none,
    // leaves the settings file as it was; every other end writes it.
    int Main(int argc, char** argv);

    // The language-pair dialog 290 over no window, centred; the chosen
    // pair, or an empty one when the user cancelled.
    LanguagePairRef ChooseLanguagePair();

    // Removes the three tables from the application's tables in force and
    // inserts the kind's; any other kind leaves none.
    void SetAccelerators(int kind) override;
    void AddAccelerators(int kind) override;
    int GetAcceleratorKind() const { return accelerator_kind_; }
    // A key of the tables: the active window's command; false (not
    // handled) when no editor window is active or it refuses it.
    bool OnAccelerator(std::uint16_t id);

    // The window that became active (null: none is).
    void SetActiveWindow(EditorWindowBase* window) { active_window_ = window; }
    EditorWindowBase* GetActiveWindow() const { return active_window_; }

    EditorSettings& Settings() { return *settings_; }
    TranslationSession* GetSession() const { return session_.get(); }

    // The dictionary window of an equivalent pair, brought to the top and
    // looking the word up, else a new one; null when none can be made.
    EditorLookupWindow* ShowInLookupWindow(const LanguagePairRef& pair, const CDynString& word);
    // The word search window of an equivalent pair, else a new one,
    // brought to the top and showing the reading's candidate (1-based).
    EditorWordSearchWindow* ShowInflections(const LanguagePairRef& pair,
                                            const CTransChoiceRef& reading,
                                            std::uint16_t candidate);
    void BringToTop(EditorWindowBase& window);
    // The page of the topic in the program's help.
    void ShowHelp(std::int32_t topic);
    // The window closed: it is deleted once the event loop is back, and
    // the last one ends the loop.
    void ReleaseWindow(EditorWindowBase* window);
    const std::vector<std::unique_ptr<EditorWindowBase>>& GetWindows() const { return windows_; }

private:
    void ResetState();
    void ShowSplash();
    bool OpenSession();
    bool ParseCommandLine(int argc, char** argv);
    void LoadAccelerators();
    // Frees what start-up made; with `save`, writes the settings first.
    void Shutdown(bool save);
    template <typename Window> Window* Adopt(std::unique_ptr<Window> window);

    std::string program_directory_;
    SessionFactory make_session_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<TranslationSession> session_;
    std::unique_ptr<WorkbenchCommandLine> command_line_;
    std::unique_ptr<EditorSettings> settings_;
    std::array<std::unique_ptr<svl::Accelerator>, 3> accelerators_;
    int accelerator_kind_ = -1;
    EditorWindowBase* active_window_ = nullptr;
    std::vector<std::unique_ptr<EditorWindowBase>> windows_;
    std::vector<std::unique_ptr<EditorWindowBase>> released_;
    int release_idle_ = 0;
};
