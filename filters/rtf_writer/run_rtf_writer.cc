/*
 * Makes one conversion: the writer's status is checked after construction, Write runs only on 0,
 * and the status read last is the answer.
 */
#include "filters/rtf_writer/run_rtf_writer.h"

#include "documents/mdf_status.h"
#include "filters/rtf_writer/rtf_writer.h"

std::int32_t RunRtfWriter(const char* source, const char* target) {
    if (source == nullptr) {
        return MDF_INPUTFILEOPENERROR;
    }
    if (target == nullptr) {
        return MDF_ERRORCREATINGOUTPUTFILE;
    }
    RtfWriter writer(source, target);
    if (writer.GetStatus() == 0) {
        writer.Write();
    }
    return writer.GetStatus();
}
