#pragma once

#include <cstddef>
#include <string>

#include "core/dyn_string.h"
#include "filters/mdf/filter_document.h"

// Reads the MDF document a filter wrote, header and body, through the
// filters' MDF document; false when it found the document malformed. Traps
// when the body gives more items than an input of `size` bytes can make.
inline bool FilterDocumentReadsBack(const std::string& path, std::size_t size) {
    CFilterMdfDocument document(CDynString(path.c_str()), false);
    if (!document.BeginRead()) {
        return false;
    }
    CMdfCode code;
    while (document.ReadHeaderCode(code)) {
    }
    for (std::size_t items = 0; document.ReadNext(); ++items) {
        if (items > 16 * size + 64) {
            __builtin_trap();
        }
    }
    return document.GetStatus() == 0;
}
