#pragma once

#include <cstdint>
#include <string>

// What the selector's export MDFConvert does: recognises the format of the
// document `source` and runs the filter that the filter table names for it
// (filters/filter_table.h) with `source` and `target`, both used whole as
// given. A foreign document is imported into an MDF file at `target`; an
// MDF document whose header names its source format is exported back into
// that format. Writes no file itself.
//
// The source is read through the platform's file handles, found as they
// find names (a name not found as written is matched without regard to
// case). A document that no test of its first bytes recognises is looked into as a compound file: a
// root stream "WordDocument" is a Word document, "PerfectOffice_MAIN" a WordPerfect 7 document.
//
// Answers the filter entry's result (0 on success), or: MDF_INPUTFILEOPENERROR
// when the source cannot be opened; MDF_UNKNOWNSOURCEFORMAT for an MDF
// document that names no known source format; a compound-file code
// (MapStorageError, filters/storage_stream.h) when neither the first bytes
// nor the compound-file tests recognise it; MDF_DLLNOTFOUND or
// MDF_INCORRECTDLLLOADED from RunFilter, which looks for the filter libraries
// beside `selector_file`, the selector library's own file.
std::int32_t ConvertThroughFilter(const char* source, const char* target,
                                  const std::string& selector_file);
