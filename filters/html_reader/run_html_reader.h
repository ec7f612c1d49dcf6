#pragma once

#include <cstdint>

// What the HTML filter's import entry HTMIN does once the file layer is
// started: converts the HTML page `source` into the MDF document `target`
// (filters/html_reader/html_reader.h). Answers 0 or an MDF_ code
// (documents/mdf_status.h); MDF_FILEOPENFAILED for a null source,
// MDF_ERRORCREATINGOUTPUTFILE for a null target, MDF_MEMORYALLOCERROR when
// the heap refuses the page or what is made of it.
std::int32_t RunHtmlReader(const char* source, const char* target);
