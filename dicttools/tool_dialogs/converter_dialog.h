#pragma once

#include "dicttools/tool_dialogs/tool_main_dialog.h"

// The converter's main dialog (resource 260): its first field is the other
// product's source dictionary, and its run button is enabled only while
// the source and the LIF field both hold a name. Its resources are put
// into the program's table when it is made.
class ConverterDialog : public ToolMainDialog {
public:
    ConverterDialog(svl::Window* parent, svl::ResId id);
};
