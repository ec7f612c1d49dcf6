#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class ToolMainDialog;

// The progress callback of a tool's run: the records read and written so
// far; it answers true when the user cancelled, and the run then stops.
using ToolProgress = std::function<bool(std::int32_t read, std::int32_t written)>;

// What a tool does when its run button is pressed.
class ToolJob {
public:
    ToolJob() = default;
    ToolJob(const ToolJob&) = delete;
    ToolJob& operator=(const ToolJob&) = delete;
    virtual ~ToolJob() = default;

    virtual void Run(const ToolProgress& progress) = 0;
    // True while the run holds its exception report open.
    virtual bool HasOpenReport() const = 0;
    virtual void CloseReport() = 0;
};

// Runs `job` for `dialog` as every tool does: a progress dialog over the
// main dialog, centred and shown, its counters the run's callback; after a
// run the user did not cancel, its button reads "Aceptar" and the program
// waits, the progress dialog modal, until the user presses it; then, when
// both report boxes are ticked and the run holds its report open, the
// report is closed and shown in the viewer (platform/viewer_process.h;
// a failure goes to the message hook). The progress dialog and the job
// are gone when it returns, and the main dialog takes input again.
void RunToolJob(ToolMainDialog& dialog, std::unique_ptr<ToolJob> job);
