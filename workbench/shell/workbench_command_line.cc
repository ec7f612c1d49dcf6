/*
 * Sorts the program's arguments into numbered slots and sets the file areas from them. Parse first
 * sets up the areas from the program's path if there are none, then calls ProcessArgs until the
 * arguments run out, and applies the given directories last. ProcessArgs tries an absolute path, a
 * marked letter, a keyword and finally a plain argument, in that order. The index is passed by
 * reference through ProcessArgs and ProcessLetter, so that a switch can consume the values after
 * it.
 */
#include "workbench/shell/workbench_command_line.h"

#include <array>
#include <cstring>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "workbench/shell/sv_strings.h"

namespace {

// The word switches by slot. Slots 5 to 8 hold " ", which no typed
// argument matches (a typed one loses its blanks to the shell).
constexpr std::array<const char*, WorkbenchCommandLine::kSlotCount> kKeywords = {
    "DEVELOP", "ADVANCED", "LOG", "BACKGROUND", "LOCALIZED", " ",
    " ",       " ",        " ",   "NOGLOBE",    "INHOUSE",
};

const CDynString kSet("T");
const char kDefaultPair[] = "ES";

void Report(std::uint16_t id, const CDynString& detail) {
    CDynString text = ResourceText(id);
    text.Append(detail);
    ReportMessage(text.GetStr());
}

// The argument as typed, without the one leading '-' or '/'.
CDynString WithoutSwitchMark(const char* argument) {
    // Just one mark is dropped: "--log" becomes "-log", which matches no keyword and is treated as
    // a plain argument.
    return CDynString(argument[0] == '-' || argument[0] == '/' ? argument + 1 : argument);
}

} // namespace

WorkbenchCommandLine::WorkbenchCommandLine() {
    for (std::uint8_t slot = 0; slot < kSlotCount; ++slot) {
        SetArg(slot, CDynString());
    }
}

CDynString WorkbenchCommandLine::KeywordList() {
    CDynString list;
    for (std::size_t i = 0; i < kKeywords.size(); ++i) {
        if (i != 0) {
            list.Append(", ");
        }
        list.Append(kKeywords[i]);
    }
    return list;
}

bool WorkbenchCommandLine::Parse(int argc, const char* const* argv, const CDynString& programPath) {
    // Home areas that are already set are kept, and the program directory's slot is then filled
    // only by an argument.
    if (GetFileArea0().GetLength() == 0) {
        CDynString home = programPath.GetDirectory();
        home.AppendChar('/');
        SetArg(kProgramDirectory, home);
        if (!InitFileAreas(home)) {
            status_ = 1;
        }
    }
    int index = 1;
    // Each successful call moves `index` on by at least one, so the loop ends; a null entry in
    // `argv` ends it early.
    while (index < argc && ProcessArgs(argc, argv, index)) {
    }
    if (IsSet(kDataDirectory)) {
        SetFileArea1(GetArg(kDataDirectory));
    }
    // The flag is tested instead of the slot, because "LOCALIZED" puts "T" there, and "T" would be
    // taken for a directory.
    if (user_directory_given_) {
        SetFileArea2(GetArg(kUserDirectory));
    }
    return true;
}

// An empty argument names no file: made a full path, it would name the
// current directory.
bool WorkbenchCommandLine::ProcessArgs(int argc, const char* const* argv, int& index) {
    if (index < 0 || index >= argc || argv[index] == nullptr) {
        return false;
    }
    const char* argument = argv[index++];
    // An absolute path ("/home/ana/story.mtp") is no switch: no keyword
    // holds a second '/'.
    if (argument[0] == '/' && std::strchr(argument + 1, '/') != nullptr) {
        TakePlainArgument(argument, true);
        return true;
    }
    const bool slash = argument[0] == '/';
    const bool marked = slash || argument[0] == '-';
    CDynString word = WithoutSwitchMark(argument);
    if (word.GetLength() == 0) {
        return true;
    }
    // Only this copy is changed; `argument` keeps its case for use as a path.
    word.MakeUpper();
    // A letter switch needs its mark: a plain "a" is a file name.
    if (marked && word.GetLength() == 1) {
        ProcessLetter(word.CharAt(0), argc, argv, index);
        return true;
    }
    for (std::uint8_t slot = 0; slot < kSlotCount; ++slot) {
        if (word == CDynString(kKeywords[slot])) {
            // "LOCALIZED" leaves a directory given with "D" in place.
            if (slot != kUserDirectory || !user_directory_given_) {
                // The reverse order works too: a "D" after "LOCALIZED" overwrites the "T" with its
                // path.
                SetArg(slot, kSet);
            }
            return true;
        }
    }
    if (slash) {
        CDynString detail = word;
        detail.Append(" !\n");
        detail.Append(KeywordList());
        Report(kUnknownArgumentString, detail);
        // An unknown "/notes.mtp" is reported with the keyword list, yet "notes.mtp" still becomes
        // the document if there is none. Passing false avoids a second message about the same
        // argument.
        TakePlainArgument(argument + 1, false);
    } else {
        TakePlainArgument(argument[0] == '-' ? argument + 1 : argument, true);
    }
    return true;
}

void WorkbenchCommandLine::ProcessLetter(char letter, int argc, const char* const* argv,
                                         int& index) {
    const bool takes_value = letter == 'A' || letter == 'D' || letter == 'P' || letter == 'I';
    // Accepted without a message and without any effect.
    if (letter == 'Q') {
        return;
    }
    if (!takes_value) {
        Report(kUnknownArgumentString, CDynString::FromChar(letter));
        return;
    }
    if (index >= argc) {
        Report(kMissingValueString, CDynString::FromChar(letter));
        return;
    }
    // The next argument is taken as the value whatever it looks like: after "-D", even "-A" is
    // read as a path.
    const CDynString path = CDynString(argv[index++]).GetFullPath();
    switch (letter) {
    case 'A':
        SetArg(kDataDirectory, path);
        break;
    case 'D':
        SetArg(kUserDirectory, path);
        user_directory_given_ = true;
        break;
    case 'P':
        SetArg(kProgramDirectory, path);
        break;
    // Only 'I' gets here, as the other letters were turned away above. "-I story.txt es" stores
    // the full path and "ES"; with "-I story.txt" at the end, the missing pair is reported and
    // kDefaultPair used.
    default:
        SetArg(kImportDocument, path);
        if (index < argc) {
            CDynString pair(argv[index++]);
            pair.MakeUpper();
            SetArg(kImportPair, pair);
        } else {
            Report(kMissingPairString, CDynString());
            SetArg(kImportPair, CDynString(kDefaultPair));
        }
        break;
    }
}

void WorkbenchCommandLine::TakePlainArgument(const char* argument, bool report) {
    // The flag, not the slot, tells whether a document was taken, so the first plain argument wins
    // and later ones never replace it.
    if (!document_taken_) {
        SetArg(kDocument, CDynString(argument).GetFullPath());
        document_taken_ = true;
    } else if (report) {
        Report(kUnknownArgumentString, CDynString(argument));
    }
}

CDynString WorkbenchCommandLine::GetArg(std::uint8_t slot) const {
    return slot < kSlotCount ? arguments_.GetAt(slot) : CDynString();
}
