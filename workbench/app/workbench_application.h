#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/geometry.h"
#include "workbench/app/startup_document.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/ui_settings.h"

namespace svl {
class Window;
}
class ConfigFile;
class MainWindow;
class SplashWindow;
class TranslationSession;
class WorkbenchCommandLine;

// Interface texts of start-up.
constexpr std::uint16_t kStartFailedString = 15545;
constexpr std::uint16_t kNoTranslatorsString = 15546;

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
    TranslationSession* GetSession() const { return session_.get(); }
    // The settings read from "LVWIN.CFG" in the user's configuration
    // directory; null before start-up reads them and after shutdown.
    ConfigFile* GetSettings() const { return config_.get(); }
    // The interface settings bundles ("MTUI.CFG").
    const UiSettings& GetUiSettings() const { return ui_settings_; }
    // The parsed command line; null before start-up parses it and after
    // shutdown.
    const WorkbenchCommandLine* GetWorkbenchCommandLine() const { return command_line_.get(); }
    // The document the command line named for start-up to open, which the
    // main window opens as a project.
    const std::optional<StartupDocument>& GetStartupDocument() const { return startup_document_; }
    // Centres `window` on the screen.
    static void CenterWindow(svl::Window& window);

private:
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
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<TranslationSession> session_;
    std::unique_ptr<WorkbenchCommandLine> command_line_;
    std::unique_ptr<MainWindow> main_window_;
    std::optional<StartupDocument> startup_document_;
    std::unique_ptr<ConfigFile> config_;
    UiSettings ui_settings_;
};
