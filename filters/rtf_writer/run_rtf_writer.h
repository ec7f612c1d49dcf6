#pragma once

#include <cstdint>

// What the RTF filter's export entry RICHOUT does once the file layer is
// started: converts the MDF document `source` into the RTF file `target`
// (filters/rtf_writer/rtf_writer.h). Answers 0, or an MDF_ code
// (documents/mdf_status.h); MDF_INPUTFILEOPENERROR for a null source,
// MDF_ERRORCREATINGOUTPUTFILE for a null target.
std::int32_t RunRtfWriter(const char* source, const char* target);
