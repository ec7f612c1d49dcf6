/*
 * Opens an empty dictionary window for a picked language pair, and gives the lookup windows the
 * frame and the callbacks by which they join and leave it.
 */
#include "workbench/app/main_window.h"
#include "workbench/app/workbench_application.h"
#include "workbench/editing/lookup_window.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/option_set_windows.h"
#include "workbench/shell/translation_session.h"

void MainWindow::OpenLookupForPair() {
    const LanguagePairRef pair = PickLanguagePair(0);
    if (pair.IsEmpty())
        return;
    ApplyStoredOptions(pair);
    ShowInLookupWindow(pair, CDynString(), false, false);
}

void WorkbenchApplication::PlaceLookupWindows() {
    // Without a main window the place is emptied, so no callback keeps a pointer to a frame that
    // is gone.
    if (main_window_ == nullptr) {
        SetLookupWindowPlace({});
        PlaceWordSearchWindows();
        return;
    }
    LookupWindowPlace place;
    MainWindow* frame = main_window_.get();
    place.frame = frame;
    place.adopt = [frame](std::unique_ptr<MdiChildBase> window) {
        frame->AdoptDocWindow(std::move(window));
    };
    place.release = [frame](MdiChildBase* window) { frame->ReleaseDocWindow(window); };
    // Reads session_ at each call, so a session set or dropped later counts; 0 without one.
    place.count_pairs = [this] { return session_ == nullptr ? 0 : session_->CountLanguagePairs(); };
    place.show_help = [this](std::int32_t topic) {
        UseMainHelp();
        ShowHelp(topic);
    };
    SetLookupWindowPlace(std::move(place));
    PlaceWordSearchWindows();
}
