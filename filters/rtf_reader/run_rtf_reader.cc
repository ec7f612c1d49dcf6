/*
 * Runs one conversion from an RTF file to an MDF file, parsing only if constructing the reader
 * left its status at 0.
 */
#include "filters/rtf_reader/run_rtf_reader.h"

#include "documents/mdf_status.h"
#include "filters/rtf_reader/rtf_reader.h"

std::int32_t RunRtfReader(const char* source, const char* target) {
    if (source == nullptr || target == nullptr) {
        return MDF_INPUTFILEOPENERROR;
    }
    RtfReader reader(source, target);
    if (reader.GetStatus() == 0) {
        reader.Init();
        reader.Parse();
    }
    return reader.GetStatus();
}
