/*
 * Ties a running dialog to a name on the session bus, and writes the records under which the
 * program is registered and started for automation. The proxy and the dialog hold pointers to each
 * other, and whichever is destroyed first clears the other's. The registered command carries the
 * automation switch.
 */
#include "buildpeek/buildpeek_automation.h"

#include "buildpeek/buildpeek_dlg.h"
#include "platform/bus_service_file.h"
#include "platform/dbus/bus_connection.h"
#include "platform/registry_store.h"

namespace {

constexpr const char* kActivationSwitch = "/Automation";

std::string QuotedWhenBlank(const std::string& program) {
    return program.find(' ') == std::string::npos ? program : '"' + program + '"';
}

} // namespace

CBuildpeekDlgAutoProxy::CBuildpeekDlgAutoProxy(CBuildpeekDlg& dialog) : dialog_(&dialog) {
    dialog.AttachProxy(this);
    auto bus = BusConnection::OpenSessionBus(error_);
    if (bus == nullptr || !bus->RequestName(kBuildpeekBusName, error_))
        return;
    // Serving starts only once the name is owned, and `bus_` is set last, so after a failure it
    // stays null and IsOnBus is false.
    bus->ServeInBackground();
    bus_ = std::move(bus);
}

CBuildpeekDlgAutoProxy::~CBuildpeekDlgAutoProxy() {
    if (dialog_ != nullptr)
        dialog_->AttachProxy(nullptr);
}

bool RegisterBuildpeekClass(const std::string& program) {
    using platform::RegistryRoot;
    platform::RegistryStore store;
    // Locked before loading, so that the entries read are still current when they are saved.
    if (!store.LockForUpdate() || store.Load() != platform::RegistryStatus::kOk)
        return false;
    const std::string class_key = std::string("CLSID\\") + kBuildpeekClassId;
    store.Write(RegistryRoot::kClassesRoot, kBuildpeekProgId, "", "Buildpeek Application");
    store.Write(RegistryRoot::kClassesRoot, std::string(kBuildpeekProgId) + "\\CLSID", "",
                kBuildpeekClassId);
    store.Write(RegistryRoot::kClassesRoot, class_key, "", "Buildpeek Application");
    store.Write(RegistryRoot::kClassesRoot, class_key + "\\ProgID", "", kBuildpeekProgId);
    // A path with a blank is quoted to stay one word: "/opt/my apps/buildpeek" is written with
    // quotes, then a blank and the switch.
    store.Write(RegistryRoot::kClassesRoot, class_key + "\\LocalServer32", "",
                QuotedWhenBlank(program) + " " + kActivationSwitch);
    // The activation file is written only after the store was saved.
    return store.Save() == platform::RegistryStatus::kOk &&
           platform::WriteBusServiceFile(kBuildpeekBusName, program, kActivationSwitch);
}
