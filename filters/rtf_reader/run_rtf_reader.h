#pragma once

#include <cstdint>

// What the RTF filter's import entry RICHIN does once the file layer is
// started: converts the RTF file `source` into the MDF document `target`
// (filters/rtf_reader/rtf_reader.h). Answers 0, or an MDF_ code
// (documents/mdf_status.h); MDF_INPUTFILEOPENERROR for a null path.
std::int32_t RunRtfReader(const char* source, const char* target);
