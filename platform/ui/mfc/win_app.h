#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/ui_string.h"

namespace mfc {

// The toolkit's application as this face starts it (win_app.cc).
class StartedToolkit;

// The application object of a program or library written against this
// face: its name (the caption of its message boxes) and its help file.
// One lives at a time; AfxGetApp answers it.
class CWinApp {
public:
    explicit CWinApp(const svl::String& app_name);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    const svl::String& GetAppName() const { return app_name_; }
    // The help file, a path whose file name the help table knows
    // (help_table.h).
    void SetHelpFilePath(const std::string& path) { help_file_ = path; }
    const std::string& GetHelpFilePath() const { return help_file_; }
    // Shows the page of `context` of the help file (ShowHelp); false when
    // the table has none.
    bool WinHelp(std::uint32_t context) const;

    // Makes the toolkit's application, for the life of this object, when the
    // process has none yet (a program of this face). False, and nothing is
    // made, when the process has none and there is no display
    // (svl::HasDisplay): no window can show then.
    bool EnsureToolkit();
    // Runs the program's message loop until PostQuitMessage; answers its
    // exit code (1 when there is no toolkit to run it).
    int Run();

private:
    svl::String app_name_;
    std::string help_file_;
    std::unique_ptr<StartedToolkit> toolkit_;
};

// The application object alive; null when there is none.
CWinApp* AfxGetApp();

// Ends every event loop of the program, also when it runs no main loop
// (a program of modal dialogs): a modal dialog ends through OnQuit, a box
// as by its close box, and loops started later end at once.
void PostQuitMessage();

// The toolkit for the time of one call of a library that a program loads
// at run time. When the process has no toolkit application (a host that
// links no toolkit), the outermost scope makes one and ends it when it
// goes, so that none is left running when the call returns: left running,
// it would be torn down at the process's exit after the toolkit's own
// globals, or stay behind when the library is unloaded. In a process that
// has the toolkit a scope does nothing. Every window the call made must be
// gone before the scope that made the toolkit ends.
class CToolkitScope {
public:
    CToolkitScope();
    CToolkitScope(const CToolkitScope&) = delete;
    CToolkitScope& operator=(const CToolkitScope&) = delete;
    ~CToolkitScope();

    // Whether windows can show: false when the process had no toolkit and
    // there is no display to start one on.
    bool IsReady() const { return ready_; }

private:
    std::unique_ptr<StartedToolkit> toolkit_;
    bool ready_ = false;
};

// Keeps the toolkit's libraries loaded for the rest of the process, also
// after the library that brought them in is unloaded: they cannot go safely
// (the event loops and plug-ins they set up keep pointers into them). A
// library that a program loads at run time calls it when it is loaded.
void KeepToolkitLoaded();

} // namespace mfc
