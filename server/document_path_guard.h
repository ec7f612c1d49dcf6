#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/wide_string.h"
#include "platform/held_entry.h"

// Checks of the file names that a bus peer hands to a document
// translation, before the engine opens them. A name must be absolute,
// without "." or ".." parts, in a directory that lies (after its links)
// inside one of `roots`, and must not be a link itself. The source must be
// a regular file; the target missing or a regular file of the user's own.
// The names are the clients' (UTF-16); `roots` are engine text
// (Windows-1252), as the names become once converted (engine_text.h), and a
// name with a character that Windows-1252 lacks is refused.
bool IsAllowedDocumentSource(const CWideString& name, const std::vector<std::string>& roots);
bool IsAllowedDocumentTarget(const CWideString& name, const std::vector<std::string>& roots);

// The last errors of a refused source and target.
constexpr int kRefusedDocumentSource = 513;
constexpr int kRefusedDocumentTarget = 568;

// The files of a document translation, checked when its names come in and
// held open until the run ends: the source file itself and the target's
// directory. The engine is handed names under the process's descriptor
// directory (platform/held_entry.h), which lead to the checked source and
// into the checked directory whatever a peer does to the names meanwhile
// (a link put in the source's place, the target's directory swapped for a
// link elsewhere).
struct HeldDocumentFiles {
    platform::HeldDescriptor source;
    platform::HeldEntry target;

    // The names to hand to a session, in the clients' text:
    // "/proc/self/fd/N" and "/proc/self/fd/M/<the target's name>".
    CWideString SourceName() const;
    CWideString TargetName() const;
};

// Checks `source` and `target` as above and holds them in `files`. Answers
// 0, or kRefusedDocumentSource or kRefusedDocumentTarget for the first name
// refused (then `files` is left as it was).
std::int32_t HoldDocumentFiles(const CWideString& source, const CWideString& target,
                               const std::vector<std::string>& roots, HeldDocumentFiles& files);
