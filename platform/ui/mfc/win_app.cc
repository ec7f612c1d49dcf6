#include "platform/ui/mfc/win_app.h"

#include <QApplication>

#include "platform/ui/mfc/help_table.h"
#include "platform/ui/timer_queue.h"

namespace mfc {
namespace {

CWinApp* current_application = nullptr;

// The toolkit wants an argument vector that outlives it.
int toolkit_argc = 1;
char toolkit_program[] = "mfc";
char* toolkit_argv[] = {toolkit_program, nullptr};

} // namespace

struct CWinApp::Toolkit {
    Toolkit() : application(toolkit_argc, toolkit_argv) {
        // Only the program that loaded us decides when it ends.
        QApplication::setQuitOnLastWindowClosed(false);
        svl::TimerQueue::Get().ToolkitStarted();
    }
    ~Toolkit() { svl::TimerQueue::Get().ToolkitEnding(); }

    QApplication application;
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

void CWinApp::EnsureToolkit() {
    if (QApplication::instance() == nullptr)
        toolkit_ = std::make_unique<Toolkit>();
}

CWinApp* AfxGetApp() {
    return current_application;
}

} // namespace mfc
