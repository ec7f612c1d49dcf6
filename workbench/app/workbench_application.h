#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/geometry.h"
#include "workbench/app/startup_document.h"
#include "workbench/shell/application_base.h"

namespace svl {
class Window;
}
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

    // The main window's stored output size: -1 by -1 maximised, 0 by 0 (or
    // any -1) the screen less 16 by 16; the settings file sets it.
    void SetStoredMainWindowSize(svl::Size size) { stored_size_ = size; }

    MainWindow* GetMainWindow() const { return main_window_.get(); }
    TranslationSession* GetSession() const { return session_.get(); }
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
    void SizeMainWindow();
    void Shutdown();

    std::string resource_directory_;
    SessionFactory make_session_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<TranslationSession> session_;
    std::unique_ptr<WorkbenchCommandLine> command_line_;
    std::unique_ptr<MainWindow> main_window_;
    std::optional<StartupDocument> startup_document_;
    svl::Size stored_size_;
};
