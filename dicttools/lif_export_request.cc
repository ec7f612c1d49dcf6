/*
 * Checks an export request and builds the exporter for it; running it is left to the caller.
 */
#include "dicttools/lif_export_request.h"

#include <new>

#include "core/message_hook.h"
#include "dicttools/lif_languages.h"
#include "dicttools/lif_tool_texts.h"

std::unique_ptr<LifExporter> PrepareLifExport(const LifExportRequest& request) {
    if (request.dictionaryPath.GetLength() == 0) {
        ReportMessage(kLifTextCannotOpen);
        return nullptr;
    }
    const LifLanguagePair languages = LifLanguagesOfDictionary(request.dictionaryPath);
    // A failed allocation gives null too, but without a message, so null alone does not mean 807
    // was reported.
    return std::unique_ptr<LifExporter>(new (std::nothrow) LifExporter(
        request.dictionaryPath, request.lifPath, request.reportPath, request.report,
        languages.source, languages.target, CDynString()));
}
