#pragma once

#include <cstdint>

// The interface of every browser bridge: a shared library that the
// web-page translator loads by name (the bridge of the user's browser) and
// drives through these ten exports alike. All run on the program's thread.
//
// Results: 0 for success (or "yes" for WBIsRunning); WBSaveFile answers 1
// when the page cannot be saved, WBIsRunning 1 when the browser does not
// run, WBInitialize 1 when the browser cannot be started.

// Notifications that a bridge sends about a save (WBSaveFile).
enum BridgeNotification : std::int32_t {
    kBridgeBegin = 1224,    // the page's data begins; the parameter is a transfer id or 0
    kBridgeProgress = 1225, // a piece of the page came; parameter: the bytes so far, or 0
                            // when the bridge cannot tell
    kBridgeEnd = 1226,      // the save ended, well or not; parameter 0
};

// Last error codes (WBGetLastError).
enum BridgeError : std::int32_t {
    kBridgeNoError = 0,
    kBridgeFunctionMissing = 300, // a function the bridge needs is missing
    kBridgeCannotLoad = 301,      // what the bridge drives cannot be loaded or started
};

// The most windows WBListWindows writes.
constexpr std::int32_t kMaxBridgeWindows = 64;

extern "C" {

// Where a bridge sends its notifications: `function` is called
// synchronously, on the program's thread, with `context`, the notification
// and its parameter.
struct WBNotifyTarget {
    void (*function)(void* context, std::int32_t notification, std::intptr_t parameter);
    void* context;
};

// Does nothing; 0.
int WBCreate();
// Prepares the bridge (and starts what it drives); 0, or 1 when that
// cannot be done (the last error says why).
int WBInitialize();
// Ends what WBInitialize began; 0.
int WBUninitialize();
// 0 while the browser runs, 1 when not.
int WBIsRunning();
// Writes the browser's windows (at most kMaxBridgeWindows) to `windows`
// and their number to `count`; 0.
int WBListWindows(std::uint32_t* windows, std::int32_t* count);
// Writes the address and the title of the browser's page into the two
// buffers, each cut to its size less one and ended by a zero; empty texts
// when there is no page. Both sizes must be at least 1. 0.
int WBGetURL(char* address, std::int32_t address_size, char* title, std::int32_t title_size,
             std::uint32_t window);
// Makes the browser show `path_or_address` in `window`; 0.
int WBShowFile(const char* path_or_address, std::uint32_t window);
// Writes the page at `address` to the file `target`, with the
// notifications begin, progress and end: 0 when the save was done or
// started (the page is then whole once end has come), 1 when not.
int WBSaveFile(const char* address, const char* target);
// Sets where later notifications go; a null target sends none. 0.
int WBSetDocHandle(const WBNotifyTarget* target);
// Writes the last error code (BridgeError) to `error`; 0.
int WBGetLastError(std::int32_t* error);

// Two exports of a bridge whose save goes on after WBSaveFile has returned,
// absent from the others. The program's event loop serves it on the
// program's thread: a bridge with a descriptor (the Navigator-role bridge,
// whose browser talks to it) has it watched for reading, and WBProcessEvents
// is called when it is readable; a bridge without WBGetEventDescriptor (the
// Chromium bridge, whose transfer's sockets come and go) has WBProcessEvents
// called every few milliseconds while a save is under way. WBProcessEvents
// serves what has arrived, never waiting, and sends the notifications it
// brings.
// The descriptor; -1 when there is none to watch.
int WBGetEventDescriptor();
// Serves what has arrived; 0.
int WBProcessEvents();

// Two exports of a bridge whose save can be stopped and can say why it
// failed, absent from the others.
// Stops the save under way: no notification of it comes any more, and no
// part of the page is left in its target. 0.
int WBCancelSave();
// Writes why the last save failed, in words (the HTTP status with its
// phrase, the network's reason), cut to `size` less one and ended by a
// zero; an empty text when it did not fail. 0.
int WBGetSaveError(char* text, std::int32_t size);

} // extern "C"

// The exports' types, for a program that takes them by name.
using WBCreateFn = int (*)();
using WBInitializeFn = int (*)();
using WBUninitializeFn = int (*)();
using WBIsRunningFn = int (*)();
using WBListWindowsFn = int (*)(std::uint32_t*, std::int32_t*);
using WBGetURLFn = int (*)(char*, std::int32_t, char*, std::int32_t, std::uint32_t);
using WBShowFileFn = int (*)(const char*, std::uint32_t);
using WBSaveFileFn = int (*)(const char*, const char*);
using WBSetDocHandleFn = int (*)(const WBNotifyTarget*);
using WBGetLastErrorFn = int (*)(std::int32_t*);
using WBGetEventDescriptorFn = int (*)();
using WBProcessEventsFn = int (*)();
using WBCancelSaveFn = int (*)();
using WBGetSaveErrorFn = int (*)(char*, std::int32_t);
