/*
 * Keeps a copy of the notification target for Notify to call through, and cuts bridge texts to fit
 * the callers' fixed buffers.
 */
#include "web/bridge/browser_link.h"

#include <algorithm>
#include <cstring>

void CBrowserLink::SetNotifyTarget(const WBNotifyTarget* target) {
    target_ = target == nullptr ? WBNotifyTarget{nullptr, nullptr} : *target;
}

void CBrowserLink::Notify(BridgeNotification notification, std::intptr_t parameter) const {
    if (target_.function != nullptr) {
        target_.function(target_.context, notification, parameter);
    }
}

void CopyBridgeText(const std::string& text, char* buffer, std::int32_t size) {
    if (buffer == nullptr || size < 1) {
        return;
    }
    // The size is at least 1 here, so the subtraction cannot wrap; a size of 5 copies at most 4
    // bytes.
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
}
