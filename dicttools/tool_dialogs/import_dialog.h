#pragma once

#include "dicttools/tool_dialogs/tool_main_dialog.h"

// The import tool's main dialog (resource 257): the main dialog with a
// description field and "~Filtrar palabras matrices", ticked at start.
// Its resources are put into the program's table when it is made.
class ImportDialog : public ToolMainDialog {
public:
    ImportDialog(svl::Window* parent, svl::ResId id);

    svl::String GetDescription() const { return description_.GetEditText(); }
    bool IsFilterHeadwords() const { return filter_headwords_.IsChecked(); }

private:
    svl::FixedText description_label_;
    svl::Edit description_;
    svl::CheckBox filter_headwords_;
};
