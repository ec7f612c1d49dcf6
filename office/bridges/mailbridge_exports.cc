// The entries of libmailbridge.so, the only symbols it exports.

#include <cstdint>

#include "office/bridges/mail_bridge.h"

// Gives each mail operation an unmangled C name that can be looked up by string. The window test
// needs only its window, while the other entries pass on the adapter chosen by the build.
#define BRIDGE_EXPORT extern "C" __attribute__((visibility("default")))

BRIDGE_EXPORT std::int32_t DllOutlook8(std::uint32_t window) {
    return office::MailWindowTest(window);
}

BRIDGE_EXPORT std::int32_t DllOutlookReady() {
    return office::MailItemReady(office::BridgeHostAdapter());
}

BRIDGE_EXPORT std::int32_t DllOutlookCopyAll() {
    return office::MailCopyBody(office::BridgeHostAdapter());
}

BRIDGE_EXPORT std::int32_t DllOutlookPaste() {
    return office::MailPasteBody(office::BridgeHostAdapter());
}
