#pragma once

#include <cstdint>
#include <string>

#include "office/hoverly/host_exchange.h"
#include "platform/ui/mfc/dialog.h"

namespace hoverly {

// PrintTranslation: after the print dialog, the text line by line on the
// chosen printer, a margin of a 22nd of the page height above and twice it
// below, a new page when a line would pass that. While it prints, the
// "Abort" box in the interface language stands over `owner`, which takes no
// input meanwhile; a command of the box stops the job between two lines and
// aborts it. Message 23 when the job cannot start (no printer, or it
// refuses); a cancelled dialog prints nothing. The job is named by the
// owner's title (its first 79 bytes). At the end the owner takes input
// again and comes to the front.
void PrintTranslation(mfc::CDialog& owner, std::int32_t language, const std::string& text,
                      const UtilityMessage& message);

} // namespace hoverly
