#pragma once

#include <memory>
#include <string>

#include "core/oem_code_page.h"
#include "dicttools/tool_dialogs/converter_dialog.h"

// The converter program pmconv: one dialog that converts a Parlomate
// dictionary into a LIF file.
class ConverterApplication {
public:
    // `programDirectory`: the directory of the program file, the home of
    // the file areas and the translation server whose setting
    // "OemCodePage" names the sources' code page.
    explicit ConverterApplication(std::string programDirectory);

    // Starts the tool (StartTool, without the shared directory), reads the
    // sources' code page from the setting, shows the converter's dialog
    // and runs the event loop until "~Cerrar". Answers the loop's exit code.
    int Main();

    // The converter's dialog, shown, its "~Exportar" running RunConversion
    // with `page`. An application object must exist.
    static std::unique_ptr<ConverterDialog> CreateDialog(OemCodePage page);
    // "~Exportar": one ForeignDictConverter run of the dialog's source, LIF
    // and report fields and "~Generar informe", through the run wrapper
    // (RunToolJob), which shows the report when asked.
    static void RunConversion(ConverterDialog& dialog, OemCodePage page);

private:
    std::string program_directory_;
};
