#pragma once

#include "documents/services/language_pair_ref.h"
#include "workbench/editing/entry_editor.h"
#include "workbench/editing/entry_outline.h"

namespace svl {
class Window;
}

// The specify-inflections dialog over `parent` for a section: true on OK,
// the request then holding the chosen class and attributes.
bool RunSpecifyInflections(svl::Window* parent, const LanguagePairRef& pair,
                           MorphologyRequest& request);
// The attributes dialog for a section (all its lines at once) or a
// translation line: true when it was accepted and the lines changed.
bool RunEntryAttributes(EntryNode& node);
// Gives the editor these two dialogs (F5, F6 and the panels' buttons).
void InstallEditorDialogs(EntryEditor& editor);
