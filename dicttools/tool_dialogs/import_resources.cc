// The import tool's dialog 257 and strings, in Spanish.

#include "dicttools/tool_dialogs/main_dialog_layout.h"
#include "dicttools/tool_dialogs/tool_resources.h"

using svl::ResType;
using namespace tool_layout;

void RegisterImportResources() {
    RegisterWindow(
        {ResType::kModelessDialog, kToolDialogResource},
        "Importación del diccionario de Varnemont Lumivox", kImportDialogSize,
        {
            {ResType::kOKButton, kRunButton, "~Importar", Button(0)},
            {ResType::kCancelButton, kCloseButton, "~Cerrar", Button(1)},
            {ResType::kHelpButton, kToolHelpButton, "A~yuda", Button(2)},
            {ResType::kGroupBox, kDictionaryGroup, "~Diccionario de Varnemont Lumivox", Group(0)},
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
            {ResType::kFixedText, kDescriptionLabel, "De~scripción", kDescriptionLabelPlace},
            {ResType::kEdit, kDescriptionField, "", kDescriptionFieldPlace},
            {ResType::kCheckBox, kFilterHeadwordsBox, "~Filtrar palabras matrices", Box(3)},
        });
    RegisterStrings({
        {800, "Guardar diccionario de Varnemont Lumivox como"},
        {801, "Todos los archivos"},
        {803, "Archivos LIF"},
        {804, "Abrir archivo LIF"},
        {805, "Archivo de texto"},
        {806, "Guardar informe de excepción como"},
        {809, "Diccionarios de Varnemont Lumivox"},
        {815, "Aceptar"},
    });
}
