#include "web/bridge/forwarding_operations.h"
#include "web/pvies/chromium_bridge.h"

namespace {

CChromiumBridge& Bridge();

int LastError(std::int32_t* error);

int SetNotifyTarget(const WBNotifyTarget* target);

// The library's one bridge object, made on first use.
CBrowserLink& Link() {
    static CBrowserLink link(
        ForwardingOperations<CChromiumBridge, Bridge>(LastError, SetNotifyTarget));
    return link;
}

CChromiumBridge& Bridge() {
    static CChromiumBridge bridge(Link());
    return bridge;
}

int LastError(std::int32_t* error) {
    if (error != nullptr) {
        *error = Link().GetLastError();
    }
    return 0;
}

int SetNotifyTarget(const WBNotifyTarget* target) {
    Link().SetNotifyTarget(target);
    return 0;
}

} // namespace

CBrowserLink& BridgeLink() {
    return Link();
}

// Beyond the ten exports: a fetch goes on after WBSaveFile has returned,
// served by the program's calls of WBProcessEvents, and can be stopped and
// say why it failed (web/bridge/browser_bridge.h).
extern "C" {

int WBProcessEvents() {
    return Bridge().ProcessEvents();
}
int WBCancelSave() {
    return Bridge().CancelSave();
}
int WBGetSaveError(char* text, std::int32_t size) {
    CopyBridgeText(Bridge().SaveError(), text, size);
    return 0;
}

} // extern "C"
