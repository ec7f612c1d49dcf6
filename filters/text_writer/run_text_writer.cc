/*
 * Turns null paths into status codes, then runs one TextWriter; Write is skipped after a failed
 * construction, which may have left no document or output.
 */
#include "filters/text_writer/run_text_writer.h"

#include "documents/mdf_status.h"
#include "filters/text_writer/text_writer.h"

std::int32_t RunTextWriter(const char* source, const char* target, OemCodePage page) {
    if (source == nullptr) {
        return MDF_INPUTFILEOPENERROR;
    }
    if (target == nullptr) {
        return MDF_ERRORCREATINGOUTPUTFILE;
    }
    TextWriter writer(source, target, page);
    if (writer.GetStatus() == 0) {
        writer.Write();
    }
    return writer.GetStatus();
}
