#include "filters/html_writer/run_html_writer.h"

#include <new>

#include "documents/mdf_status.h"
#include "filters/html_writer/html_writer.h"

std::int32_t RunHtmlWriter(const char* source, const char* target) {
    if (target == nullptr) {
        return MDF_ERRORCREATINGOUTPUTFILE;
    }
    if (source == nullptr) {
        return MDF_FILEOPENFAILED;
    }
    // A heap that refuses the anchor list or a text ends the run, and the
    // writer, unwound, leaves no file.
    try {
        HtmlWriter writer(source, target);
        if (writer.CollectAnchors()) {
            writer.WriteHtml();
        }
        return writer.GetStatus();
    } catch (const std::bad_alloc&) {
        return MDF_MEMORYALLOCERROR;
    }
}
