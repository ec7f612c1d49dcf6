// The export tool's dialog 257 and strings, in Spanish.

#include "dicttools/tool_dialogs/main_dialog_layout.h"
#include "dicttools/tool_dialogs/tool_resources.h"

using svl::ResType;

// ExportDialog calls this before its base class is constructed. The numbers are this tool's own:
// "Aceptar" is 815 here but 816 in the converter's strings, so code shared by the tools cannot use
// one number for both.
void RegisterExportResources() {
    const svl::ResId dialog{ResType::kModelessDialog, kToolDialogResource};
    RegisterMainDialog(dialog, "Exportación del diccionario de Varnemont Lumivox",
                       tool_layout::kDialogSize, "~Exportar", "~Diccionario de Varnemont Lumivox");
    RegisterStrings({
        {800, "Abrir diccionario de Varnemont Lumivox"},
        {801, "Todos los archivos"},
        {802, "Diccionarios de Varnemont Lumivox"},
        {803, "Archivos LIF"},
        {804, "Guardar archivo LIF como"},
        {805, "Archivo de texto"},
        {806, "Guardar informe de excepción como"},
        {815, "Aceptar"},
    });
}
