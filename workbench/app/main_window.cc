#include "workbench/app/main_window.h"

#include "platform/ui/application.h"

MainWindow::MainWindow() : svl::WorkWindow(nullptr, kMainWindowId) {
    // Boxes show over it, and closing it ends the program, even while the
    // splash window (made first) is still there.
    if (svl::Application* application = svl::GetpApp())
        application->SetAppWindow(this);
    SetIcon(kMainIconId);
    SetText(svl::GetResMgr().GetString(kProductNameString));
}
