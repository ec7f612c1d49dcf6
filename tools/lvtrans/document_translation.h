#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/interface/mt_api.h"
#include "tools/lvtrans/command_line.h"

// The names under which the engine opens a document's source and target:
// those of the command line, or names of the files lvtrans holds open
// (document_files.h).
struct DocumentNames {
    std::string source;
    std::string target;
};

// Translates the document of `command` (--document) in `session`, the
// engine opening `opened`: starts the engine's document translation and
// continues it step by step until the target is written. When standard
// error is a terminal (CommandLine::progressOnTerminal) the progress is one
// line on `errors` that updates ("lvtrans: 40%"), ended once the run ends;
// otherwise no progress is written. A failure goes to `errors` as one
// line with the source's name as the command line gave it, the engine's
// error and what it means in words; a sentence the engine could not
// translate stays as it was and is reported once. False when the run
// failed or a sentence stayed untranslated.
bool TranslateDocument(MTDocApi& engine, std::int32_t session, const CommandLine& command,
                       const DocumentNames& opened, std::ostream& errors);
