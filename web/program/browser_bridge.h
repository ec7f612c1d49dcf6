#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/shared_library.h"
#include "platform/ui/mfc/descriptor_watch.h"
#include "web/bridge/browser_bridge.h"

// One browser kind's bridge library as the program binds it: loaded from its
// absolute path, its ten entries taken by name, initialised.
class CBrowserBridge {
public:
    // `path`: the library's absolute path (engine text); `kind` 0 to 4.
    CBrowserBridge(int kind, std::string path);
    CBrowserBridge(const CBrowserBridge&) = delete;
    CBrowserBridge& operator=(const CBrowserBridge&) = delete;
    ~CBrowserBridge() { Unload(); }

    // Loads and initialises the library; a bridge that the program serves
    // is then watched from the program's event loop. Answers the error string (0 when
    // it is loaded): 160 for a kind outside 0 to 4, 138 when the library
    // cannot be loaded, 173 when an entry is missing, 162 when it cannot
    // initialise, 176 and 177 for what the bridge reports missing.
    int Load();
    // Uninitialises and frees a loaded library; every field is reset.
    void Unload();
    // The error text of the last Load: its string, followed by the
    // library's file name for 138.
    std::string ErrorText() const;

    int Kind() const { return kind_; }
    const std::string& Path() const { return path_; }
    bool IsLoaded() const { return loaded_; }
    // The library file exists.
    bool IsAvailable() const;
    int Error() const { return error_; }
    // The browser window that later calls go to; -1 until one is chosen.
    std::uint32_t window = 0xFFFFFFFFu;

    // The entries; valid only while loaded.
    WBInitializeFn WBInitialize = nullptr;
    WBUninitializeFn WBUninitialize = nullptr;
    WBCreateFn WBCreate = nullptr;
    WBIsRunningFn WBIsRunning = nullptr;
    WBShowFileFn WBShowFile = nullptr;
    WBSaveFileFn WBSaveFile = nullptr;
    WBGetURLFn WBGetURL = nullptr;
    WBSetDocHandleFn WBSetDocHandle = nullptr;
    WBListWindowsFn WBListWindows = nullptr;
    WBGetLastErrorFn WBGetLastError = nullptr;
    // Present only in a bridge that the program's event loop serves.
    WBGetEventDescriptorFn WBGetEventDescriptor = nullptr;
    WBProcessEventsFn WBProcessEvents = nullptr;
    // Present only in a bridge whose save can be stopped, and can say why
    // it failed.
    WBCancelSaveFn WBCancelSave = nullptr;
    WBGetSaveErrorFn WBGetSaveError = nullptr;

    // A loaded bridge that the program serves by calling WBProcessEvents
    // while a save is under way: it has no descriptor to watch.
    bool ServedByCalls() const {
        return loaded_ && WBProcessEvents != nullptr && watch_ == nullptr;
    }
    // Why the last save failed, in the bridge's words; empty when it did not
    // fail or the bridge cannot tell.
    std::string SaveError() const;

private:
    void Reset();

    int kind_;
    std::string path_;
    std::unique_ptr<platform::SharedLibrary> library_;
    std::unique_ptr<mfc::CDescriptorWatch> watch_;
    bool loaded_ = false;
    bool initialized_ = false;
    int error_ = 0;
};
