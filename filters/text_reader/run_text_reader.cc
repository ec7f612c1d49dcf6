/*
 * Converts one text into MDF through a reader that lives only for the call.
 */
#include "filters/text_reader/run_text_reader.h"

#include "documents/mdf_status.h"
#include "filters/text_reader/text_reader.h"

std::int32_t RunTextReader(const char* source, const char* target, OemCodePage page) {
    if (source == nullptr || target == nullptr) {
        return MDF_INPUTFILEOPENERROR;
    }
    TextReader reader(source, target, page);
    // A status already set by the constructor skips Read and becomes the answer.
    if (reader.GetStatus() == 0) {
        reader.Read();
    }
    return reader.GetStatus();
}
