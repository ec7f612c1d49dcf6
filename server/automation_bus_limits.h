#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/wide_string.h"

// What the bus server grants its peers.
struct AutomationBusLimits {
    std::int32_t maxSessionsPerClient = 64;
    std::int32_t maxSessions = 1024;
    // The longest text, in bytes of UTF-8, that Translate, GuessLang and
    // IsAbbr take.
    std::size_t maxTextBytes = 1 << 20;
    // The directories inside which document translations read and write
    // (engine text).
    std::vector<std::string> documentRoots;
    // The directory in which a generic command may name a user dictionary
    // by path (engine text); empty allows plain file names only.
    std::string userDictionaryDirectory;
};

// The limits of the server `serverName` from its settings:
// "MaxSessionsPerClient" (1 to maxSessions; 64 when missing or out of
// range) and "DocumentRoots" (directories separated by ':'; when missing,
// the user's home, $XDG_RUNTIME_DIR and the temporary directory).
AutomationBusLimits ReadAutomationBusLimits(const CWideString& serverName);
