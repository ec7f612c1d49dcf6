#pragma once

#include <ostream>
#include <string>

#include "platform/held_entry.h"
#include "tools/lvtrans/command_line.h"
#include "tools/lvtrans/document_translation.h"

// The files of `lvtrans --document`, checked before any work and held
// open for the run (platform/held_entry.h): the source file itself and the
// target's directory. The engine is handed names that lead to them, so the
// files it reads and writes are those that were checked.
struct DocumentFiles {
    platform::HeldDescriptor source;
    platform::HeldEntry target;

    // "/proc/self/fd/N" and "/proc/self/fd/M/<the target's name>".
    DocumentNames EngineNames() const;
    // The target's full name in the directory where it lies, links
    // resolved.
    std::string TargetPath() const;
};

// Checks and holds the files of `command` (--document). The source must
// open for reading (its links followed) and be a regular file. The target
// must be missing or a regular file, not a link (lvtrans writes only
// regular files, and would replace a link by one), in a directory where a
// new file can be made (tried, as the export makes its work directory).
// A refusal is one line on `errors` that names the file and the cause (the
// system's words where the system refused); false then, nothing written.
bool CheckDocumentFiles(const CommandLine& command, DocumentFiles& files, std::ostream& errors);
