#pragma once

#include <memory>
#include <string>

class BusConnection;
class CBuildpeekDlg;

// The automation class "Buildpeek.Application": no members. A program
// started by an automation client owns the bus name below, with the
// proxy attached to its window, for as long as the proxy lives.
inline constexpr const char* kBuildpeekBusName = "org.varnemont.Buildpeek";
inline constexpr const char* kBuildpeekProgId = "Buildpeek.Application";
inline constexpr const char* kBuildpeekClassId = "{73ECDB85-C96F-11D1-9EE1-00A0C9A9FB85}";

class CBuildpeekDlgAutoProxy {
public:
    // Attaches to `dialog`; takes the bus name when the session bus answers
    // (IsOnBus).
    explicit CBuildpeekDlgAutoProxy(CBuildpeekDlg& dialog);
    CBuildpeekDlgAutoProxy(const CBuildpeekDlgAutoProxy&) = delete;
    CBuildpeekDlgAutoProxy& operator=(const CBuildpeekDlgAutoProxy&) = delete;
    // Detaches from the dialog and leaves the bus.
    ~CBuildpeekDlgAutoProxy();

    bool IsOnBus() const { return bus_ != nullptr; }
    const std::string& BusError() const { return error_; }
    // The dialog went first.
    void DetachDialog() { dialog_ = nullptr; }

private:
    CBuildpeekDlg* dialog_;
    std::unique_ptr<BusConnection> bus_;
    std::string error_;
};

// Writes the class's registration (ProgID, class identifier, local server
// `program`) into the registry store and the bus's activation file for
// `program`; false when either cannot be written.
bool RegisterBuildpeekClass(const std::string& program);
