#pragma once

#include <cstdint>
#include <string>

// The filter table: per format kind (filters/format_kind.h) the filter
// library and its entry. Each entry is exported with C linkage as
//
//     int Entry(const char* source, const char* target);
//
// and answers 0 on success, else an MDF code (documents/mdf_status.h).

struct FilterTableRow {
    const char* library; // the library's name in the table, as "FLTRTF32.DLL"
    const char* entry;
};

// The row of `kind`, which must be 0 to 19.
const FilterTableRow& FilterTableRowOf(std::int32_t kind);

// The file name under which a library of the table is installed: "lib",
// the name before its extension in lower case, ".so" ("FLTRTF32.DLL" gives
// "libfltrtf32.so").
std::string FilterLibraryFileName(const char* table_name);

// Loads the library of `kind`'s row from the directory of `selector_file`
// (the selector library's own file, installed in the run directory), by its
// full name, calls its entry with `source` and `target` unchanged, releases
// the library and answers the entry's result. No other directory is
// searched: MDF_DLLNOTFOUND when `selector_file` is empty or the library is
// not there or does not load, MDF_INCORRECTDLLLOADED when it lacks the entry.
std::int32_t RunFilter(std::int32_t kind, const char* source, const char* target,
                       const std::string& selector_file);
