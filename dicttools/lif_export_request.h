#pragma once

#include <memory>

#include "core/dyn_string.h"
#include "dicttools/lif_exporter.h"

// What the export dialog gives a run: its fields.
struct LifExportRequest {
    CDynString dictionaryPath;
    CDynString lifPath;
    CDynString reportPath;
    // "~Generar informe".
    bool report = true;
};

// The export dialog's checks before a run, without its windows: an empty
// dictionary field reports 807 alone through the message hook and gives
// null. Otherwise the exporter of the request, its languages from the first
// two letters of the dictionary's file name (LifLanguagesOfDictionary; 999
// for a letter that names none, without a message), ready for its progress
// callback and Run.
std::unique_ptr<LifExporter> PrepareLifExport(const LifExportRequest& request);
