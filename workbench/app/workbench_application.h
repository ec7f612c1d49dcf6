#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/dyn_string.h"
#include "platform/ui/geometry.h"
#include "platform/ui/ui_string.h"
#include "workbench/app/app_menus.h"
#include "workbench/app/main_window.h"
#include "workbench/app/startup_document.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/program_start.h"
#include "workbench/shell/ui_settings.h"

namespace svl {
class Window;
}
class ConfigFile;
class SplashWindow;
class TranslationSession;
class WorkbenchCommandLine;
class CFindUI;
class WordExplorer;
struct FindState;

// The workbench: its start-up, its event loop and its shutdown.
class WorkbenchApplication : public ApplicationBase {
public:
    using SessionFactory = std::function<std::unique_ptr<TranslationSession>()>;

    // The resources are read from `resourceDirectory` (the program's own
    // directory in lvwin); sessions come from `makeSession`, null meaning
    // that none could be made.
    WorkbenchApplication(std::string resourceDirectory, SessionFactory makeSession);
    ~WorkbenchApplication() override;

    // Starts the workbench with the program's arguments (argv[0] the
    // program), runs it until its main window closes and shuts it down.
    // Answers 0, or 1 when start-up failed.
    int Main(int argc, char** argv);

    MainWindow* GetMainWindow() const { return main_window_.get(); }
    // Who makes the project windows, handed to the main window when it is
    // made.
    void SetProjectWindowMaker(ProjectWindowMaker maker) {
        make_project_window_ = std::move(maker);
    }
    TranslationSession* GetSession() const { return session_.get(); }
    // The settings read from "LVWIN.CFG" in the user's configuration
    // directory; null before start-up reads them and after shutdown.
    ConfigFile* GetSettings() const { return config_.get(); }
    // The parsed command line; null before start-up parses it and after
    // shutdown.
    const WorkbenchCommandLine* GetWorkbenchCommandLine() const { return command_line_.get(); }
    // The document the command line named for start-up to open, which the
    // main window opens as a project.
    const std::optional<StartupDocument>& GetStartupDocument() const { return startup_document_; }
    // Centres `window` on the screen.
    static void CenterWindow(svl::Window& window);

    // The menus and accelerator tables (workbench_application_menus.cc).
    // Menu bar kinds: 0 the empty workspace (512), 1 a tool window (513), 2
    // the project window (514); every item of the new bar's popups is
    // enabled.
    void SetMenuBar(int kind) override;
    // Removes the five tables, then inserts 1293 for kind 2, 1294 for 3, 259
    // for 4, 256 for 5, 265 for 6, none for other kinds.
    void SetAccelerators(int kind) override;
    void AddAccelerators(int kind) override;
    int GetAcceleratorKind() const { return accelerator_kind_; }
    void EnableSaveItems(bool enable) override;
    void EnablePrint(bool enable) override;
    void EnableUndo(bool enable);
    void EnableCutCopyDelete(bool enable);
    // Enables or disables the first item of that id in the current bar's
    // popups and the popups nested in them.
    void EnableMenuItem(std::uint16_t id, bool enable) override;
    // Items 1602 and 1613 name one sentence or several.
    void SetSentenceItemTexts(bool oneSentence) override;
    // The toolbar shows the font of the active pane's caret.
    void ShowCaretFont(const CharacterFormat& format) override;
    // The menu item and the toolbar button of the command.
    void EnableCommand(std::uint16_t command, bool enable) override;
    // Item 1908 ("Mostrar") stands while the toolbar is hidden, 1909
    // ("Ocultar") while it shows.
    void SwapToolbarItem(bool toolbarHidden);
    // A popup opens: the items' states follow the active document window
    // (nothing while a dialog is open).
    void UpdateMenus();
    // A popup closed: while no dialog is open, its items are enabled again.
    void RestoreMenuItems(svl::Menu& popup);
    // The window list at the end of popup 1900: after a separator, "~1 " and
    // the title of each open document window, at most nine.
    void BuildWindowList();
    svl::MenuBar* GetCurrentMenuBar() const { return current_bar_; }
    svl::PopupMenu* GetPopupMenu(std::uint16_t id) const { return menus_.Popup(id); }

    // Help (workbench_application_help.cc): the help file in use, then the
    // page of an id (svl::kHelpIndex for the index) or a keyword.
    void UseHowToHelp();
    void UseMainHelp();
    void UseGrammarHelp(std::int32_t language);
    bool ShowHelp(std::int32_t helpId);
    bool ShowHelpKeyword(const svl::String& keyword);

    // Dictionary windows open in the main window, as many as the session's
    // pairs allow (open_lookup.cc); with no main window, nowhere.
    void PlaceLookupWindows();
    // Word search windows open in the main window (open_word_search.cc).
    void PlaceWordSearchWindows();

    // The find service (workbench_application_find.cc): the find state
    // and dialog are made on the first call and kept until the end; the
    // dialog shows in find or replace mode over the main window.
    void OpenFindDialog(bool replace) override;
    FindState* GetFindState() const { return find_state_.get(); }

    // "~Explorar palabras..." (workbench_application_explorer.cc): the word
    // explorer is made on the first call and kept until the end; it shows
    // and starts only when a document window offers the word check.
    void ExploreWords();
    WordExplorer* GetWordExplorer() const { return word_explorer_.get(); }

    // The recent files of the settings and their items 1222-1226 in the
    // File menu.
    CDynString GetRecentFile(std::int32_t n) const;
    void AddRecentFile(const CDynString& path);
    void RemoveRecentFile(const CDynString& path);
    void BuildRecentFileMenu();

private:
    bool CreateMenus();
    bool CreateAccelerators();
    void SetMenuHandlers();
    void SetAcceleratorHandlers();
    void SetMenuActivateHandlers();
    void SetWindowMenu();
    void AttachNestedPopups();
    void PruneMenus();
    void SaveAlternateItemTexts();
    // Toolbar button 1202 enabled; the project window's buttons enabled
    // for kind 2 only.
    void SyncToolbarButtons(int kind);

    void ResetState();
    bool LoadResources();
    void ShowSplash();
    bool OpenSession();
    bool ParseCommandLine(int argc, char** argv);
    void LoadSettings();
    void SizeMainWindow();
    void Shutdown();

    std::string resource_directory_;
    SessionFactory make_session_;
    ProjectWindowMaker make_project_window_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<TranslationSession> session_;
    std::unique_ptr<WorkbenchCommandLine> command_line_;
    std::unique_ptr<MainWindow> main_window_;
    std::optional<StartupDocument> startup_document_;
    std::unique_ptr<ConfigFile> config_;
    UiSettings ui_settings_;
    AppMenus menus_;
    svl::MenuBar* current_bar_ = nullptr;
    int accelerator_kind_ = 0;
    // The texts of 1908, 1909, 1602, 1603, 1613, 1614 and strings 15523 and
    // 15524, taken before the alternates are removed.
    std::map<std::uint16_t, svl::String> saved_texts_;
    bool one_sentence_texts_ = true;
    svl::String help_file_;
    std::unique_ptr<FindState> find_state_;
    std::unique_ptr<CFindUI> find_dialog_;
    std::unique_ptr<WordExplorer> word_explorer_;
};
