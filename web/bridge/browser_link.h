#pragma once

#include <cstdint>
#include <string>

#include "web/bridge/browser_bridge.h"

// The bridge's DDE identity; only a bridge that talks to its browser over
// DDE topics has one.
class CDDEObject;

// A bridge's operations, in the order of their slots; each export of the
// bridge forwards to one of them.
struct BrowserLinkOperations {
    int (*initialize)();
    int (*uninitialize)();
    // Does nothing.
    int (*reserved)();
    int (*is_running)();
    int (*get_url)(char* address, std::int32_t address_size, char* title, std::int32_t title_size,
                   std::uint32_t window);
    int (*save_file)(const char* address, const char* target);
    int (*show_file)(const char* path_or_address, std::uint32_t window);
    int (*list_windows)(std::uint32_t* windows, std::int32_t* count);
    int (*last_error)(std::int32_t* error);
    int (*set_notify_target)(const WBNotifyTarget* target);
};

// The one bridge object of a bridge library: its operations, where its
// notifications go, its last error, and its DDE identity (null in a bridge
// that needs none).
class CBrowserLink {
public:
    explicit CBrowserLink(const BrowserLinkOperations& operations) : operations_(operations) {}

    const BrowserLinkOperations& Operations() const { return operations_; }

    // Copies `target`; null stops the notifications.
    void SetNotifyTarget(const WBNotifyTarget* target);
    // Calls the notification target, when one is set and has a function.
    void Notify(BridgeNotification notification, std::intptr_t parameter) const;

    std::int32_t GetLastError() const { return last_error_; }
    void SetLastError(std::int32_t error) { last_error_ = error; }

    CDDEObject* GetDdeObject() const { return dde_object_; }
    void SetDdeObject(CDDEObject* dde_object) { dde_object_ = dde_object; }

private:
    BrowserLinkOperations operations_;
    WBNotifyTarget target_{nullptr, nullptr};
    std::int32_t last_error_ = kBridgeNoError;
    CDDEObject* dde_object_ = nullptr;
};

// The one bridge object of the bridge library, which each bridge library
// defines; the exports (link_exports.cc, built into every bridge library)
// forward to its operations.
[[gnu::visibility("hidden")]] CBrowserLink& BridgeLink();

// Copies at most `size` - 1 bytes of `text` into `buffer` and ends it with a
// zero; nothing for a null buffer or a size below 1. A size of 1 writes only
// the zero.
void CopyBridgeText(const std::string& text, char* buffer, std::int32_t size);
