#pragma once

#include <cstdint>

#include <string>

#include "core/dyn_string.h"
#include "platform/work_directory.h"

// Conversion of documents to and from MDF through the filter selector, a
// shared library of the program directory that exports, with C linkage,
//
//     int MDFConvert(const char* source, const char* target);
//
// Both paths are zero-ended engine text. When the source is an MDF file the
// format named by its "da0" code chooses the filter that writes the target;
// otherwise the selector recognises the source's format and writes an MDF
// file whose "da0" code names that format. It answers 0 on success, else
// an MDF status (documents/mdf_status.h) or a code of the selector's own.

// The selector could not be loaded.
constexpr std::int32_t kSelectorNotLoaded = 563;
// The selector does not export MDFConvert.
constexpr std::int32_t kSelectorEntryMissing = 564;

// The full name of the selector: "libfltsel32.so" in the program directory
// (the home file area, or the executable's directory while that area is not
// an absolute directory). Never a bare name, which the system's library
// search order would resolve.
CDynString SelectorLibraryPath();

// Converts `source` into `target` through the selector, loaded for this one
// call and released after it. The paths reach it whole, however long.
// kSelectorNotLoaded or kSelectorEntryMissing when it cannot be called,
// else its answer unchanged.
std::int32_t ConvertThroughSelector(const CDynString& source, const CDynString& target);

// The work directory of a conversion into `target` (engine text), beside
// it: ".", the first 60 characters of the target's name, ".part-" and six
// more characters (platform/work_directory.h), held while the object lives.
// The converted file is written in it under the target's own name and then
// put in the target's place; the filters' partial files stay inside it.
platform::WorkDirectory MakeConversionDirectory(const std::string& target);

// Removes the work directories beside `target` of conversions into it that
// ended without removing theirs (their process was killed); those of live
// conversions stay.
void RemoveEndedConversionDirectories(const std::string& target);
