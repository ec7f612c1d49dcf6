#pragma once

#include <string>
#include <vector>

// Showing a file to the user in a program of the desktop (a report in a
// text viewer, a help page in the browser).

namespace platform {

// The setting that names the viewer (the registry store,
// HKEY_CURRENT_USER, key "Software\Varnemont\Lumivox", value
// "ReportViewer"): an absolute path, or a bare program name looked up in
// PATH; kDefaultViewer when it is unset or empty.
constexpr const char* kViewerSettingsKey = "Software\\Varnemont\\Lumivox";
constexpr const char* kReportViewerSetting = "ReportViewer";
constexpr const char* kDefaultViewer = "xdg-open";

enum class ViewerStatus {
    kStarted,     // the viewer runs
    kNoViewer,    // the setting names no executable file (a relative path counts as none)
    kSpawnFailed, // the system refused to start it
};

// A short English text for the status, for a message.
const char* ViewerStatusText(ViewerStatus status);

// Starts the viewer with the argument list [viewer, path] and returns at
// once: `path` (engine text) is one argument whatever it holds, and no
// shell ever reads it. The viewer's own ending is collected later, so no
// finished viewer lingers.
ViewerStatus SpawnViewer(const std::string& path);

// Starts the program at the absolute path `program` with the argument list
// [program, arguments...] (engine text; no shell reads them) and returns at
// once: 0 when it runs, else the system's error number (ENOENT for a
// missing program). Its ending is collected as a viewer's is.
int SpawnProgram(const std::string& program, const std::vector<std::string>& arguments);

// True when the user's setting names a viewer (set and not empty).
bool ViewerChosen();
// The absolute path of the viewer the setting names; empty when it names
// no executable file.
std::string ViewerProgram();
// The viewer as the setting names it (engine text), kDefaultViewer when it
// is unset or empty: what a user is told to install when it is missing.
std::string ViewerName();

// The program that `name` (engine text) designates, as a setting names a
// program: an absolute path of an executable file, or a bare name looked
// up in the absolute directories of PATH, the first executable file of
// that name. Its absolute path in engine text; empty when there is none (a
// relative path with a directory designates none).
std::string FindProgram(const std::string& name);

// Starts `program` (an absolute path, engine text) with the argument list
// [program, arguments...] and no shell, and returns at once; `processId`
// receives its process id. kNoViewer when `program` is no executable file
// with an absolute path. Its ending is collected like a viewer's.
ViewerStatus StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                          int& processId);
// True while the program started by StartProgram with this id still runs.
bool IsProgramRunning(int processId);
// Asks the program started by StartProgram with this id to end (SIGTERM)
// when it still runs; nothing for an id this process did not start or
// whose program has ended.
void EndProgram(int processId);

} // namespace platform
