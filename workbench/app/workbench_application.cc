/*
 * Runs the workbench from start-up to shutdown. Main goes through resources, splash, session,
 * command line, main window, settings and menus in a fixed order, since later steps use what
 * earlier ones made, and then enters the event loop. A step that reports failure ends Main with 1.
 * The command line and the settings are owned here but also published through Set functions, so
 * ResetState and Shutdown withdraw those pointers before destroying the objects.
 */
#include "workbench/app/workbench_application.h"

#include <utility>

#include "core/file_area.h"
#include "platform/registry_store.h"
#include "platform/system_name.h"
#include "platform/ui/help.h"
#include "workbench/app/main_window.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/edition_language.h"
#include "workbench/shell/program_start.h"
#include "workbench/shell/splash_window.h"
#include "workbench/shell/translation_session.h"
#include "workbench/shell/workbench_command_line.h"
#include "workbench/workspace/find_dialog.h"
#include "workbench/workspace/word_explorer.h"

namespace {

// The margin the main window leaves around it when it has no size of its
// own.
constexpr std::int32_t kScreenMargin = 16;
// The interface language whose grammar help needs no "LOG" slot.
constexpr std::int32_t kEnglishInterface = 9;

} // namespace

WorkbenchApplication::WorkbenchApplication(std::string resourceDirectory,
                                           SessionFactory makeSession)
    : resource_directory_(std::move(resourceDirectory)), make_session_(std::move(makeSession)) {}

// After a finished Main this is a second run: the pointers are null by then, and the calls on
// config_ and session_ are skipped.
WorkbenchApplication::~WorkbenchApplication() {
    Shutdown();
}

int WorkbenchApplication::Main(int argc, char** argv) {
    ResetState();
    if (!LoadResources())
        return 1;
    ShowSplash();
    if (!OpenSession()) {
        ShowStartupError(kStartFailedString);
        Shutdown();
        return 1;
    }
    if (!ParseCommandLine(argc, argv)) {
        Shutdown();
        return 1;
    }
    if (session_->CountLanguagePairs() < 1) {
        ShowStartupError(kNoTranslatorsString);
        Shutdown();
        return 1;
    }
    main_window_ = std::make_unique<MainWindow>();
    main_window_->SetProgramDirectory(resource_directory_);
    main_window_->SetProjectWindowMaker(make_project_window_);
    PlaceLookupWindows();
    LoadSettings();
    if (!CreateMenus() || !CreateAccelerators()) {
        Shutdown();
        return 1;
    }
    SetMenuHandlers();
    SetAcceleratorHandlers();
    SetMenuActivateHandlers();
    SetWindowMenu();
    AttachNestedPopups();
    PruneMenus();
    SaveAlternateItemTexts();
    SetMenuBar(0);
    svl::Help::SetLanguage(StringTableLanguage(svl::GetSystemLanguage()));
    UseMainHelp();
    splash_.reset();
    SizeMainWindow();
    if (!command_line_->IsSet(WorkbenchCommandLine::kAdvanced))
        main_window_->Show();
    startup_document_ = StartupDocumentOf(*command_line_);
    if (startup_document_.has_value())
        main_window_->OpenProject(startup_document_->source, startup_document_->target,
                                  startup_document_->path);
    // Closed while the start-up document's dialogs were up, the window
    // has ended the program already.
    if (!main_window_->IsClosed())
        Execute();
    Shutdown();
    return 0;
}

// Lets Main start from nothing even after an earlier run. The application menu and current_bar_
// are cleared before menus_ is replaced, so neither is left at a bar of the old set.
void WorkbenchApplication::ResetState() {
    splash_.reset();
    SetAccelerators(0);
    svl::SetAppMenu(nullptr);
    current_bar_ = nullptr;
    menus_ = AppMenus();
    saved_texts_.clear();
    SetCommandLine(nullptr);
    command_line_.reset();
    startup_document_.reset();
    SetConfigFile(nullptr);
    SetUiSettings(nullptr);
    config_.reset();
    main_window_.reset();
    session_.reset();
}

bool WorkbenchApplication::LoadResources() {
    return LoadProgramResources(resource_directory_);
}

void WorkbenchApplication::ShowSplash() {
    splash_ = std::make_unique<SplashWindow>();
    CenterWindow(*splash_);
    splash_->Show();
    // Paints the splash at once, because the event loop that would otherwise do it starts only
    // near the end of Main.
    splash_->Update();
}

bool WorkbenchApplication::OpenSession() {
    // Calling an empty std::function would throw, so a missing factory is treated like one that
    // returns null.
    session_ = make_session_ ? make_session_() : nullptr;
    if (session_ == nullptr)
        return false;
    SetEditionLanguage(*session_);
    LoadUiSettings(ui_settings_);
    SetUiSettings(&ui_settings_);
    return true;
}

bool WorkbenchApplication::ParseCommandLine(int argc, char** argv) {
    command_line_ = std::make_unique<WorkbenchCommandLine>();
    SetCommandLine(command_line_.get());
    // The resources lie in the program's directory, which stands for the
    // program's path.
    command_line_->Parse(argc, argv, CDynString((resource_directory_ + "/").c_str()));
    // Needs the session's interface language, which is why OpenSession must come before the
    // parsing.
    command_line_->SetArg(WorkbenchCommandLine::kLog,
                          session_->GetInterfaceLang() != kEnglishInterface ? CDynString("T")
                                                                            : CDynString());
    if (command_line_->GetStatus() != 0) {
        command_line_->ClearError();
        return false;
    }
    return true;
}

// The settings are the user's: they live in the user's configuration
// directory, not beside the program; a file beside the program is read
// while the user has none.
void WorkbenchApplication::LoadSettings() {
    const std::string directory = platform::MakeRegistryStoreDirectory();
    const CDynString fallback = ResolvedFileName(AREA_HOME, kConfigFileName);
    // Without a user directory both names are the same file, the one beside the program.
    const CDynString user =
        directory.empty()
            ? fallback
            : CDynString(platform::EngineName(directory + "/" + kConfigFileName).c_str());
    config_ = std::make_unique<ConfigFile>(user, fallback, session_.get());
    SetConfigFile(config_.get());
    config_->Load();
    // Sizes taken on another screen are never applied.
    const svl::Size screen = svl::GetFullScreenSize();
    // Sizes saved on a 1024x768 screen are dropped on a 1920x1080 one, and the new screen size is
    // recorded in place of the old.
    if (config_->GetFullScreenSize() != screen) {
        config_->ResetWindowSizes();
        config_->SetFullScreenSize(static_cast<std::int16_t>(screen.width),
                                   static_cast<std::int16_t>(screen.height));
    }
}

// A stored -1 by -1 means maximized. Two positive values are the size of the window's output area;
// anything else, such as 0 by 0, gives the screen less the margin, so 1920x1080 becomes 1904x1064.
// A single -1 also takes that size, but the window is then not centred.
void WorkbenchApplication::SizeMainWindow() {
    const svl::Size stored = config_->GetWindowSize(ConfigFile::kApplicationWindow);
    if (stored.width == -1 && stored.height == -1) {
        main_window_->Maximize();
        return;
    }
    if (stored.width >= 1 && stored.height >= 1) {
        main_window_->SetOutputSizePixel(stored);
    } else {
        const svl::Size screen = svl::GetFullScreenSize();
        main_window_->SetSizePixel({screen.width - kScreenMargin, screen.height - kScreenMargin});
    }
    if (stored.width != -1 && stored.height != -1)
        CenterWindow(*main_window_);
}

void WorkbenchApplication::CenterWindow(svl::Window& window) {
    CenterWindowOnScreen(window);
}

// The find dialog and word explorer go before the main window they belong to. PlaceLookupWindows
// is called again once main_window_ is null, so that dictionary windows no longer open in it.
// config_ was given the session's pointer, so it is closed and destroyed while the session still
// exists.
void WorkbenchApplication::Shutdown() {
    splash_.reset();
    SetAccelerators(0);
    svl::SetAppMenu(nullptr);
    current_bar_ = nullptr;
    SetCommandLine(nullptr);
    command_line_.reset();
    find_dialog_.reset();
    word_explorer_.reset();
    main_window_.reset();
    PlaceLookupWindows();
    if (config_ != nullptr)
        config_->Close();
    SetConfigFile(nullptr);
    SetUiSettings(nullptr);
    config_.reset();
    if (session_ != nullptr)
        session_->CloseAll();
    session_.reset();
}
