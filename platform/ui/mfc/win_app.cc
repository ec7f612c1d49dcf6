#include "platform/ui/mfc/win_app.h"

#include <QApplication>

#include "platform/ui/mfc/help_table.h"
#include "platform/ui/timer_queue.h"
#include "platform/ui/toolkit_start.h"

namespace mfc {
namespace {

CWinApp* current_application = nullptr;

} // namespace

struct CWinApp::Toolkit {
    Toolkit() : application(svl::StartToolkit()) {
        // Only the program that loaded us decides when it ends.
        QApplication::setQuitOnLastWindowClosed(false);
        svl::TimerQueue::Get().ToolkitStarted();
    }
    ~Toolkit() { svl::TimerQueue::Get().ToolkitEnding(); }

    std::unique_ptr<QApplication> application;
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
