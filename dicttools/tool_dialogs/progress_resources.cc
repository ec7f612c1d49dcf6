// The progress dialog 300; its title and labels are each tool's
// (tool_progress_dialog.cc).

#include "dicttools/tool_dialogs/tool_resources.h"

using svl::ResType;

void RegisterProgressResources() {
    // The counts start at x = 134, 4 units after the labels end (6 + 124 = 130). The button is
    // centred: 58 + 55 + 58 = 171. Its caption becomes "Aceptar" once a run has finished.
    RegisterWindow({ResType::kModelessDialog, kProgressDialogResource}, "", {171, 63},
                   {
                       {ResType::kFixedText, kReadLabel, "", {{6, 6}, {124, 13}}},
                       {ResType::kFixedText, kReadCount, "0", {{134, 6}, {31, 13}}},
                       {ResType::kFixedText, kWrittenLabel, "", {{6, 22}, {124, 13}}},
                       {ResType::kFixedText, kWrittenCount, "0", {{134, 22}, {31, 13}}},
                       {ResType::kCancelButton, kProgressButton, "Cancelar", {{58, 42}, {55, 15}}},
                   });
}
