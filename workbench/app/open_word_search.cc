/*
 * Opens a word search window for a picked language pair with that pair's stored options, and gives
 * such windows the frame with its adopt and release callbacks.
 */
#include "workbench/app/main_window.h"
#include "workbench/app/workbench_application.h"
#include "workbench/editing/word_search_window.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/mdi_child_base.h"

void MainWindow::OpenWordSearchForPair() {
    const LanguagePairRef pair = PickLanguagePair(0);
    if (pair.IsEmpty())
        return;
    // The entry is applied before the window opens; without an application or a settings file the
    // window opens all the same.
    if (ApplicationBase* application = GetApplicationBase())
        if (ConfigFile* settings = application->GetConfigFile())
            settings->ApplyMatchingEntry(pair);
    OpenWordSearchWindow(pair);
}

void WorkbenchApplication::PlaceWordSearchWindows() {
    if (main_window_ == nullptr) {
        SetWordSearchWindowPlace({});
        return;
    }
    WordSearchWindowPlace place;
    MainWindow* frame = main_window_.get();
    place.frame = frame;
    place.adopt = [frame](std::unique_ptr<MdiChildBase> window) {
        frame->AdoptDocWindow(std::move(window));
    };
    place.release = [frame](MdiChildBase* window) { frame->ReleaseDocWindow(window); };
    SetWordSearchWindowPlace(std::move(place));
}
