/*
 * Checks an import request and builds the importer for it. Null can mean no language pair, a
 * refused replacement or no memory; of these, the first alone is reported here.
 */
#include "dicttools/lif_import_request.h"

#include <new>
#include <string>

#include "core/message_hook.h"
#include "dicttools/lif_languages.h"
#include "dicttools/lif_tool_texts.h"
#include "platform/file_system.h"

std::unique_ptr<LifImporter> PrepareLifImport(const LifImportRequest& request,
                                              const std::function<bool()>& confirmReplace) {
    const LifLanguagePair languages = LifLanguagesOfDictionary(request.dictionaryPath);
    if (!languages.IsPair()) {
        ReportMessage(kImportTextNotLanguagePair);
        return nullptr;
    }
    // The file the run puts in place, whatever extension the name was given.
    const CDynString replaced = LifDictionaryFileName(request.dictionaryPath);
    // The question is asked after the file is found, so a new dictionary needs no answer from
    // confirmReplace.
    if (platform::PathExists(std::string(replaced.GetStr(), replaced.GetLength())) &&
        !confirmReplace()) {
        return nullptr;
    }
    return std::unique_ptr<LifImporter>(new (std::nothrow) LifImporter(
        request.dictionaryPath, request.lifPath, request.reportPath, request.report,
        languages.source, languages.target, request.description));
}
