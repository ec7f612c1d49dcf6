/*
 * Binds one bridge library at run time and keeps the object's state in step with it. Load looks up
 * the entries, initialises the bridge and asks it for its own error; only when no error is left
 * does the bridge count as loaded, and it may then get a descriptor watch. Unload stops the watch,
 * uninitialises the bridge and ends in Reset, after which Load can run again.
 */
#include "web/program/browser_bridge.h"

#include "platform/file_system.h"
#include "web/program/browser_kinds.h"
#include "web/program/library_entry.h"
#include "web/program/program_strings.h"

namespace {

constexpr std::int32_t kSaveErrorBuffer = 512;

std::string FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

CBrowserBridge::CBrowserBridge(int kind, std::string path)
    : kind_(FindBrowserKind(kind) != nullptr ? kind : kNoBrowserKind), path_(std::move(path)) {}

bool CBrowserBridge::IsAvailable() const {
    return !path_.empty() && platform::IsRegularFile(path_);
}

// The watch was given WBProcessEvents, a function inside the library, so it has to go before the
// library is freed. error_ is cleared too, so ErrorText must be read before Unload.
void CBrowserBridge::Reset() {
    WBInitialize = nullptr;
    WBUninitialize = nullptr;
    WBCreate = nullptr;
    WBIsRunning = nullptr;
    WBShowFile = nullptr;
    WBSaveFile = nullptr;
    WBGetURL = nullptr;
    WBSetDocHandle = nullptr;
    WBListWindows = nullptr;
    WBGetLastError = nullptr;
    WBGetEventDescriptor = nullptr;
    WBProcessEvents = nullptr;
    WBCancelSave = nullptr;
    WBGetSaveError = nullptr;
    watch_.reset();
    library_.reset();
    loaded_ = false;
    initialized_ = false;
    error_ = 0;
    window = 0xFFFFFFFFu;
}

int CBrowserBridge::Load() {
    Unload();
    if (kind_ == kNoBrowserKind)
        return error_ = kUnsupportedBrowserString;
    library_ = std::make_unique<platform::SharedLibrary>(path_);
    if (!library_->IsLoaded()) {
        library_.reset();
        return error_ = kMissingLibraryString;
    }
    TakeEntry(*library_, "WBInitialize", WBInitialize);
    TakeEntry(*library_, "WBUninitialize", WBUninitialize);
    TakeEntry(*library_, "WBCreate", WBCreate);
    TakeEntry(*library_, "WBIsRunning", WBIsRunning);
    TakeEntry(*library_, "WBShowFile", WBShowFile);
    TakeEntry(*library_, "WBSaveFile", WBSaveFile);
    TakeEntry(*library_, "WBGetURL", WBGetURL);
    TakeEntry(*library_, "WBSetDocHandle", WBSetDocHandle);
    TakeEntry(*library_, "WBListWindows", WBListWindows);
    TakeEntry(*library_, "WBGetLastError", WBGetLastError);
    TakeEntry(*library_, "WBGetEventDescriptor", WBGetEventDescriptor);
    TakeEntry(*library_, "WBProcessEvents", WBProcessEvents);
    TakeEntry(*library_, "WBCancelSave", WBCancelSave);
    TakeEntry(*library_, "WBGetSaveError", WBGetSaveError);
    // Only these ten entries are required; the other four may stay null without making the load
    // fail.
    const bool complete = WBInitialize && WBUninitialize && WBCreate && WBIsRunning && WBShowFile &&
                          WBSaveFile && WBGetURL && WBSetDocHandle && WBListWindows &&
                          WBGetLastError;
    if (!complete) {
        error_ = kInternalErrorString;
    } else {
        // Set before the call, so that Unload also calls WBUninitialize after a WBInitialize that
        // answered 1.
        initialized_ = true;
        if (WBInitialize() == 1)
            error_ = kCannotInitializeString;
    }
    // The bridge's own report replaces the general error: after a WBInitialize that answered 1,
    // kBridgeCannotLoad turns kCannotInitializeString into kBrowserMissingString. It is asked even
    // when other entries are missing, hence the null test.
    std::int32_t last_error = 0;
    if (WBGetLastError != nullptr)
        WBGetLastError(&last_error);
    if (last_error == kBridgeFunctionMissing)
        error_ = kWrongBrowserVersionString;
    else if (last_error == kBridgeCannotLoad)
        error_ = kBrowserMissingString;
    loaded_ = error_ == 0;
    // 0 is a valid descriptor, so -1 stands for none. Without a watch, a loaded bridge that has
    // WBProcessEvents is served by calls.
    const int descriptor =
        loaded_ && WBGetEventDescriptor && WBProcessEvents ? WBGetEventDescriptor() : -1;
    if (descriptor >= 0)
        watch_ = std::make_unique<mfc::CDescriptorWatch>(descriptor, WBProcessEvents);
    return error_;
}

void CBrowserBridge::Unload() {
    // Stopped first, so that the event loop no longer calls into a bridge that is shutting down.
    watch_.reset();
    if (initialized_ && WBUninitialize != nullptr)
        WBUninitialize();
    Reset();
}

std::string CBrowserBridge::SaveError() const {
    if (!loaded_ || WBGetSaveError == nullptr)
        return std::string();
    // Zeroed, so that the answer is empty when the bridge writes nothing.
    char text[kSaveErrorBuffer] = {};
    WBGetSaveError(text, kSaveErrorBuffer);
    return text;
}

std::string CBrowserBridge::ErrorText() const {
    std::string text = ProgramString(error_);
    if (error_ == kMissingLibraryString)
        text += FileName(path_);
    return text;
}
