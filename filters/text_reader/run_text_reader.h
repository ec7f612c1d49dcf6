#pragma once

#include <cstdint>

#include "core/oem_code_page.h"

// What the plain-text filter's import entry ASCIN does once the file layer
// is started: converts the text file `source` into the MDF document
// `target` (filters/text_reader/text_reader.h), OEM text read in `page`.
// Answers 0 or an MDF_ code (documents/mdf_status.h);
// MDF_INPUTFILEOPENERROR for a null path.
std::int32_t RunTextReader(const char* source, const char* target, OemCodePage page);
