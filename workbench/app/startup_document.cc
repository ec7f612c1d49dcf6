/*
 * Picks from the command line the document to open at start-up, a plain document argument winning
 * over the import switch.
 */
#include "workbench/app/startup_document.h"

#include "core/language_table.h"
#include "workbench/shell/workbench_command_line.h"

std::optional<StartupDocument> StartupDocumentOf(const WorkbenchCommandLine& commandLine) {
    if (commandLine.IsSet(WorkbenchCommandLine::kDocument)) {
        return StartupDocument{kLangEnglish, GetDefaultTargetLanguage(),
                               commandLine.GetArg(WorkbenchCommandLine::kDocument)};
    }
    if (commandLine.IsSet(WorkbenchCommandLine::kImportDocument)) {
        // The first letter is the source and the second the target: "ES" gives E as source and S
        // as target.
        const CDynString pair = commandLine.GetArg(WorkbenchCommandLine::kImportPair);
        return StartupDocument{LanguageFromLetter(pair.CharAt(0)),
                               LanguageFromLetter(pair.CharAt(1)),
                               commandLine.GetArg(WorkbenchCommandLine::kImportDocument)};
    }
    return std::nullopt;
}
