// The converter's dialog 260 and strings, in Spanish.

#include "dicttools/tool_dialogs/main_dialog_layout.h"
#include "dicttools/tool_dialogs/tool_resources.h"

using svl::ResType;

// ConverterDialog calls this before its base class is constructed. The string numbers 800 to 806
// and 815 also occur in RegisterExportResources with other texts: 800 is a language pair here and
// a dialog title there. A number therefore has a meaning only together with the tool that
// registered it.
void RegisterConverterResources() {
    const svl::ResId dialog{ResType::kModelessDialog, kConverterDialogResource};
    RegisterMainDialog(dialog, "Exportación del diccionario de Parlomate", tool_layout::kDialogSize,
                       "~Exportar", "~Diccionario de Parlomate");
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
