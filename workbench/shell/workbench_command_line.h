#pragma once

#include <cstdint>

#include "core/command_line.h"
#include "core/dyn_string.h"

// Interface texts of the command line.
constexpr std::uint16_t kMissingValueString = 15582;
constexpr std::uint16_t kMissingPairString = 15583;
constexpr std::uint16_t kUnknownArgumentString = 15584;

// The workbench's program arguments. Each fills a numbered slot; a set
// switch holds "T", an unset one the empty text. Faults are reported
// through ReportMessage (an error box in the workbench) and parsing goes
// on.
//
//   slot  filled by                              value
//   0     "DEVELOP"                              "T": developer features
//   1     "ADVANCED"                             "T": the main window stays hidden
//   2     "LOG"; the application overwrites it   "T" unless the interface is English
//   3     the program's directory; "BACKGROUND"; "P"
//   4     "LOCALIZED"; "D"                       "T"; a full path (the user directory)
//   5     "A"                                    a full path (the data directory)
//   6     "I", first value                       a full path (a document to import)
//   7     "I", second value                      the pair's letters, upper case ("ES")
//   8     the first plain argument               a full path (the document to open)
//   9     "NOGLOBE"                              "T": no progress callback
//   10    "INHOUSE"                              "T"
//
// Arguments are compared in upper case; one leading '-' or '/' is
// dropped. A letter switch ("-A", "/I", ...) needs its mark; a word switch
// matches with or without one. Paths keep their case (file names tell
// cases apart). An empty argument, or a lone '-' or '/', is skipped; an
// argument that begins with '/' and holds another '/' is an absolute path.
class WorkbenchCommandLine : public CCommandLine {
public:
    enum Slot : std::uint8_t {
        kDevelop = 0,
        kAdvanced = 1,
        kLog = 2,
        kProgramDirectory = 3,
        kUserDirectory = 4,
        kDataDirectory = 5,
        kImportDocument = 6,
        kImportPair = 7,
        kDocument = 8,
        kNoGlobe = 9,
        kInHouse = 10,
    };
    static constexpr std::uint8_t kSlotCount = 11;

    // Eleven empty slots, error flag clear.
    WorkbenchCommandLine();

    // Runs the arguments 1 to argc-1. When the home area is not set yet,
    // the directory of `programPath` becomes slot 3 and the file areas are
    // set up from it; the error flag (GetStatus 1) is set when that fails.
    // Afterwards a "A" directory becomes the data area and a "D" directory
    // the user area ("LOCALIZED" never names one). True.
    bool Parse(int argc, const char* const* argv, const CDynString& programPath);

    using CCommandLine::ProcessArgs;
    // Handles the argument at `index` and the values it takes, advancing
    // `index` past them. False when there is no argument at `index`.
    bool ProcessArgs(int argc, const char* const* argv, int& index);

    // The slot's value; empty when unset or out of range.
    CDynString GetArg(std::uint8_t slot) const;
    bool IsSet(std::uint8_t slot) const { return GetArg(slot).GetLength() != 0; }
    // Clears the error flag.
    void ClearError() { status_ = 0; }

    // The keywords in slot order, joined by ", ", as the message of an
    // unknown '/' word lists them.
    static CDynString KeywordList();

private:
    // A switch of one letter; `index` is the argument after it, and moves
    // past the values the switch takes.
    void ProcessLetter(char letter, int argc, const char* const* argv, int& index);
    // An argument that is no switch and no keyword: the first is the
    // document, every further one is reported and ignored.
    void TakePlainArgument(const char* argument, bool report);

    bool document_taken_ = false;
    bool user_directory_given_ = false;
};
