/*
 * Builds the utility from the outside in and then stays in the event loop until it ends. The
 * language is settled first because the strings depend on it, the toolkit comes before anything
 * that shows a window, and the single-copy check comes before the help, the bridges and the button
 * window. The objects are locals of RunUtility that refer to one another, so their order of
 * declaration is also their order of dependence.
 */
#include "office/hoverly/utility_app.h"

#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "office/hoverly/bridge_binding.h"
#include "office/hoverly/utility_actions.h"
#include "office/hoverly/utility_help.h"
#include "office/hoverly/utility_strings.h"
#include "office/hoverly/utility_window.h"
#include "platform/dbus/bus_connection.h"
#include "platform/system_name.h"
#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/user_language.h"
#include "platform/x11/x11_connection.h"

namespace hoverly {
namespace {

// {"hoverly", "a", "b"} becomes "hoverly a b", the single line that ApplySwitches takes.
std::string JoinedCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += ' ';
        line += argument;
    }
    return line;
}

} // namespace

int RunUtility(const std::vector<std::string>& arguments, ServerConnector connect) {
    const char* display = getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::fprintf(stderr, "%s\n", kNoX11DisplayText);
        return 1;
    }
    // The button must see and follow other programs' X11 windows: the
    // toolkit runs on X11 also in a Wayland session (through XWayland).
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    UtilityState state;
    // The locale's language is the starting value; the switches are applied over it, and only then
    // are the strings loaded, in the language that results.
    state.options.language = platform::UserInterfaceLanguage();
    ApplySwitches(JoinedCommandLine(arguments), state.options);
    state.texts = LoadUtilityStrings(state.options.language);
    state.measures = ReadButtonMeasures();

    mfc::CWinApp application(state.texts.windowTitle);
    if (!application.EnsureToolkit()) {
        std::fprintf(stderr, "%s\n", kNoX11DisplayText);
        return 1;
    }
    // One copy a desktop: the first one owns the bus name.
    std::string error;
    // `bus` lives until RunUtility returns, and the name is held as long as the connection is.
    // Without a session bus the check is skipped and the utility starts anyway.
    std::unique_ptr<BusConnection> bus = BusConnection::OpenSessionBus(error);
    if (bus != nullptr && !bus->RequestName(kSingleInstanceBusName, error)) {
        const std::string text = UiString(state.options.language, kAlreadyRunningString);
        std::fprintf(stderr, "%s\n", platform::SystemText(text).c_str());
        // The box needs the toolkit, which is why this check comes after EnsureToolkit.
        mfc::MessageBox(nullptr, text, state.texts.windowTitle, mfc::MB_OK | mfc::MB_ICONWARNING);
        return 0;
    }
    // Needs `application` to exist, since it looks up the running application and does nothing
    // without one.
    RegisterUtilityHelp(state.texts.helpFile, state.options.language);

    const std::unique_ptr<platform::x11::Connection> x11 = platform::x11::Connection::Open();
    const std::unique_ptr<OfficeBridges> bridges = InstalledBridges();
    const std::unique_ptr<UtilityActions> actions =
        MakeUtilityActions(state, x11.get(), *bridges, std::move(connect));
    // Declared last, so it is destroyed first, while the state, display, bridges and actions it
    // was given still exist.
    UtilityWindow window(state, x11.get(), *bridges, *actions);
    window.Start();
    return application.Run();
}

} // namespace hoverly
