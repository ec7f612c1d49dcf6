#pragma once

#include <memory>
#include <string>

#include "dicttools/tool_dialogs/import_dialog.h"

// The import program leximp: one dialog that imports a LIF file into a new
// dictionary.
class ImportApplication {
public:
    // `programDirectory`: the directory of the program file, the home of
    // the file areas, where the inflection tables are looked for.
    explicit ImportApplication(std::string programDirectory);

    // Starts the file areas with the program directory as home and the
    // shared directory from "SharedPath" (StartTool; no file is deleted),
    // shows the import dialog and runs the event loop until "~Cerrar".
    // Answers the loop's exit code.
    int Main();

    // The import dialog, shown, its "~Importar" running RunImport. An
    // application object must exist.
    static std::unique_ptr<ImportDialog> CreateDialog();
    // "~Importar": the dialog's fields checked (PrepareLifImport, with the
    // question whether to replace an existing dictionary in a Yes/No box),
    // then one LifImporter run through the run wrapper with the state of
    // "~Filtrar palabras matrices".
    static void RunImport(ImportDialog& dialog);

private:
    std::string program_directory_;
};
