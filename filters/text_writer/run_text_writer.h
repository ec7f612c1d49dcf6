#pragma once

#include <cstdint>

#include "core/oem_code_page.h"

// What the plain-text filter's export entry ASCOUT does once the file
// layer is started: converts the MDF document `source` into the text file
// `target` (filters/text_writer/text_writer.h), OEM text written in `page`.
// Answers 0 or an MDF_ code (documents/mdf_status.h);
// MDF_INPUTFILEOPENERROR for a null source, MDF_ERRORCREATINGOUTPUTFILE for
// a null target.
std::int32_t RunTextWriter(const char* source, const char* target, OemCodePage page);
