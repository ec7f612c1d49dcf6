#pragma once

#include <cstdint>
#include <ostream>

#include "engine/interface/mt_api.h"
#include "tools/lvtrans/command_line.h"

// Translates the document of `command` (--document) in `session`: starts
// the engine's document translation and continues it step by step until the
// target is written, each progress number on `errors` ("lvtrans: 40%"). A
// failure goes to `errors` with the engine's error and what it means; a
// sentence the engine could not translate stays as it was and is reported
// once. False when the run failed or a sentence stayed untranslated.
bool TranslateDocument(MTDocApi& engine, std::int32_t session, const CommandLine& command,
                       std::ostream& errors);
