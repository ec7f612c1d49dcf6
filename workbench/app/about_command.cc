/*
 * Opens the about box, centred on the screen, with the engine version of the session's first
 * language pair.
 */
#include "workbench/app/main_window.h"
#include "workbench/app/workbench_application.h"
#include "workbench/shell/about_dialog.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/sv_strings.h"
#include "workbench/shell/translation_session.h"

namespace {

// The version of the first engine that offers a pair; empty without one.
svl::String EngineVersion() {
    auto* application = dynamic_cast<WorkbenchApplication*>(svl::GetpApp());
    TranslationSession* session = application != nullptr ? application->GetSession() : nullptr;
    // The order of the tests matters: the session is checked before it is asked for its count, and
    // pair 0 is read only when at least one pair exists.
    if (session == nullptr || session->CountLanguagePairs() <= 0)
        return svl::String();
    return ToSvString(session->GetPairEngineVersion(0));
}

} // namespace

void MainWindow::ShowAboutBox() {
    AboutDialog dialog(this, EngineVersion());
    CenterWindowOnScreen(dialog);
    dialog.Execute();
}
