#include "core/unload_release.h"
#include "web/bridge/browser_bridge.h"
#include "web/bridge/browser_link.h"

// The exports of a bridge library, each forwarding to its slot of the
// library's one bridge object.

namespace {

// Built before every other object of the library with a static life, so
// that it is the last to go when the program unloads the bridge.
const CUnloadRelease release __attribute__((init_priority(101)));

} // namespace

extern "C" {

int WBCreate() {
    return BridgeLink().Operations().reserved();
}
int WBInitialize() {
    return BridgeLink().Operations().initialize();
}
int WBUninitialize() {
    return BridgeLink().Operations().uninitialize();
}
int WBIsRunning() {
    return BridgeLink().Operations().is_running();
}
int WBListWindows(std::uint32_t* windows, std::int32_t* count) {
    return BridgeLink().Operations().list_windows(windows, count);
}
int WBGetURL(char* address, std::int32_t address_size, char* title, std::int32_t title_size,
             std::uint32_t window) {
    return BridgeLink().Operations().get_url(address, address_size, title, title_size, window);
}
int WBShowFile(const char* path_or_address, std::uint32_t window) {
    return BridgeLink().Operations().show_file(path_or_address, window);
}
int WBSaveFile(const char* address, const char* target) {
    return BridgeLink().Operations().save_file(address, target);
}
int WBSetDocHandle(const WBNotifyTarget* target) {
    return BridgeLink().Operations().set_notify_target(target);
}
int WBGetLastError(std::int32_t* error) {
    return BridgeLink().Operations().last_error(error);
}

} // extern "C"
