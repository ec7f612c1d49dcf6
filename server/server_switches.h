#pragma once

#include <cstdint>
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
};

// The switches in `arguments` (the program's own name not among them),
// joined by blanks and upper-cased over 'a' to 'z' only, each found as a
// plain substring anywhere: "/AUTOMATION", "/INSTALL", and "/UNINSTALL"
// only when "/INSTALL" is absent.
ServerSwitches ReadServerSwitches(const std::vector<std::string>& arguments);
