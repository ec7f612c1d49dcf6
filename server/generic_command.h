#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/interface/mt_api.h"

// What a caller of the generic command may reach.
struct CommandPolicy {
    // Whether the request may name this engine session; a request naming
    // another is refused without calling the engine.
    std::function<bool(std::int32_t engineSession)> allowsSession;
    // The directory in which a dictionary that the request names by path
    // must lie (engine text); empty allows plain file names only.
    std::string userDictionaryDirectory;
};

// Runs generic command `command` over `stream`: reads the request from
// position 0 (the engine session number unless the command is the language
// flag's, then the command's fields), calls the engine method and writes
// its response from position 0 over the request, leaving request bytes
// beyond the response in place. Answers 0 when the command ran, and also
// for a command without an engine method (whose request is read and
// which writes nothing).
//
// Answers -1 and leaves the stream as it was when the engine's API level
// is below 2 and when the policy refuses the named session or the
// dictionary path.
//
// Objects travel in their archive forms (model/bin_archive.h, and
// CEntryList::Save for entry lists). Commands 44, 60 and 63 carry what
// their methods take: 44 one reading (AnalyzeWordForms), 60 a part of
// speech and an index, answering one attribute entry (GetPofSAttribute),
// 63 a word, part of speech, kind and index, answering one match
// (GetLookUpMatch).
//
// Request bytes are outside input: a missing number reads as 0, a missing
// text or object as empty, and a count larger than the bytes left, or an
// object the archive refuses, makes the request end there; nothing is
// allocated beyond the bytes present.
std::int32_t RunGenericCommand(CEngineInterface& engine, std::int32_t command,
                               std::vector<std::uint8_t>& stream, const CommandPolicy& policy);

// Whether a dictionary name may reach the engine: a plain file name, or an
// absolute path inside `directory` that names a missing file or a regular
// file of the user's own.
bool IsAllowedUserDictionaryName(const CWideString& name, const std::string& directory);
