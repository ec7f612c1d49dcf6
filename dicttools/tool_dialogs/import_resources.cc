// The import tool's dialog 257 and strings, in Spanish.

#include "dicttools/tool_dialogs/main_dialog_layout.h"
#include "dicttools/tool_dialogs/tool_resources.h"

using svl::ResType;
using namespace tool_layout;

// Uses the same dialog number as the export tool, so each tool registers only its own set.
void RegisterImportResources() {
    const svl::ResId dialog{ResType::kModelessDialog, kToolDialogResource};
    RegisterMainDialog(dialog, "Importación del diccionario de Varnemont Lumivox",
                       kImportDialogSize, "~Importar", "~Diccionario de Varnemont Lumivox");
    RegisterControls(
        dialog,
        {
            {ResType::kFixedText, kDescriptionLabel, "De~scripción", kDescriptionLabelPlace},
            {ResType::kEdit, kDescriptionField, "", kDescriptionFieldPlace},
            {ResType::kCheckBox, kFilterHeadwordsBox, "~Filtrar palabras matrices", Box(3)},
        });
    // The import's BrowseSpecs in tool_main_dialog.cc ask for their titles and filter texts by
    // these numbers. A number has meaning only within one tool: 800 is a title here but a filter
    // text for the converter.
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
