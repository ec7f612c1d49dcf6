#pragma once

#include <string>

#include "core/dyn_string.h"
#include "platform/ui/ui_string.h"

// The start-up the import and export programs share: the file areas start
// with the program's directory `programDirectory` as home, the engine's
// messages go to the tools' message boxes (ShowEngineMessage) and, with
// `sharedPath`, a non-empty "SharedPath" of the engine's server (read as
// the engine reads it) becomes the shared directory. No file is deleted.
void StartTool(const std::string& programDirectory, bool sharedPath);

// A dialog field's text as the libraries take it (both are Windows-1252).
CDynString FieldText(const svl::String& text);
