// A stand-in browser bridge for the web-page translator's tests: the ten
// exports and the two of a bridge the program's loop serves, over a browser
// the test describes, every call logged, and
// controls for the test (Stub*), which reaches them by loading the same
// library file again.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <deque>

#include "web/bridge/browser_bridge.h"

namespace {

struct Window {
    std::string address;
    std::string title;
};

struct Stub {
    std::vector<Window> windows;
    bool running = true;
    std::string log;
    WBNotifyTarget target{nullptr, nullptr};
    // Notifications that WBProcessEvents delivers, announced on `pipe`.
    std::deque<std::int32_t> queued;
    int pipe[2] = {-1, -1};
};

Stub& State() {
    static Stub stub;
    return stub;
}

void Log(const std::string& line) {
    State().log += line + "\n";
}

void Copy(const std::string& text, char* buffer, std::int32_t size) {
    if (buffer == nullptr || size < 1)
        return;
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

} // namespace

extern "C" {

int WBCreate() {
    return 0;
}
int WBInitialize() {
    Log("WBInitialize");
    return 0;
}
int WBUninitialize() {
    Log("WBUninitialize");
    return 0;
}
int WBIsRunning() {
    return State().running ? 0 : 1;
}
int WBListWindows(std::uint32_t* windows, std::int32_t* count) {
    const std::int32_t capacity = *count;
    *count = 0;
    for (std::size_t at = 0; at < State().windows.size() && *count < capacity; ++at)
        windows[(*count)++] = static_cast<std::uint32_t>(at + 1);
    return 0;
}
int WBGetURL(char* address, std::int32_t address_size, char* title, std::int32_t title_size,
             std::uint32_t window) {
    const std::vector<Window>& windows = State().windows;
    // -1: the last window, as a browser's last active one.
    const std::size_t at = window == 0xFFFFFFFFu ? windows.size() : window;
    const bool known = at >= 1 && at <= windows.size();
    Copy(known ? windows[at - 1].address : std::string(), address, address_size);
    Copy(known ? windows[at - 1].title : std::string(), title, title_size);
    return 0;
}
int WBShowFile(const char* path_or_address, std::uint32_t window) {
    Log("WBShowFile " + std::string(path_or_address) + " " + std::to_string(window));
    return 0;
}
int WBSaveFile(const char* address, const char* target) {
    Log("WBSaveFile " + std::string(address) + " " + std::string(target));
    return 0;
}
int WBSetDocHandle(const WBNotifyTarget* target) {
    State().target = target == nullptr ? WBNotifyTarget{nullptr, nullptr} : *target;
    return 0;
}
int WBGetLastError(std::int32_t* error) {
    *error = 0;
    return 0;
}

int WBGetEventDescriptor() {
    if (State().pipe[0] < 0 && ::pipe(State().pipe) != 0)
        return -1;
    return State().pipe[0];
}
int WBProcessEvents() {
    char byte = 0;
    while (!State().queued.empty() && ::read(State().pipe[0], &byte, 1) == 1) {
        const std::int32_t notification = State().queued.front();
        State().queued.pop_front();
        Log("deliver " + std::to_string(notification));
        const WBNotifyTarget target = State().target;
        if (target.function != nullptr)
            target.function(target.context, notification, 0);
    }
    return 0;
}

// The test's controls.
void StubAddWindow(const char* address, const char* title) {
    State().windows.push_back({address, title});
}
void StubSetRunning(int running) {
    State().running = running != 0;
}
const char* StubLog() {
    return State().log.c_str();
}
// Queues a notification for WBProcessEvents and makes the descriptor
// readable.
void StubQueueNotification(std::int32_t notification) {
    State().queued.push_back(notification);
    const char byte = 1;
    static_cast<void>(::write(State().pipe[1], &byte, 1));
}
void StubNotify(std::int32_t notification) {
    const WBNotifyTarget target = State().target;
    if (target.function != nullptr)
        target.function(target.context, notification, 0);
}

} // extern "C"
