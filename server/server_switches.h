#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The switches of the server's command line.
struct ServerSwitches {
    bool automation = false; // started by the bus for a client
    bool install = false;
    bool uninstall = false;
    // The server lock count to start with: 1 for a server a user started,
    // whose own lock keeps it running; 0 when started for automation or to
    // install or uninstall.
    std::int32_t initialLocks = 1;
    // "--help" or "-h" was given: the program shows its usage and does
    // nothing else.
    bool help = false;
    // The first argument that holds none of the switches, which the program
    // refuses; none when every argument holds one.
    std::optional<std::string> unknown;
};

// The switches in `arguments` (the program's own name not among them),
// joined by blanks and upper-cased over 'a' to 'z' only, each found as a
// plain substring anywhere: "/AUTOMATION", "/INSTALL", and "/UNINSTALL"
// only when "/INSTALL" is absent. An argument holds a switch when one of
// the three stands in it, or when it is "--help", "-h", or the "-Embedding"
// (or "/Embedding") that OLE adds when it starts a server, which changes
// nothing.
ServerSwitches ReadServerSwitches(const std::vector<std::string>& arguments);
