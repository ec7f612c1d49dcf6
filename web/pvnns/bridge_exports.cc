#include "web/bridge/forwarding_operations.h"
#include "web/pvnns/navigator_bridge.h"

namespace {

CNavigatorBridge& Bridge();

// This bridge loads no library, so its last error stays 0.
int LastError(std::int32_t* error) {
    if (error != nullptr) {
        *error = kBridgeNoError;
    }
    return 0;
}

int SetNotifyTarget(const WBNotifyTarget* target) {
    return Bridge().SetNotifyTarget(target);
}

// The library's one bridge object, made on first use.
CBrowserLink& Link() {
    static CBrowserLink link(
        ForwardingOperations<CNavigatorBridge, Bridge>(LastError, SetNotifyTarget));
    return link;
}

CNavigatorBridge& Bridge() {
    static CNavigatorBridge bridge(Link());
    return bridge;
}

} // namespace

CBrowserLink& BridgeLink() {
    return Link();
}

// Beyond the ten exports: the program's event loop serves the bridge's bus
// connection on its own thread, and a save can be given up
// (web/bridge/browser_bridge.h).
extern "C" {

int WBGetEventDescriptor() {
    return Bridge().EventDescriptor();
}
int WBProcessEvents() {
    return Bridge().ProcessEvents();
}
int WBCancelSave() {
    return Bridge().CancelSave();
}

} // extern "C"
