#pragma once

#include <cstdint>

#include "core/command_line.h"
#include "core/dyn_string.h"

// The engine's switches, read from the first line of "engine.cfg" in the
// program directory, and the file areas set up from them. Each switch fills
// a numbered value (GetArgument); a word switch ("DEVELOP" 0, "ADVANCED" 1,
// "ELSA" 2, "LOG" 3, "BACKGROUND" 4, "LOCALIZED" 5, "BTREE" 6, "LIVE" 7,
// "TESSALINE" 8, "AUTOMATION" 9, "EMBEDDING" 10) stores "T". Value 11 is the
// program directory (or /P), 12 the user directory (/D), 13 the dictionary
// directory (/Q, else value 11), 14 the data directory (/A), 15 a first word
// that is no switch, 16 and 17 the source and target language words of /I.
class CEngineConfig : public CCommandLine {
public:
    enum Value : std::uint8_t {
        kBtree = 6,
        kLive = 7,
        kProgramDirectory = 11,
        kUserDirectory = 12,
        kDictionaryDirectory = 13,
        kDataDirectory = 14,
        kDocument = 15,
        kSourceLanguage = 16,
        kTargetLanguage = 17,
    };

    // `programPath` is the program's file name; empty asks the system for
    // the running program's.
    explicit CEngineConfig(const CDynString& programPath = CDynString());

    // Reads "engine.cfg" (file area 4 as given by the program directory)
    // after the caller's words, then sets up the file areas: home and data
    // from value 11, data from value 14, user from value 12, area 6 from
    // value 13. True when every word was accepted. A word that stops the
    // reading answers false, but the file areas are still set up, so that no
    // data file is looked for in the current directory. When the file layer
    // cannot start, the status becomes 1 and "MT File System" is reported.
    bool Read(int count, const char* const* words, const CDynString& firstWord);
    using CCommandLine::ProcessArgs;
    // Handles the word at `position` and the arguments it takes, advancing
    // `position`; false to stop the reading.
    bool ProcessArgs(int count, const char* const* words, int& position);
    // The value `value` (only its low 8 bits count); empty when none.
    CDynString GetArgument(std::int32_t value) const;
    // The status, which becomes 0.
    std::int32_t TakeStatus() {
        const std::int32_t status = status_;
        status_ = 0;
        return status;
    }

private:
    CDynString program_path_;
};
