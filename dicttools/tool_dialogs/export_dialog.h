#pragma once

#include "dicttools/tool_dialogs/tool_main_dialog.h"

// The export tool's main dialog (resource 257). Its resources are put into
// the program's table when it is made.
class ExportDialog : public ToolMainDialog {
public:
    ExportDialog(svl::Window* parent, svl::ResId id);
};
