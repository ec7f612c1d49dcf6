#pragma once

#include <cstdint>

#include "web/bridge/browser_link.h"

// The operations of a bridge library whose bridge class, reached through
// `Instance`, has a member for each slot from initialise to list windows;
// the reserved slot does nothing, and the last two slots are the library's
// own.
template <class Bridge, Bridge& (*Instance)()>
BrowserLinkOperations ForwardingOperations(int (*last_error)(std::int32_t*),
                                           int (*set_notify_target)(const WBNotifyTarget*)) {
    return {
        [] { return Instance().Initialize(); },
        [] { return Instance().Uninitialize(); },
        [] { return 0; },
        [] { return Instance().IsRunning(); },
        [](char* address, std::int32_t address_size, char* title, std::int32_t title_size,
           std::uint32_t window) {
            return Instance().GetUrl(address, address_size, title, title_size, window);
        },
        [](const char* address, const char* target) {
            return Instance().SaveFile(address, target);
        },
        [](const char* path_or_address, std::uint32_t window) {
            return Instance().ShowFile(path_or_address, window);
        },
        [](std::uint32_t* windows, std::int32_t* count) {
            return Instance().ListWindows(windows, count);
        },
        last_error,
        set_notify_target,
    };
}
