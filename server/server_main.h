#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"
#include "engine/server_description.h"

// The bus name the server takes and the bus starts it for.
inline constexpr const char* kServerBusName = "org.varnemont.Tessaline";

// The exit code of a server that finds no session bus to serve on.
inline constexpr int kNoBusExitCode = 1;

// What the server program hands to ServerMain.
struct ServerStart {
    // The engine, made on the first call; null when it cannot be started.
    std::function<MTDocApi*()> engine;
    // The engine's server description; null when there is none.
    std::function<CServerDescription*()> description;
    // The program's own file, canonical (engine text); empty when unknown.
    std::string programName;
    // The name under which the server's settings are kept
    // ("MaxSessionsPerClient", "DocumentRoots", "IdleExitSeconds").
    CWideString settingsName;
};

// Runs the server: reads the switches from `arguments` (not the program's
// own name), starts the engine, rewrites the registry entries and the bus
// activation file, offers a class object for the server and one per
// translator class on the session bus under kServerBusName and serves
// calls on this thread until the lock count falls to 0, SIGTERM or SIGINT
// comes, or the bus goes away. A server started with "/Automation" that
// no client locks within the idle time ("IdleExitSeconds", 30) ends too.
// Returns the exit code: 1 after "/UNINSTALL" and, kNoBusExitCode, when
// the session bus cannot be reached; else 0 (also when another server
// already owns the bus name, or nothing can be served). Messages go to the
// message hook, one line each.
int ServerMain(const std::vector<std::string>& arguments, const ServerStart& start);
