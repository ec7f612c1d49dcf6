#include "filters/html_reader/run_html_reader.h"

#include <new>

#include "documents/mdf_status.h"
#include "filters/html_reader/html_reader.h"

std::int32_t RunHtmlReader(const char* source, const char* target) {
    if (source == nullptr) {
        return MDF_FILEOPENFAILED;
    }
    if (target == nullptr) {
        return MDF_ERRORCREATINGOUTPUTFILE;
    }
    // The page is held whole: a heap that refuses it ends the run, and the
    // reader, unwound, leaves no file.
    try {
        HtmlReader reader(source, target);
        reader.ConvertHtmlToMdf();
        return reader.GetStatus();
    } catch (const std::bad_alloc&) {
        return MDF_MEMORYALLOCERROR;
    }
}
