#include "server/server_main.h"

#include <charconv>
#include <memory>
#include <set>

#include "core/message_hook.h"
#include "core/work_stop.h"
#include "engine/registry/server_values.h"
#include "platform/bus_service_file.h"
#include "platform/dbus/bus_connection.h"
#include "platform/file_system.h"
#include "platform/registry_store.h"
#include "server/automation_bus_limits.h"
#include "server/automation_bus_server.h"
#include "server/engine_text.h"
#include "server/server_lock_count.h"
#include "server/server_registration.h"
#include "server/server_switches.h"

namespace {

constexpr char kEngineFailure[] = "OLE SERVER ERROR: Unable to activate server engine";
constexpr char kActivationSwitch[] = "/Automation";
constexpr std::int32_t kDefaultIdleSeconds = 30;
constexpr std::chrono::milliseconds kIdleCheckInterval{200};

std::chrono::seconds IdleExitTime(const CWideString& settingsName) {
    const std::string text =
        EngineText(ReadMtApiServerValue(settingsName, CWideString("IdleExitSeconds")));
    std::int32_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    const bool valid =
        !text.empty() && error == std::errc() && end == text.data() + text.size() && seconds >= 1;
    return std::chrono::seconds(valid ? seconds : kDefaultIdleSeconds);
}

// The program that the bus and the clients should start. Every start
// refreshes the entries, but only an install moves activation: a start of
// another copy leaves the registered program in place while it exists.
std::string ActivatedProgram(const platform::RegistryStore& store, const std::string& classId,
                             const std::string& own, bool install) {
    if (install) {
        return own;
    }
    const std::string registered = RegisteredServerProgram(store, classId);
    if (!registered.empty() && registered != own && platform::IsRegularFile(registered)) {
        return registered;
    }
    return own;
}

// Writes the registry entries and, for an install or where no other
// program is activated, the bus's activation file. A store that cannot be
// read is left as it is, so that nothing in it is lost.
void Register(CServerDescription& description, const std::string& program, bool install) {
    platform::RegistryStore store;
    if (store.LockForUpdate() && store.Load() == platform::RegistryStatus::kOk) {
        const std::string activated =
            ActivatedProgram(store, EngineText(description.ServerCLSID()), program, install);
        UnregisterServer(description, store);
        RegisterServer(description, store, ServerCommandWord(activated));
        store.Save();
    }
    const std::string serviceProgram = platform::BusServiceFileProgram(kServerBusName);
    const bool otherActivated = !serviceProgram.empty() && serviceProgram != program &&
                                platform::IsRegularFile(serviceProgram);
    if (install || !otherActivated) {
        platform::WriteBusServiceFile(kServerBusName, program, kActivationSwitch);
    }
}

void Unregister(CServerDescription& description) {
    platform::RegistryStore store;
    if (store.LockForUpdate() && store.Load() == platform::RegistryStatus::kOk) {
        UnregisterServer(description, store);
        store.Save();
    }
    platform::RemoveBusServiceFile(kServerBusName);
}

// Offers the server's class object and one per distinct translator class;
// false when none could be offered.
bool RegisterClassObjects(AutomationBusServer& server, CServerDescription& description) {
    std::set<std::string> offered;
    std::string error;
    const std::string serverClass = EngineText(description.ServerCLSID());
    if (!serverClass.empty() && server.RegisterClass(serverClass, 0, error)) {
        offered.insert(serverClass);
    }
    for (std::int32_t d = 0; d < description.DirectionCount(); ++d) {
        const std::string classId = EngineText(description.TranslatorCLSID(d));
        if (!classId.empty() && offered.count(classId) == 0 &&
            server.RegisterClass(classId, d, error)) {
            offered.insert(classId);
        }
    }
    return !offered.empty();
}

int Serve(MTDocApi& engine, CServerDescription& description, const ServerSwitches& switches,
          const CWideString& settingsName) {
    BusConnection::HoldStopSignals();
    std::string error;
    const std::unique_ptr<BusConnection> bus = BusConnection::OpenSessionBus(error);
    if (!bus) {
        ReportMessage(("the session bus cannot be reached (" + error +
                       "); the server serves on the session bus of a desktop session or of "
                       "dbus-run-session")
                          .c_str());
        return kNoBusExitCode;
    }
    ServerLockCount locks(switches.initialLocks, [&bus] { bus->StopServing(); });
    {
        AutomationBusServer server(*bus, engine, locks, ReadAutomationBusLimits(settingsName));
        if (!RegisterClassObjects(server, description)) {
            return 0;
        }
        // Asked for only once every object is there, so that no call can
        // find one missing; a name owned already is another server serving.
        if (!bus->RequestName(kServerBusName, error)) {
            ReportMessage((std::string("the bus name ") + kServerBusName + " cannot be taken (" +
                           error + "), as when another server holds it: this one ends")
                              .c_str());
            return 0;
        }
        const std::chrono::seconds idleTime = IdleExitTime(settingsName);
        auto idleSince = std::chrono::steady_clock::now();
        // A signal stops the translation under way too, so that the server
        // ends soon after it, however long the text.
        bus->ServeUntilSignal(
            kIdleCheckInterval,
            [&] {
                const auto now = std::chrono::steady_clock::now();
                if (!switches.automation || locks.count() > 0) {
                    idleSince = now;
                } else if (now - idleSince >= idleTime) {
                    bus->StopServing();
                }
            },
            RequestWorkStop);
    }
    return 0;
}

} // namespace

int ServerMain(const std::vector<std::string>& arguments, const ServerStart& start) {
    const ServerSwitches switches = ReadServerSwitches(arguments);
    MTDocApi* engine = start.engine ? start.engine() : nullptr;
    CServerDescription* description = start.description ? start.description() : nullptr;
    if (engine == nullptr || description == nullptr) {
        ReportMessage(kEngineFailure);
        return 0;
    }
    if (switches.uninstall) {
        Unregister(*description);
        engine->Close();
        return 1;
    }
    if (!start.programName.empty()) {
        Register(*description, start.programName, switches.install);
    }
    if (switches.install) {
        engine->Close();
        return 0;
    }
    const int code = Serve(*engine, *description, switches, start.settingsName);
    engine->Close();
    return code;
}
