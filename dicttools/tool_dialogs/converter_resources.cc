// The converter's dialog 260 and strings, in Spanish.

#include "dicttools/tool_dialogs/main_dialog_layout.h"
#include "dicttools/tool_dialogs/tool_resources.h"

using svl::ResType;
using namespace tool_layout;

void RegisterConverterResources() {
    RegisterWindow(
        {ResType::kModelessDialog, kConverterDialogResource},
        "Exportación del diccionario de Parlomate", kDialogSize,
        {
            {ResType::kOKButton, kRunButton, "~Exportar", Button(0)},
            {ResType::kCancelButton, kCloseButton, "~Cerrar", Button(1)},
            {ResType::kHelpButton, kToolHelpButton, "A~yuda", Button(2)},
            {ResType::kGroupBox, kDictionaryGroup, "~Diccionario de Parlomate", Group(0)},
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
    RegisterStrings({
        {800, "Inglés a español"},
        {801, "Inglés a francés"},
        {802, "Inglés a italiano"},
        {803, "Inglés a alemán"},
        {804, "Inglés a portugués"},
        {805, "Español a inglés"},
        {806, "Alemán a inglés"},
        {807, "Francés a inglés"},
        {808, "Italiano a inglés"},
        {809, "Portugués a inglés"},
        {810, "Todos los archivos"},
        {811, "Abrir diccionario"},
        {812, "Archivos LIF"},
        {813, "Guardar archivo LIF como"},
        {814, "Archivo de texto"},
        {815, "Guardar informe de excepción como"},
        {816, "Aceptar"},
    });
}
