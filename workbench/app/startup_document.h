#pragma once

#include <cstdint>
#include <optional>

#include "core/dyn_string.h"

class WorkbenchCommandLine;

// A document the command line names for start-up to open, with the
// languages of its project.
struct StartupDocument {
    std::int32_t source = 0;
    std::int32_t target = 0;
    CDynString path;

    bool operator==(const StartupDocument&) const = default;
};

// The document argument (slot 8) as an English project into the default
// target language; else the "I" switch's document (slot 6) with the
// languages of the two letters of slot 7 (a missing letter gives 999);
// else none.
std::optional<StartupDocument> StartupDocumentOf(const WorkbenchCommandLine& commandLine);
