// The progress dialog 300; its title and labels are each tool's
// (tool_progress_dialog.cc).

#include "dicttools/tool_dialogs/tool_resources.h"

using svl::ResType;

void RegisterProgressResources() {
    RegisterWindow({ResType::kModelessDialog, kProgressDialogResource}, "", {300, 110},
                   {
                       {ResType::kFixedText, kReadLabel, "", {{10, 10}, {200, 22}}},
                       {ResType::kFixedText, kReadCount, "0", {{214, 10}, {76, 22}}},
                       {ResType::kFixedText, kWrittenLabel, "", {{10, 38}, {200, 22}}},
                       {ResType::kFixedText, kWrittenCount, "0", {{214, 38}, {76, 22}}},
                       {ResType::kCancelButton, kProgressButton, "Cancelar", {{102, 74}, {96, 26}}},
                   });
}
