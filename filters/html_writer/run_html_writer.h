#pragma once

#include <cstdint>

// What the HTML filter's export entry HTMOUT does once the file layer is
// started: writes the MDF document `source` back as the HTML page `target`
// (filters/html_writer/html_writer.h). Answers 0 or an MDF_ code
// (documents/mdf_status.h); MDF_FILEOPENFAILED for a null source,
// MDF_ERRORCREATINGOUTPUTFILE for a null target, MDF_MEMORYALLOCERROR when
// the heap refuses.
std::int32_t RunHtmlWriter(const char* source, const char* target);
