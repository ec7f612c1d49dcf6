/*
 * Turns a format kind into a library and entry name, loads that library from the selector's
 * directory and calls the entry. A library that does not load and a missing entry give different
 * codes. Otherwise the filter's own result is returned unchanged.
 */
#include "filters/filter_table.h"

#include "documents/mdf_status.h"
#include "filters/format_kind.h"
#include "platform/shared_library.h"

namespace {

using FilterEntry = int (*)(const char* source, const char* target);

// Indexed by kind: ten import rows, then ten export rows in the same order, so RICHIN at 1 pairs
// with RICHOUT at 11.
constexpr FilterTableRow kFilterTable[kFilterKinds] = {
    {"FLTASC32.DLL", "ASCIN"},  {"FLTRTF32.DLL", "RICHIN"},  {"FLTWP532.DLL", "Wp5In"},
    {"FLTWD232.DLL", "WRD2IN"}, {"FLTWRT32.DLL", "WRIIN"},   {"FLTAMI32.DLL", "AMIIN"},
    {"FLTWP632.DLL", "Wp6In"},  {"FLTWD632.DLL", "WRD6IN"},  {"FLTHTM32.DLL", "HTMIN"},
    {"FLTWP732.DLL", "Wp7In"},  {"FLTASC32.DLL", "ASCOUT"},  {"FLTRTF32.DLL", "RICHOUT"},
    {"FLTWP532.DLL", "Wp5Out"}, {"FLTWD232.DLL", "WRD2OUT"}, {"FLTWRT32.DLL", "WRIOUT"},
    {"FLTAMI32.DLL", "AMIOUT"}, {"FLTWP632.DLL", "Wp6Out"},  {"FLTWD632.DLL", "WRD6OUT"},
    {"FLTHTM32.DLL", "HTMOUT"}, {"FLTWP732.DLL", "Wp7Out"},
};

} // namespace

const FilterTableRow& FilterTableRowOf(std::int32_t kind) {
    // There is no range check; ConvertThroughFilter tests the kind with IsFilterKind first.
    return kFilterTable[kind];
}

std::string FilterLibraryFileName(const char* table_name) {
    std::string base(table_name);
    // "FLTRTF32.DLL" becomes "libfltrtf32.so".
    base = base.substr(0, base.find('.'));
    for (char& c : base) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return "lib" + base + ".so";
}

std::int32_t RunFilter(std::int32_t kind, const char* source, const char* target,
                       const std::string& selector_file) {
    const FilterTableRow& row = FilterTableRowOf(kind);
    if (selector_file.empty()) {
        return MDF_DLLNOTFOUND;
    }
    // Without a separator, npos + 1 wraps to 0 and the directory part is empty.
    const std::string path = selector_file.substr(0, selector_file.find_last_of("/\\") + 1) +
                             FilterLibraryFileName(row.library);
    const platform::SharedLibrary library(path);
    if (!library.IsLoaded()) {
        return MDF_DLLNOTFOUND;
    }
    auto* entry = reinterpret_cast<FilterEntry>(library.FindSymbol(row.entry));
    if (entry == nullptr) {
        return MDF_INCORRECTDLLLOADED;
    }
    return entry(source, target);
}
