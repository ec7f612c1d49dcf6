// The entries of libdocbridge.so, the only symbols it exports.

#include <cstdint>

#include "office/bridges/doc_bridge.h"

// C linkage keeps the names unmangled, so they can be looked up as written; default visibility
// exports them even where the build hides symbols by default.
#define BRIDGE_EXPORT extern "C" __attribute__((visibility("default")))

BRIDGE_EXPORT std::int32_t DllWord8(std::uint32_t window) {
    return office::WordWindowTest(window);
}

BRIDGE_EXPORT std::int32_t DllWordCopy() {
    return office::WordCopySelection(office::BridgeHostAdapter());
}

BRIDGE_EXPORT std::int32_t DllWordCopyAll() {
    return office::WordCopyAll(office::BridgeHostAdapter());
}

BRIDGE_EXPORT std::int32_t DllWordPaste() {
    return office::WordPaste(office::BridgeHostAdapter());
}
