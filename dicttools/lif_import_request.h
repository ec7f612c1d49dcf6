#pragma once

#include <functional>
#include <memory>

#include "core/dyn_string.h"
#include "dicttools/lif_importer.h"

// What the import dialog gives a run: its fields.
struct LifImportRequest {
    CDynString dictionaryPath;
    CDynString lifPath;
    CDynString reportPath;
    CDynString description;
    // "~Generar informe".
    bool report = true;
};

// The import dialog's checks before a run, without its windows. The
// languages come from the first two letters of the dictionary's file name
// (LifLanguagesOfDictionary); when they are no language pair, 816 is
// reported through the message hook and the answer is null. When the
// dictionary file the run would replace exists (LifDictionaryFileName,
// found in any case of letters), `confirmReplace` is asked (the question
// 818 with the title 819); false gives null. Otherwise the importer of the
// request, ready for its progress callback and Run.
std::unique_ptr<LifImporter> PrepareLifImport(const LifImportRequest& request,
                                              const std::function<bool()>& confirmReplace);
