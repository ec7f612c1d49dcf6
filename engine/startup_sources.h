#pragma once

#include "core/dyn_string.h"

// What the engine's start-up takes from outside its files: the program's
// own file name and the translation server's registry values. Start-up
// reads them through these two functions, which tests replace.
struct CStartupSources {
    // The running program's full file name; empty when it cannot be had.
    CDynString (*program_file_name)();
    // The value `valueName` of the translation server `server`; empty when
    // it is missing.
    CDynString (*server_value)(const CDynString& server, const CDynString& valueName);
};

// The sources in force: the module file name of the process and the
// registry store, unless replaced.
CStartupSources& StartupSources();

// The name of the translation server whose values the engine reads: the
// directory of `programFileName`, a separator and "tessaline".
CDynString EngineServerName(const CDynString& programFileName);
