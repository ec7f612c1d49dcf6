#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"
#include "platform/ui/window.h"
#include "platform/ui/window_events.h"

class CProjectDocument;
class ToolBar;
class MainWindow;
class MdiChildBase;

constexpr svl::ResId kMainWindowId{svl::ResType::kWorkWindow, 1};
constexpr svl::ResId kMainIconId{svl::ResType::kIcon, 256};
constexpr std::uint16_t kProductNameString = 256;
constexpr std::uint16_t kNoDefaultPrinterString = 15315;
constexpr std::uint16_t kNoConverseString = 15594;
constexpr std::uint16_t kOpenTitleString = 15261;
constexpr std::uint16_t kParlomateProjectString = 15318;
constexpr std::uint16_t kEngineGoneString = 15325;
constexpr std::uint16_t kNoCompatibleString = 15327;
constexpr std::uint16_t kParlomateNoEngineString = 15328;
constexpr std::uint16_t kTranslateDocumentCommand = 1601;

// Makes the project window of `pair` showing `document` under `frame`,
// which it owns from then on; null when it could not be made (the document
// then goes with the call).
using ProjectWindowMaker = std::function<MdiChildBase*(
    MainWindow& frame, const LanguagePairRef& pair, std::unique_ptr<CProjectDocument> document)>;

// The conversation program, started from the program's directory.
constexpr const char* kConverseProgram = "converse";

// The workbench's main window: the frame of the document windows, titled
// with the product's name. Every menu item and accelerator key arrives at
// Command.
class MainWindow : public svl::WorkWindow, public svl::WindowEventHandler {
public:
    MainWindow();
    ~MainWindow() override;

    // Offers the command to the active document window, then carries out
    // the application's own commands; true when it was taken (also when
    // nothing was to be done).
    bool Command(std::uint16_t id);

    // Every document window is asked to close; when all agree the window
    // closes, which ends the program.
    bool Close() override;
    // True once the window agreed to close.
    bool IsClosed() const { return closed_; }
    // The help index of the workbench.
    void RequestHelp();
    // The settings keep the window's size: -1 by -1 while maximised, the
    // size before while minimised, else the size now.
    void Resize() override;
    // The toolbar's bubble help works only while the window is active.
    void Activate() override;
    void Deactivate() override;

    // The directory the conversation program is started from: the
    // program's own unless set.
    void SetProgramDirectory(const std::string& directory) { program_directory_ = directory; }
    // The process id of the conversation program this window started; 0
    // for none.
    int GetConverseProcess() const { return converse_process_; }
    bool IsToolbarHidden() const { return toolbar_hidden_; }
    ToolBar& GetToolBar() const { return *toolbar_; }

    // Opening projects (open_project.cc). Source and target are internal
    // language codes (1000 to 1005), the defaults when the file names no
    // languages; an empty path starts a new project. True when a project
    // window was made.
    bool OpenProject(std::int32_t source, std::int32_t target, const CDynString& path);
    // Converts and reads `path` into `document` for `pair`; false when the
    // conversion failed (shown).
    bool ImportDocument(const CDynString& path, CProjectDocument& document,
                        const LanguagePairRef& pair);
    // The language-pair dialog centred on the screen, with a source filter
    // (a Windows language identifier, 0 for none); an empty reference when
    // cancelled.
    LanguagePairRef PickLanguagePair(std::int32_t sourceFilter);
    // "~Diccionarios...": a dictionary window for the pair the
    // language-pair dialog gives; nothing when it is cancelled.
    void OpenLookupForPair();
    // "~Inflexiones...": a new word search window for the pair the
    // language-pair dialog gives, with the pair's stored options; nothing
    // when it is cancelled.
    void OpenWordSearchForPair();
    // "~Opciones...": the options dialog of the active window or of the
    // application, centred on the screen.
    void ShowOptionsDialog();
    // "~Acerca de Varnemont Lumivox Pro...": the About box with the
    // engine's version (about_command.cc).
    void ShowAboutBox();
    // 1615: the multiple-file dialog, centred on the screen; it collects
    // choices and changes nothing (tool_dialog_commands.cc).
    void ShowMultiFileDialog();
    // 1709: the phrase assistant, which shows a sample template and keeps
    // nothing (tool_dialog_commands.cc).
    void ShowPhraseAssistant();
    // The first live project window whose document path equals `path`
    // without regard to case; null for none.
    MdiChildBase* FindProjectWindow(const CDynString& path) const;
    // The project window OpenProject made last; null for none.
    MdiChildBase* GetLastProjectWindow() const;
    // Who makes project windows; without a maker no project window can be
    // made.
    void SetProjectWindowMaker(ProjectWindowMaker maker) {
        make_project_window_ = std::move(maker);
    }
    // Keeps `window` until the main window goes; answers it.
    MdiChildBase* AdoptDocWindow(std::unique_ptr<MdiChildBase> window);
    // A kept window has closed: it goes once the event loop is idle again
    // (it may be closing from its own event).
    void ReleaseDocWindow(MdiChildBase* window);

private:
    void OpenChosenFile();
    void ShowListedWindow(std::int32_t n);
    void OpenRecentFile(std::int32_t n);
    // Shows the document's error, when it holds one; true when it did.
    bool ReportDocumentError(CProjectDocument& document);
    void StartConversationProgram();
    // The rule editor on a language pair the user picks; only one at a
    // time.
    void OpenRuleEditor();
    void EndConversationProgram();
    void SetupPrinter();
    void ShowHelpFile(std::uint16_t id);
    void ArrangeDocuments(std::uint16_t id);

    std::string program_directory_;
    ProjectWindowMaker make_project_window_;
    MdiChildBase* last_project_window_ = nullptr;
    std::vector<std::unique_ptr<MdiChildBase>> doc_windows_;
    std::vector<std::unique_ptr<MdiChildBase>> released_windows_;
    int release_idle_ = 0;
    CDynString last_path_;
    svl::Size remembered_size_{-1, -1};
    int converse_process_ = 0;
    std::unique_ptr<ToolBar> toolbar_;
    bool toolbar_hidden_ = false;
    bool closed_ = false;
};
