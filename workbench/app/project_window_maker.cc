/*
 * Builds a project window, has the frame keep it, and routes its closed event to ReleaseDocWindow.
 */
#include "workbench/app/project_window_maker.h"

#include <new>
#include <utility>

#include "documents/project_document.h"
#include "workbench/workspace/project_window.h"

MdiChildBase* MakeProjectWindow(MainWindow& frame, const LanguagePairRef& pair,
                                std::unique_ptr<CProjectDocument> document) {
    std::unique_ptr<ProjectWindow> window(new (std::nothrow)
                                              ProjectWindow(&frame, pair, std::move(document)));
    // On both failures whatever was made is destroyed on return, the document included, and the
    // caller gets null.
    if (window == nullptr || window->FailedToJoinList())
        return nullptr;
    ProjectWindow* made = window.get();
    made->SetClosedHdl([&frame, made](void*) -> long {
        frame.ReleaseDocWindow(made);
        return 0;
    });
    return frame.AdoptDocWindow(std::move(window));
}
