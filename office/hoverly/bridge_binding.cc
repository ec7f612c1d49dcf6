/*
 * Calls the entries of a bridge library by name, loading the library when the first one is looked
 * up. The caller must choose the call form that fits the entry, since the address is cast without
 * a check.
 */
#include "office/hoverly/bridge_binding.h"

#include "platform/file_system.h"
#include "platform/shared_library.h"

namespace hoverly {

BridgeBinding::BridgeBinding(std::string path) : path_(std::move(path)) {}

// Defined here because destroying library_ needs the full SharedLibrary type, which the header
// only declares.
BridgeBinding::~BridgeBinding() = default;

void* BridgeBinding::FindEntry(const char* entry) {
    if (library_ == nullptr && attempts_ == 0) {
        auto library = std::make_unique<platform::SharedLibrary>(path_);
        if (library->IsLoaded())
            library_ = std::move(library);
    }
    // Counts lookups, not loads; any count above 0 rules out another load.
    ++attempts_;
    return library_ == nullptr ? nullptr : library_->FindSymbol(entry);
}

std::optional<std::int32_t> BridgeBinding::CallWithWindow(const char* entry, std::uint32_t window) {
    void* address = FindEntry(entry);
    if (address == nullptr)
        return std::nullopt;
    return reinterpret_cast<std::int32_t (*)(std::uint32_t)>(address)(window);
}

std::optional<std::int32_t> BridgeBinding::Call(const char* entry) {
    void* address = FindEntry(entry);
    if (address == nullptr)
        return std::nullopt;
    return reinterpret_cast<std::int32_t (*)()>(address)();
}

std::unique_ptr<OfficeBridges> InstalledBridges() {
    std::string directory = platform::ModuleFileName();
    // Keeps the last slash, so /a/b/prog becomes /a/b/ and the file names can be appended
    // directly.
    directory.erase(directory.find_last_of('/') + 1);
    // Built in place with braces, as a BridgeBinding can be neither copied nor moved.
    return std::unique_ptr<OfficeBridges>(
        new OfficeBridges{BridgeBinding(directory + "libdocbridge.so"),
                          BridgeBinding(directory + "libmailbridge.so")});
}

} // namespace hoverly
