#include "platform/ui/mfc/win_app.h"

#include <dlfcn.h>

#include <QApplication>
#include <string>

#include "platform/ui/mfc/help_table.h"
#include "platform/ui/timer_queue.h"
#include "platform/ui/toolkit_start.h"

namespace mfc {
namespace {

CWinApp* current_application = nullptr;

} // namespace

class StartedToolkit {
public:
    StartedToolkit() : application_(svl::StartToolkit()) {
        // Only the program that loaded us decides when it ends.
        QApplication::setQuitOnLastWindowClosed(false);
        svl::TimerQueue::Get().ToolkitStarted();
    }
    StartedToolkit(const StartedToolkit&) = delete;
    StartedToolkit& operator=(const StartedToolkit&) = delete;
    ~StartedToolkit() { svl::TimerQueue::Get().ToolkitEnding(); }

    // A toolkit when the process has none and a display is there; null
    // otherwise (the toolkit would end the process without a display).
    static std::unique_ptr<StartedToolkit> StartWhenMissing() {
        if (QApplication::instance() != nullptr || !svl::HasDisplay())
            return nullptr;
        return std::make_unique<StartedToolkit>();
    }

private:
    std::unique_ptr<QApplication> application_;
};

CWinApp::CWinApp(const svl::String& app_name) : app_name_(app_name) {
    current_application = this;
}

CWinApp::~CWinApp() {
    if (current_application == this)
        current_application = nullptr;
}

bool CWinApp::WinHelp(std::uint32_t context) const {
    return ShowHelp(help_file_, context);
}

bool CWinApp::EnsureToolkit() {
    if (toolkit_ == nullptr)
        toolkit_ = StartedToolkit::StartWhenMissing();
    return QApplication::instance() != nullptr;
}

int CWinApp::Run() {
    if (QApplication::instance() == nullptr)
        return 1;
    return QApplication::exec();
}

CWinApp* AfxGetApp() {
    return current_application;
}

void PostQuitMessage() {
    QCoreApplication::exit(0);
}

CToolkitScope::CToolkitScope()
    : toolkit_(StartedToolkit::StartWhenMissing()), ready_(QApplication::instance() != nullptr) {}

CToolkitScope::~CToolkitScope() = default;

void KeepToolkitLoaded() {
    // Found by its name among the loaded libraries, and held: the widgets
    // library holds the others it needs (the GUI and core libraries and
    // theirs) for as long as it stays.
    const std::string major = std::to_string(QT_VERSION_MAJOR);
    const std::string widgets = "libQt" + major + "Widgets.so." + major;
    ::dlopen(widgets.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace mfc
