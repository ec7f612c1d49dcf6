#include "server/server_switches.h"

ServerSwitches ReadServerSwitches(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += argument;
    }
    for (char& c : line) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    ServerSwitches switches;
    switches.automation = line.find("/AUTOMATION") != std::string::npos;
    switches.install = line.find("/INSTALL") != std::string::npos;
    switches.uninstall = !switches.install && line.find("/UNINSTALL") != std::string::npos;
    switches.initialLocks = switches.automation || switches.install || switches.uninstall ? 0 : 1;
    return switches;
}
