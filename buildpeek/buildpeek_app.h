#pragma once

#include <string>
#include <vector>

// The version viewer's start: its switches and its run.
namespace buildpeek {

struct Switches {
    bool automation = false; // "Automation" or "Embedding" after '/' or '-'
    bool install = false;    // "/Install" or "-Install"
};

// Switches compare without regard to case; other words are ignored.
Switches ParseSwitches(const std::vector<std::string>& arguments);

// Runs the program: "/Install" registers the automation class for
// `program` and ends (0 when written); any other start shows the window
// over `directory` (a system name) until it closes. A start by an
// automation client owns the bus name while the window lives. Only
// "/Install" writes the registration. Answers the exit status.
int RunBuildpeek(const std::vector<std::string>& arguments, const std::string& directory,
                 const std::string& program);

} // namespace buildpeek
