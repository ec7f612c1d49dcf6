#include "web/bridge/browser_bridge.h"
#include "web/bridge/browser_link.h"
#include "web/pvnns/navigator_bridge.h"

namespace {

CNavigatorBridge& Bridge();

int Initialize() {
    return Bridge().Initialize();
}
int Uninitialize() {
    return Bridge().Uninitialize();
}
int Reserved() {
    return 0;
}
int IsRunning() {
    return Bridge().IsRunning();
}
int GetUrl(char* address, std::int32_t address_size, char* title, std::int32_t title_size,
           std::uint32_t window) {
    return Bridge().GetUrl(address, address_size, title, title_size, window);
}
int SaveFile(const char* address, const char* target) {
    return Bridge().SaveFile(address, target);
}
int ShowFile(const char* path_or_address, std::uint32_t window) {
    return Bridge().ShowFile(path_or_address, window);
}
int ListWindows(std::uint32_t* windows, std::int32_t* count) {
    return Bridge().ListWindows(windows, count);
}
int LastError(std::int32_t* error);
int SetNotifyTarget(const WBNotifyTarget* target) {
    return Bridge().SetNotifyTarget(target);
}

// The library's one bridge object, made on first use.
CBrowserLink& Link() {
    static CBrowserLink link({Initialize, Uninitialize, Reserved, IsRunning, GetUrl, SaveFile,
                              ShowFile, ListWindows, LastError, SetNotifyTarget});
    return link;
}

CNavigatorBridge& Bridge() {
    static CNavigatorBridge bridge(Link());
    return bridge;
}

// This bridge loads no library, so its last error stays 0.
int LastError(std::int32_t* error) {
    if (error != nullptr) {
        *error = kBridgeNoError;
    }
    return 0;
}

} // namespace

CBrowserLink& BridgeLink() {
    return Link();
}
