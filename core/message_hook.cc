#include "core/message_hook.h"

// Constant-initialised, so texts reported by other static initialisers find
// it null rather than uninitialised.
constinit MessageHookFn MessageHook = nullptr;

void ReportMessage(const char* text) {
    if (MessageHook != nullptr) {
        MessageHook(text);
    }
}

void ReportMessageText(const char* text) {
    ReportMessage(text);
}

void WarnLowMemory() {
    ReportMessage("Memory is dangerously low.  Save all work and close some windows");
}
