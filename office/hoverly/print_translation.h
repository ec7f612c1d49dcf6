#pragma once

#include <string>

#include "office/hoverly/host_exchange.h"

namespace hoverly {

// PrintTranslation: after the print dialog, the text line by line on the
// chosen printer, a margin of a 22nd of the page height above and twice it
// below, a new page when a line would pass that. Message 23 when the job
// cannot start (no printer, or it refuses); a cancelled dialog prints
// nothing. The job is named `documentName` (its first 79 bytes).
void PrintTranslation(const std::string& documentName, const std::string& text,
                      const UtilityMessage& message);

} // namespace hoverly
