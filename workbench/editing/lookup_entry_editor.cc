/*
 * Builds the entry editor from a control of the host window's own resource, installs its dialogs,
 * and passes its state changes on as a plain callback.
 */
#include "workbench/editing/lookup_entry_editor.h"

#include "workbench/editing/editor_dialogs.h"
#include "workbench/editing/entry_panel.h"

LookupEntryEditor::LookupEntryEditor(svl::Window* host, EntryEditor::Clock clock)
    : editor_(host, svl::ResId{svl::ResType::kControl, EntryPanel::kEditorId}.In(host->GetResId()),
              std::move(clock)) {
    InstallEditorDialogs(editor_);
}

void LookupEntryEditor::SetStateHandler(std::function<void()> handler) {
    // An empty handler leaves a wrapper that does nothing.
    editor_.SetStateHandler([handler = std::move(handler)](EntryEditor&) {
        if (handler)
            handler();
    });
}
