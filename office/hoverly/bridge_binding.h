#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class SharedLibrary;
}

namespace hoverly {

// One office bridge library (libdocbridge.so, libmailbridge.so), loaded by
// its full name at its first use and kept until the program ends. The load
// is tried once: a library that failed to load is never tried again while
// the program runs. Each call looks its entry up afresh; a missing library
// or entry answers nothing, which counts as no or as a failure.
class BridgeBinding {
public:
    explicit BridgeBinding(std::string path);
    BridgeBinding(const BridgeBinding&) = delete;
    BridgeBinding& operator=(const BridgeBinding&) = delete;
    ~BridgeBinding();

    // An entry taking a window (DllWord8, DllOutlook8).
    std::optional<std::int32_t> CallWithWindow(const char* entry, std::uint32_t window);
    // An entry without arguments (DllWordCopy, DllOutlookPaste, ...).
    std::optional<std::int32_t> Call(const char* entry);
    // True when the entry answered 0.
    bool Says(const char* entry, std::uint32_t window) {
        return CallWithWindow(entry, window) == 0;
    }

    int Attempts() const { return attempts_; }

private:
    void* FindEntry(const char* entry);

    std::string path_;
    std::unique_ptr<platform::SharedLibrary> library_;
    int attempts_ = 0;
};

// The two bridges of the program's directory.
struct OfficeBridges {
    BridgeBinding word;
    BridgeBinding mail;
};
// The bridges beside the running program.
std::unique_ptr<OfficeBridges> InstalledBridges();

} // namespace hoverly
