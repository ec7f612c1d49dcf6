#pragma once

#include <cstdint>
#include <string>

// The web-page translator's string table: its texts by number.
enum ProgramStringId : int {
    kAboutItemString = 101,
    kMissingLibraryString = 138,
    kNoTemporaryFileString = 139,
    kHomePageItemString = 143,
    kOnTopItemString = 144,
    kCoreLibraryString = 145,
    kSilentBrowserString = 146,
    kHelpFileString = 147,
    kEmptyTitleString = 149,
    kNoBrowserRunningString = 150,
    kWebBrowserMenuString = 154,
    kUnsupportedBrowserString = 160,
    kCannotInitializeString = 162,
    kNoBridgeLibraryString = 163,
    kNoMemoryString = 167,
    kFileNotFoundString = 168,
    kPathNotFoundString = 169,
    kCannotRunString = 170,
    kDictionaryEditorString = 171,
    kBadProgramString = 172,
    kInternalErrorString = 173,
    kSeveralWindowsString = 174,
    kTranslateTwiceString = 175,
    kWrongBrowserVersionString = 176,
    kBrowserMissingString = 177,
    kStrayBeginString = 178,
    kStrayProgressString = 179,
    kStrayEndString = 180,
};

// The text of string `id` (Windows-1252); empty for a number the table
// does not hold.
const char* ProgramString(int id);

// The help file's contexts: the program's page and its options'.
enum ProgramHelpContext : std::uint32_t {
    kProgramHelp = 2,
    kOptionsHelp = 4,
};

// The program's name, the caption of its boxes.
inline constexpr char kProgramName[] = "Pagevox";

// What "&Lex" adds below string 168 when the dictionary editor's program
// is not there: what that file is.
inline constexpr char kDictionaryEditorMissing[] =
    "El editor de diccionarios no est\xE1 instalado.";

// What the program says when the save of the page at `address` failed,
// with the bridge's reason, and when the user gave it up.
std::string SaveFailedText(const std::string& address, const std::string& reason);
std::string SaveCancelledText(const std::string& address);
