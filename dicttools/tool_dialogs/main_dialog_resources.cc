// The controls every tool's main dialog has, in Spanish.

#include "dicttools/tool_dialogs/main_dialog_layout.h"
#include "dicttools/tool_dialogs/tool_resources.h"

using svl::ResType;
using namespace tool_layout;

// The caller supplies what differs between tools: the window, its title and size, and the captions
// of the run button and the dictionary group. A tool with more controls adds them to the same
// window afterwards, as the import does.
void RegisterMainDialog(svl::ResId window, const char* title, svl::Size size, const char* run,
                        const char* dictionary) {
    // Each group is 29 high on a pitch of 32, so group 1 spans y 35 to 64 and group 2 starts at
    // 67. The second box ends at 100 + 15 + 13 = 128, just above the import's description row at
    // 129.
    RegisterWindow(
        window, title, size,
        {
            {ResType::kOKButton, kRunButton, run, Button(0)},
            {ResType::kCancelButton, kCloseButton, "~Cerrar", Button(1)},
            {ResType::kHelpButton, kToolHelpButton, "A~yuda", Button(2)},
            {ResType::kGroupBox, kDictionaryGroup, dictionary, Group(0)},
            {ResType::kEdit, kDictionaryField, "", Field(0)},
            {ResType::kPushButton, kDictionaryBrowse, "Examinar...", Browse(0)},
            {ResType::kGroupBox, kLifGroup, "Archivo ~LIF", Group(1)},
            {ResType::kEdit, kLifField, "", Field(1)},
            {ResType::kPushButton, kLifBrowse, "Examinar...", Browse(1)},
            {ResType::kGroupBox, kReportGroup, "~Archivo informe de excepción", Group(2)},
            {ResType::kEdit, kReportField, "", Field(2)},
            {ResType::kPushButton, kReportBrowse, "Examinar...", Browse(2)},
            {ResType::kCheckBox, kGenerateReportBox, "~Generar informe", Box(0)},
            {ResType::kCheckBox, kShowReportBox, "Mostrar informe en ~Notepad", Box(1)},
        });
}
