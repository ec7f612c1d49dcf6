#pragma once

#include <cstdint>

#include "office/bridges/office_host.h"

// The working of the mail bridge (libmailbridge.so) over a host adapter: the
// body of the item open in the mail program, copied to the clipboard and
// replaced from it. Each answers 0 for done and 1 otherwise.

namespace office {

inline constexpr const char* kMailProgId = "Outlook.Application.8";
inline constexpr const char* kMailWindowClass = "rctrl_renwnd32";

// 0 when the window's class is exactly the mail program's main window class.
std::int32_t MailWindowTest(std::uint32_t window);
// 0 when the current item's body holds at least one character.
std::int32_t MailItemReady(OfficeHostAdapter& adapter);
// 0 when the body is on the clipboard. Without an item window, or on any
// failure, 1 and the clipboard as it was.
std::int32_t MailCopyBody(OfficeHostAdapter& adapter);
// 0 when the clipboard's text became the body; an empty clipboard gives 1
// and leaves the body alone.
std::int32_t MailPasteBody(OfficeHostAdapter& adapter);

} // namespace office
