/*
 * Turns the first line of engine.cfg into numbered values and points the file areas at the
 * directories among them. Read finds the program directory, splits the line into words and hands
 * them to ProcessArgs, which stores values through SetArg and moves the shared position past the
 * words it used. The areas are set only after the words are handled, because a switch may replace
 * the program directory, which the dictionary directory falls back on.
 */
#include "engine/engine_config.h"

#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "core/message_hook.h"
#include "platform/file_system.h"

namespace {

// The word switches, by value number, ended by an empty one.
const CDynStringArray& LongSwitches() {
    // A word's place in the list is the number of the value it sets, so the order is fixed: BTREE,
    // the seventh, is kBtree (6). The eleven words fill 0 to 10; one more would take 11, which is
    // kProgramDirectory. The empty word at the end stops the loops in ProcessArgs.
    static const CDynStringArray table = [] {
        CDynStringArray words;
        for (const char* word : {"DEVELOP", "ADVANCED", "ELSA", "LOG", "BACKGROUND", "LOCALIZED",
                                 "BTREE", "LIVE", "TESSALINE", "AUTOMATION", "EMBEDDING", ""}) {
            words.Add(CDynString(word));
        }
        return words;
    }();
    return table;
}

constexpr std::uint32_t kLineLimit = 255;

// An empty directory stays empty, since a separator alone would name the root.
CDynString WithSeparator(const CDynString& directory) {
    const std::uint32_t length = directory.GetLength();
    if (length != 0 && directory.CharAt(length - 1) != '/' &&
        directory.CharAt(length - 1) != '\\') {
        return directory + "/";
    }
    return directory;
}

CDynString Trimmed(CDynString text) {
    text.TrimLeft(' ');
    text.TrimRight(' ');
    return text;
}

} // namespace

CEngineConfig::CEngineConfig(const CDynString& programPath) : program_path_(programPath) {}

CDynString CEngineConfig::GetArgument(std::int32_t value) const {
    return arguments_.GetAt(static_cast<std::uint8_t>(value));
}

bool CEngineConfig::Read(int count, const char* const* words, const CDynString& firstWord) {
    CDynString program = program_path_;
    if (program.GetLength() == 0) {
        program = platform::ModuleFileName().c_str();
    }
    CDynString home = program.GetDirectory();
    // A quoted program path leaves its opening quote on the directory, which would spoil the file
    // name built from it.
    home.TrimLeft('"');
    home.TrimRight('"');
    SetArg(kProgramDirectory, WithSeparator(home));

    bool accepted = true;
    CBufferedFile file(GetArgument(kProgramDirectory) + "engine.cfg", true, false, true);
    file.SetMode('b');
    file.Open();
    if (file.GetError() == 0) {
        CDynString line;
        file.ReadLine(line);
        // The file is read in binary mode, so a line that ends in CR LF may still carry its CR.
        line.TrimRight('\r');
        line = Trimmed(line).Mid(0, kLineLimit);
        file.Close();
        // Slot 0 stands for the program, as in argv, and is not processed: the reading starts at
        // position 1.
        std::vector<std::string> split = {count > 0 ? words[0] : firstWord.GetStr()};
        std::string word;
        // Runs one step past the last character, so that the final word is stored too: for "/Q x",
        // of length 4, step 4 adds "x". A run of blanks gives no empty words.
        for (std::uint32_t i = 0; i <= line.GetLength(); ++i) {
            if (i == line.GetLength() || line.CharAt(i) == ' ') {
                if (!word.empty()) {
                    split.push_back(word);
                }
                word.clear();
            } else {
                word += line.CharAt(i);
            }
        }
        std::vector<const char*> pointers;
        // The pointers refer into the strings of split, which must not change from here on.
        for (const std::string& each : split) {
            pointers.push_back(each.c_str());
        }
        const int wordCount = static_cast<int>(pointers.size());
        for (int position = 1; position < wordCount && accepted;) {
            accepted = ProcessArgs(wordCount, pointers.data(), position);
        }
    }
    CDynString dictionary = GetArgument(kDictionaryDirectory);
    if (dictionary.GetLength() == 0) {
        dictionary = GetArgument(kProgramDirectory);
    }
    SetArg(kDictionaryDirectory, WithSeparator(dictionary.GetFullPath()));
    if (!InitFileAreas(GetArgument(kProgramDirectory))) {
        // This failure shows in the status, not in the answer, so a caller has to ask TakeStatus
        // as well.
        status_ = 1;
        ReportMessage("MT File System");
    }
    SetFileArea1(GetArgument(kProgramDirectory));
    if (GetArgument(kDataDirectory).GetLength() != 0) {
        SetFileArea1(GetArgument(kDataDirectory));
    }
    if (GetArgument(kUserDirectory).GetLength() != 0) {
        SetFileArea2(GetArgument(kUserDirectory));
    }
    SetFileArea6(GetArgument(kDictionaryDirectory));
    return accepted;
}

bool CEngineConfig::ProcessArgs(int count, const char* const* words, int& position) {
    CDynString word = words[position++];
    // Noted before the prefix is cut off: an unknown word is reported only when it came with a
    // slash, not with a dash.
    const bool slash = word.GetLength() != 0 && word.CharAt(0) == '/';
    word.MakeUpper();
    if (word.GetLength() != 0 && (word.CharAt(0) == '/' || word.CharAt(0) == '-')) {
        word = word.Mid(1, CDynString::kRestOfString);
    }
    if (word.GetLength() != 1) {
        const CDynStringArray& switches = LongSwitches();
        for (std::uint32_t i = 0; switches.GetAt(i).GetLength() != 0; ++i) {
            if (word == switches.GetAt(i)) {
                SetArg(static_cast<std::uint8_t>(i), "T");
                return true;
            }
        }
        if (slash) {
            CDynString report = CDynString("Unrecognized command line switch: '") + word +
                                "' !\n\nValid switches are: \n";
            for (std::uint32_t i = 0; switches.GetAt(i).GetLength() != 0; ++i) {
                report = report + (i == 0 ? "" : ", ") + switches.GetAt(i);
            }
            ReportMessage(report.GetStr());
        }
        // The position has already moved on, so 2 means the first word after the program. The path
        // is made from words[1] because the local copy is in upper case and has lost its prefix.
        if (position == 2) {
            SetArg(kDocument, CDynString(words[1]).GetFullPath());
            return true;
        }
        return false;
    }
    const char letter = word.CharAt(0);
    // A letter that ends the line stores nothing, yet counts as accepted.
    if (position >= count) {
        ReportMessage((CDynString("Missing parameter for ") + word).GetStr());
        return true;
    }
    switch (letter) {
    case 'A':
        SetArg(kDataDirectory, CDynString(words[position++]).GetFullPath());
        return true;
    case 'D':
        SetArg(kUserDirectory, CDynString(words[position++]).GetFullPath());
        return true;
    case 'P':
        SetArg(kProgramDirectory, CDynString(words[position++]).GetFullPath());
        return true;
    case 'Q':
        SetArg(kDictionaryDirectory, CDynString(words[position++]).GetFullPath());
        return true;
    case 'I':
        SetArg(kSourceLanguage, CDynString(words[position++]).Upper());
        // "/I en de" stores EN and DE; "/I en" at the end of the line stores EN and ES.
        if (position >= count) {
            ReportMessage("Missing language-specifier for /I switch. Defaulting to "
                          "English->Spanish...");
            SetArg(kTargetLanguage, "ES");
            return true;
        }
        SetArg(kTargetLanguage, CDynString(words[position++]).Upper());
        return true;
    default:
        // Only the letter is used up; the word after it is handled next, as a word of its own.
        ReportMessage((CDynString("Unrecognized parameter: ") + word).GetStr());
        return true;
    }
}
