#pragma once

#include <string>

// The file that lets the session bus start a program when a client calls a
// name nobody owns: "<name>.service" in "$XDG_DATA_HOME/dbus-1/services"
// (or "$HOME/.local/share/dbus-1/services" when XDG_DATA_HOME is unset or
// relative), holding the name and the command line that starts the owner.
// Program names are engine text (Windows-1252), as ModuleFileName gives
// them.
namespace platform {

// The file's full system name; empty without a data directory.
std::string BusServiceFileName(const std::string& busName);

// Writes the file so that the bus starts `program` (quoted) followed by
// `argument`: a new file put in place in one step. False when there is no
// data directory or the file cannot be written; the old file then stays.
bool WriteBusServiceFile(const std::string& busName, const std::string& program,
                         const std::string& argument);

// The program that the file starts (engine text, unquoted); empty when the
// file is missing or holds no command line.
std::string BusServiceFileProgram(const std::string& busName);

// Removes the file; true when it is gone.
bool RemoveBusServiceFile(const std::string& busName);

} // namespace platform
