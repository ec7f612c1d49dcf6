#pragma once

#include <fstream>
#include <istream>
#include <ostream>

#include "platform/held_entry.h"
#include "tools/lvtrans/command_line.h"

// The text that lvtrans translates: the FILE of the command line, or
// standard input.
class InputSource {
public:
    // Opens the input of `command` (a translation of text): FILE for
    // reading, its links followed, or standard input. False, with one line
    // on `errors` that names the input and the cause, when it cannot be
    // read: FILE is missing, unreadable or a directory, standard input is a
    // directory or was closed when lvtrans started (`inputClosed`).
    bool Open(const CommandLine& command, bool inputClosed, std::ostream& errors);

    // The opened input.
    std::istream& Stream();

private:
    platform::HeldDescriptor held_;
    std::ifstream file_;
    bool isFile_ = false;
};
