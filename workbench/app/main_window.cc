/*
 * Runs the workbench's main window: it carries out menu commands, opens and owns document windows,
 * starts and ends the conversation program, and records its size in the settings. Command offers
 * each number to the active document window first and handles here what that window declines. An
 * adopted document window lives in doc_windows_ until it reports that it closed; ReleaseDocWindow
 * then moves it to released_windows_, which an idle handler empties later. The application object
 * is looked up anew at each use and may be absent, in which case the steps that need it are
 * skipped.
 */
#include "workbench/app/main_window.h"

#include <algorithm>
#include <array>

#include "core/language_table.h"
#include "platform/file_system.h"
#include "platform/ui/application.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/help.h"
#include "platform/ui/mdi.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "platform/viewer_process.h"
#include "workbench/app/app_menus.h"
#include "workbench/app/tool_bar.h"
#include "workbench/app/workbench_application.h"
#include "workbench/editing/rule_editor.h"
#include "workbench/editing/rule_set_texts.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/file_filters.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/speech_engine.h"

namespace {

constexpr std::uint16_t kSaveCommand = 1204;
constexpr std::uint16_t kDictionariesItem = 1701;
constexpr std::uint16_t kInflectionsItem = 1702;
constexpr std::uint16_t kOptionsItem = 1710;
constexpr std::uint16_t kExploreWordsItem = 1712;
constexpr std::uint16_t kMultipleFilesItem = 1615;
constexpr std::uint16_t kPhraseAssistantItem = 1709;

// The languages of the grammar items 2002 to 2007, in the items' order.
constexpr std::array<std::int32_t, 6> kGrammarLanguages = {1000, 1001, 1003, 1004, 1002, 1005};

// Null both when there is no application and when it is of another type, so each caller has to
// test the result.
WorkbenchApplication* App() {
    return dynamic_cast<WorkbenchApplication*>(svl::GetpApp());
}

void ErrorString(svl::Window* parent, std::uint16_t text) {
    svl::ErrorBox(parent, kErrorBox, svl::GetResMgr().GetString(text)).Execute();
}

} // namespace

MainWindow::MainWindow() : svl::WorkWindow(nullptr, kMainWindowId) {
    // Boxes show over it, and closing it ends the program, even while the
    // splash window (made first) is still there.
    if (svl::Application* application = svl::GetpApp())
        application->SetAppWindow(this);
    SetIcon(kMainIconId);
    SetText(svl::GetResMgr().GetString(kProductNameString));
    // The toolbar has to exist before this window is registered for its own events, because
    // Activate and Deactivate use it without a null check.
    toolbar_ = std::make_unique<ToolBar>(*this, IsSpeechAvailable());
    svl::SetWindowEventHandler(*this, this);
    const svl::FontMetric metric = GetFontMetric();
    // The line height is the sum of three font measures: ascent 12, descent 3 and leading 1 give
    // 16.
    if (ApplicationBase* application = GetApplicationBase())
        application->SetLineHeight(metric.ascent + metric.descent + metric.leading);
}

// The idle handler goes first, since it holds a pointer to this window and would otherwise run
// after the window is gone. The document windows are destroyed next, here in the body, while the
// main window they belong to is still whole. The application's main window is reset only if it is
// still this one.
MainWindow::~MainWindow() {
    if (release_idle_ != 0)
        if (svl::Application* application = svl::GetpApp())
            application->RemoveIdleHdl(release_idle_);
    released_windows_.clear();
    doc_windows_.clear();
    svl::SetWindowEventHandler(*this, nullptr);
    if (svl::Application* application = svl::GetpApp();
        application != nullptr && application->GetAppWindow() == this)
        application->SetAppWindow(nullptr);
}

// Answers true for every number, even one that no case handles, so the result does not tell the
// caller whether anything happened.
bool MainWindow::Command(std::uint16_t id) {
    ApplicationBase* base = GetApplicationBase();
    if (MdiChildBase* window = base == nullptr ? nullptr : base->GetActiveDocWindow())
        if (window->Command(id))
            return true;
    // Covers 0x7F00 to 0x7F08; 0x7F02 asks for position 2, the third shown window.
    if (id >= kFirstWindowListItem && id < kFirstWindowListItem + kWindowListLength) {
        ShowListedWindow(id - kFirstWindowListItem);
        return true;
    }
    // Covers items 1222 to 1226, so 1224 opens the recent file at position 2.
    if (id >= kFirstRecentItem && id < kFirstRecentItem + kRecentItemCount) {
        OpenRecentFile(id - kFirstRecentItem);
        return true;
    }
    switch (id) {
    case kNewProjectItem:
        OpenProject(kLangEnglish, GetDefaultTargetLanguage(), CDynString());
        break;
    case kOpenItem:
        OpenChosenFile();
        break;
    case kSaveAllItem:
        // Each project window gets the save command directly, whichever window is active, and a
        // window that declines it does not stop the rest.
        for (MdiChildBase* window : LiveDocWindows())
            if (window->GetWindowKind() == kProjectWindowKind)
                window->Command(kSaveCommand);
        break;
    case kPrinterSetupItem:
        SetupPrinter();
        break;
    case kExitItem:
        // If the document windows do not all close, the program goes on and the conversation
        // program is left running.
        if (svl::CloseAllMdiWindows(*this)) {
            EndConversationProgram();
            if (svl::Application* application = svl::GetpApp())
                application->Quit();
        }
        break;
    case kConversationItem:
        StartConversationProgram();
        break;
    case kRulesItem:
        OpenRuleEditor();
        break;
    case kDictionariesItem:
        OpenLookupForPair();
        break;
    case kInflectionsItem:
        OpenWordSearchForPair();
        break;
    case kOptionsItem:
        ShowOptionsDialog();
        break;
    case kExploreWordsItem:
        if (WorkbenchApplication* application = App())
            application->ExploreWords();
        break;
    case kAboutItem:
        ShowAboutBox();
        break;
    case kMultipleFilesItem:
        ShowMultiFileDialog();
        break;
    case kPhraseAssistantItem:
        ShowPhraseAssistant();
        break;
    case 1901:
    case 1902:
    case 1903:
    case 1904:
    case 1905:
        ArrangeDocuments(id);
        break;
    case 1906:
        svl::CloseAllMdiWindows(*this);
        break;
    case kShowToolbarItem:
    case kHideToolbarItem:
        // One assignment serves both items: 1909 hides the toolbar and 1908 shows it. The menu
        // item is swapped afterwards, from the new state.
        toolbar_hidden_ = id == kHideToolbarItem;
        if (toolbar_hidden_)
            toolbar_->Hide();
        else
            toolbar_->Show();
        if (WorkbenchApplication* application = App())
            application->SwapToolbarItem(toolbar_hidden_);
        break;
    case kHelpIndexItem:
    case 2002:
    case 2003:
    case 2004:
    case 2005:
    case 2006:
    case 2007:
    case kHowToHelpItem:
        ShowHelpFile(id);
        break;
    default:
        break;
    }
    return true;
}

// The window list counts the shown document windows in their order.
void MainWindow::ShowListedWindow(std::int32_t n) {
    for (svl::MDIWindow* window : svl::GetMdiWindows(*this)) {
        if (!window->IsVisible())
            continue;
        // Hidden windows are skipped without counting. With n at 1 and the first of three windows
        // hidden, the second lowers n to 0 and the third is activated. A position past the last
        // shown window does nothing.
        if (n-- == 0) {
            svl::ActivateMdiWindow(*window);
            return;
        }
    }
}

void MainWindow::OpenChosenFile() {
    svl::FileDialog dialog(this, svl::kWbOpen);
    AddProjectFilters(dialog);
    if (dialog.Execute() != 1)
        return;
    last_path_ = CDynString(dialog.GetPath().GetBuffer());
    // A file that is already open is brought to the front instead of being opened twice, and the
    // recent list is left as it is.
    if (MdiChildBase* window = FindProjectWindow(last_path_)) {
        window->GrabFocus();
        return;
    }
    if (OpenProject(kLangEnglish, GetDefaultTargetLanguage(), last_path_))
        if (WorkbenchApplication* application = App())
            application->AddRecentFile(last_path_);
}

// An empty path means that the list has no file at this position, and nothing happens. A file that
// cannot be opened is taken off the list, unlike in OpenChosenFile, where it was never added.
void MainWindow::OpenRecentFile(std::int32_t n) {
    WorkbenchApplication* application = App();
    if (application == nullptr)
        return;
    const CDynString path = application->GetRecentFile(n);
    if (path.GetLength() == 0)
        return;
    last_path_ = path;
    application->BeginWait();
    MdiChildBase* window = FindProjectWindow(path);
    // The wait state ends before the result is examined, so both ways out below leave it balanced.
    application->EndWait();
    if (window != nullptr) {
        window->GrabFocus();
        return;
    }
    if (OpenProject(kLangEnglish, GetDefaultTargetLanguage(), path))
        application->AddRecentFile(path);
    else
        application->RemoveRecentFile(path);
}

void MainWindow::ArrangeDocuments(std::uint16_t id) {
    switch (id) {
    case 1901:
        svl::CascadeMdiWindows(*this);
        break;
    case 1902:
        svl::TileMdiWindows(*this);
        break;
    case 1903:
        svl::HorizontalMdiWindows(*this);
        break;
    case 1904:
        svl::VerticalMdiWindows(*this);
        break;
    default:
        svl::ArrangeMdiIcons(*this);
        break;
    }
}

// Selects the help file first and then shows its index. Numbers other than the two named items are
// used as an index into kGrammarLanguages, so they must lie between 2002 and 2007: 2005 gives
// position 3, language 1004.
void MainWindow::ShowHelpFile(std::uint16_t id) {
    WorkbenchApplication* application = App();
    if (application == nullptr)
        return;
    if (id == kHowToHelpItem)
        application->UseHowToHelp();
    else if (id == kHelpIndexItem)
        application->UseMainHelp();
    else
        application->UseGrammarHelp(kGrammarLanguages[id - kFirstGrammarItem]);
    application->ShowHelp(svl::kHelpIndex);
}

void MainWindow::SetupPrinter() {
    if (svl::Printer::GetDefaultName().IsEmpty()) {
        ErrorString(this, kNoDefaultPrinterString);
        return;
    }
    if (ApplicationBase* application = GetApplicationBase())
        application->GetPrinter().Setup(this);
}

// The program is started by its absolute path in the program's directory
// with an argument list, never through a shell or a search of the working
// directory.
void MainWindow::StartConversationProgram() {
    // A set program_directory_ wins; otherwise the directory is the running program's own path cut
    // before its last slash.
    std::string directory = program_directory_;
    if (directory.empty()) {
        const std::string program = platform::ModuleFileName();
        directory = program.substr(0, program.find_last_of('/'));
    }
    int process = 0;
    if (platform::StartProgram(directory + "/" + kConverseProgram, {}, process) !=
        platform::ViewerStatus::kStarted) {
        ErrorString(this, kNoConverseString);
        return;
    }
    // Stored only after a successful start, so a failed attempt leaves the earlier value in place.
    converse_process_ = process;
}

// Only a program this window started and that still runs is asked to end.
void MainWindow::EndConversationProgram() {
    if (converse_process_ != 0 && platform::IsProgramRunning(converse_process_))
        platform::EndProgram(converse_process_);
    // Zero stands for no program, which makes a second call harmless.
    converse_process_ = 0;
}

// Takes ownership and returns a plain pointer for the caller's use. The pointer stays good while
// the window is held in doc_windows_ or released_windows_, and must not be deleted.
MdiChildBase* MainWindow::AdoptDocWindow(std::unique_ptr<MdiChildBase> window) {
    doc_windows_.push_back(std::move(window));
    return doc_windows_.back().get();
}

void MainWindow::OpenRuleEditor() {
    if (IsRuleEditorOpen()) {
        ErrorBoxId(this, kRuleEditorOpenString);
        return;
    }
    const LanguagePairRef pair = PickLanguagePair(0);
    if (pair.IsEmpty())
        return;
    auto editor = std::make_unique<RuleEditor>(this, pair);
    // Returning here destroys the editor, which has not been adopted yet.
    if (editor->FailedToJoinList())
        return;
    // The plain pointer must be taken before the move below, which leaves editor empty. The closed
    // handler keeps it too, to tell ReleaseDocWindow which window to let go.
    RuleEditor* made = editor.get();
    made->SetClosedHdl([this, made](void*) -> long {
        ReleaseDocWindow(made);
        return 0;
    });
    AdoptDocWindow(std::move(editor));
    made->Activate();
}

// Called from the closing window's own handler, so the window must not be destroyed here; it only
// changes lists and is destroyed once the program is idle. If the window is not in doc_windows_,
// or there is no application to run the idle handler, nothing changes.
void MainWindow::ReleaseDocWindow(MdiChildBase* window) {
    const auto kept = std::find_if(doc_windows_.begin(), doc_windows_.end(),
                                   [window](const auto& entry) { return entry.get() == window; });
    svl::Application* application = svl::GetpApp();
    if (kept == doc_windows_.end() || application == nullptr)
        return;
    released_windows_.push_back(std::move(*kept));
    doc_windows_.erase(kept);
    // One handler serves all windows released before the next idle moment. It removes itself and
    // resets release_idle_ to 0, so that a later release registers a new one.
    if (release_idle_ == 0)
        release_idle_ = application->InsertIdleHdl(
            [this, application](void*) -> long {
                application->RemoveIdleHdl(release_idle_);
                release_idle_ = 0;
                released_windows_.clear();
                return 0;
            },
            0);
}

// A document window that stays open keeps the main window open as well. closed_ is set only once
// the base class has given its own answer.
bool MainWindow::Close() {
    if (!svl::CloseAllMdiWindows(*this))
        return false;
    closed_ = svl::WorkWindow::Close();
    return closed_;
}

void MainWindow::Resize() {
    ApplicationBase* application = GetApplicationBase();
    ConfigFile* settings = application == nullptr ? nullptr : application->GetConfigFile();
    svl::Size size = remembered_size_;
    // Maximized is recorded as -1 by -1, without touching remembered_size_. A minimized window
    // records the last normal size instead of its own, so the settings keep a usable one.
    if (IsMaximized()) {
        size = {-1, -1};
    } else if (!svl::IsWindowMinimized(*this)) {
        size = GetOutputSizePixel();
        remembered_size_ = size;
    }
    // Packs the width into the low 16 bits and the height into the high 16: 1024 by 768 becomes
    // 0x03000400, and the maximized mark 0xFFFFFFFF. The casts to 16 bits keep a negative width
    // from spreading into the height's half.
    if (settings != nullptr)
        settings->SetApplicationWindowSize(
            static_cast<std::uint16_t>(size.width) |
            static_cast<std::uint32_t>(static_cast<std::uint16_t>(size.height)) << 16);
}

void MainWindow::Activate() {
    toolbar_->EnableHints();
}

void MainWindow::Deactivate() {
    toolbar_->DisableHints();
}

void MainWindow::RequestHelp() {
    if (WorkbenchApplication* application = App()) {
        application->UseMainHelp();
        application->ShowHelp(svl::kHelpIndex);
    }
}
