/*
 * Turns the command line into flags in two passes: each argument is checked alone for help and
 * unknown words, then the joined, upper-cased line is searched for the switches.
 */
#include "server/server_switches.h"

namespace {

std::string UpperCased(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

bool HoldsSwitch(const std::string& argument) {
    const std::string upper = UpperCased(argument);
    // The embedding words must be the whole argument, while the others may stand anywhere inside
    // it.
    return upper.find("/AUTOMATION") != std::string::npos ||
           upper.find("/INSTALL") != std::string::npos ||
           upper.find("/UNINSTALL") != std::string::npos || upper == "-EMBEDDING" ||
           upper == "/EMBEDDING";
}

} // namespace

ServerSwitches ReadServerSwitches(const std::vector<std::string>& arguments) {
    ServerSwitches switches;
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += argument;
        if (argument == "--help" || argument == "-h") {
            switches.help = true;
        } else if (!switches.unknown && !HoldsSwitch(argument)) {
            switches.unknown = argument;
        }
    }
    line = UpperCased(line);
    switches.automation = line.find("/AUTOMATION") != std::string::npos;
    switches.install = line.find("/INSTALL") != std::string::npos;
    // "/UNINSTALL" does not contain "/INSTALL", since its slash is followed by U, so uninstalling
    // alone does not set install.
    switches.uninstall = !switches.install && line.find("/UNINSTALL") != std::string::npos;
    switches.initialLocks = switches.automation || switches.install || switches.uninstall ? 0 : 1;
    return switches;
}
