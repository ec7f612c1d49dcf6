/*
 * Runs argument lists through WorkbenchCommandLine and checks the slots it fills, the messages it
 * reports through MessageHook and the file areas it sets. The fixture installs known message texts
 * and points the global hook at a collector, whose static list is compared with the expected
 * messages in order. Both that list and the file areas outlive a single parse, so the list is
 * cleared before each table row, and a test that depends on an area's earlier state clears or
 * reads it first.
 */
#include "workbench/shell/workbench_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "platform/ui/resource.h"

namespace {

// The fixture stores these texts as resource strings, so the expected messages can be built from
// the same constants.
constexpr const char kMissingValue[] = "Falta parámetro después de: ";
constexpr const char kMissingPair[] = "Falta especificador de idioma para modificador /I. Valor "
                                      "por defecto es Inglés->Español.";
constexpr const char kUnknown[] = "Parámetro irreconocible en la línea de comando: ";
// The blank entries belong to the expected text: messages are compared whole, so a changed space
// or comma here fails the rows with an unknown "/" word.
constexpr const char kKeywords[] =
    "DEVELOP, ADVANCED, LOG, BACKGROUND, LOCALIZED,  ,  ,  ,  , NOGLOBE, INHOUSE";

// The list is static because Collect is a free function and has no fixture object to store into.
std::vector<std::string>& Reported() {
    static std::vector<std::string> texts;
    return texts;
}

// The text is copied into a std::string, so the caller's buffer need not outlive the call.
void Collect(const char* text) {
    Reported().push_back(text);
}

// Expected paths are computed, not written out, because a relative name such as "f.txt" resolves
// against the directory the tests run in.
std::string FullPath(const char* name) {
    return CDynString(name).GetFullPath().GetStr();
}

// Where a bare name of the area goes, with '/' for either separator.
std::string InArea(int area, const char* name) {
    std::string path = ResolvedFileName(area, name).GetStr();
    for (char& c : path) {
        c = c == '\\' ? '/' : c;
    }
    return path;
}

class WorkbenchCommandLineTest : public testing::Test {
protected:
    // The old hook is saved in the initializer list, before the body replaces it, so the
    // destructor can put it back for tests outside this fixture.
    WorkbenchCommandLineTest() : hook_before_(MessageHook) {
        svl::ResMgr& resources = svl::GetResMgr();
        resources.SetString(kMissingValueString, kMissingValue);
        resources.SetString(kMissingPairString, kMissingPair);
        resources.SetString(kUnknownArgumentString, kUnknown);
        MessageHook = &Collect;
        Reported().clear();
    }
    ~WorkbenchCommandLineTest() override { MessageHook = hook_before_; }

    // Parses `arguments` after the program's name.
    static void Parse(WorkbenchCommandLine& line, std::vector<const char*> arguments) {
        // The vector is taken by value, so adding the program's name leaves the caller's list
        // alone. An empty list thus parses with a count of 1.
        arguments.insert(arguments.begin(), "/opt/lv/lvwin");
        line.Parse(static_cast<int>(arguments.size()), arguments.data(), "/opt/lv/lvwin");
    }

    MessageHookFn hook_before_;
};

// Only the slots listed in a row are checked, while `messages` must hold the full list in order;
// an empty one asserts that nothing was reported.
struct Case {
    std::vector<const char*> arguments;
    std::vector<std::pair<std::uint8_t, std::string>> slots;
    std::vector<std::string> messages;
};

TEST_F(WorkbenchCommandLineTest, ArgumentsFillTheirSlotsAndFaultsAreReportedAsParsingGoesOn) {
    using L = WorkbenchCommandLine;
    // The first two rows show the import switch: "-I f.txt fs" stores the pair in capitals as
    // "FS", and without a pair the slot gets "ES" and kMissingPair is reported. Keywords match in
    // either case. An unknown "/XYZ" is reported with the keyword list but still becomes the
    // document, while "-XYZ" does so silently.
    const Case kCases[] = {
        {{"-I", "f.txt", "fs"},
         {{L::kImportDocument, FullPath("f.txt")}, {L::kImportPair, "FS"}},
         {}},
        {{"/I", "f.txt"},
         {{L::kImportDocument, FullPath("f.txt")}, {L::kImportPair, "ES"}},
         {kMissingPair}},
        {{"develop"}, {{L::kDevelop, "T"}, {L::kDocument, ""}}, {}},
        {{"NoGlobe", "-INHOUSE", "/ADVANCED"},
         {{L::kNoGlobe, "T"}, {L::kInHouse, "T"}, {L::kAdvanced, "T"}},
         {}},
        {{"/XYZ"},
         {{L::kDocument, FullPath("XYZ")}},
         {std::string(kUnknown) + "XYZ !\n" + kKeywords}},
        {{"-XYZ"}, {{L::kDocument, FullPath("XYZ")}}, {}},
        {{"/XYZ", "doc", "/ABC"},
         {{L::kDocument, FullPath("XYZ")}},
         {std::string(kUnknown) + "XYZ !\n" + kKeywords, std::string(kUnknown) + "doc",
          std::string(kUnknown) + "ABC !\n" + kKeywords}},
        // The first plain argument is the document wherever it stands, and
        // keeps its case; a further one is reported and left.
        {{"a", "b"}, {{L::kDocument, FullPath("a")}}, {std::string(kUnknown) + "b"}},
        {{"DEVELOP", "Story.mtp", "-I", "f.txt"},
         {{L::kDevelop, "T"},
          {L::kDocument, FullPath("Story.mtp")},
          {L::kImportDocument, FullPath("f.txt")}},
         {kMissingPair}},
        // "Q" takes no value.
        {{"-Q"}, {}, {}},
        {{"-Q", "doc"}, {{L::kDocument, FullPath("doc")}}, {}},
        {{"-I"}, {{L::kImportDocument, ""}}, {std::string(kMissingValue) + "I"}},
        {{"/a"}, {{L::kDataDirectory, ""}}, {std::string(kMissingValue) + "A"}},
        {{"-Z"}, {}, {std::string(kUnknown) + "Z"}},
        {{"-P", "prog"}, {{L::kProgramDirectory, FullPath("prog")}}, {}},
        {{"LOG", "BACKGROUND"}, {{L::kLog, "T"}, {L::kProgramDirectory, "T"}}, {}},
        {{"", "-", "/", "doc"}, {{L::kDocument, FullPath("doc")}}, {}},
        // An absolute path is the document, not a switch.
        {{"/home/ana/Story.mtp", "/XYZ"},
         {{L::kDocument, "/home/ana/Story.mtp"}},
         {std::string(kUnknown) + "XYZ !\n" + kKeywords}},
    };
    for (const Case& row : kCases) {
        const std::string name = testing::PrintToString(row.arguments);
        // All rows run in one test, so the fixture's own clearing covers just the first of them.
        Reported().clear();
        WorkbenchCommandLine line;
        Parse(line, row.arguments);
        // The status is expected to stay 0 even in rows that report faults.
        EXPECT_EQ(line.GetStatus(), 0) << name;
        for (const auto& [slot, value] : row.slots) {
            // The slot is widened to int because a std::uint8_t would be streamed as a character.
            EXPECT_EQ(std::string(line.GetArg(slot).GetStr()), value)
                << name << " slot " << int{slot};
        }
        EXPECT_EQ(Reported(), row.messages) << name;
    }
}

TEST_F(WorkbenchCommandLineTest, TheDataAndUserSwitchesSetTheirAreas) {
    WorkbenchCommandLine line;
    Parse(line, {"-A", "data", "-D", "user"});
    EXPECT_EQ(InArea(AREA_DATA, "x"), FullPath("data") + "/x");
    EXPECT_EQ(InArea(AREA_USER, "x"), FullPath("user") + "/x");
    EXPECT_TRUE(Reported().empty());
}

// "LOCALIZED" alone would make a user directory named "T" of the current
// directory; it is recorded but names none, even after "D" gave one.
TEST_F(WorkbenchCommandLineTest, LocalizedNamesNoUserDirectory) {
    // An earlier test may have left a user directory in this area, which would hide whether
    // LOCALIZED sets one.
    SetFileArea2(CDynString());
    WorkbenchCommandLine alone;
    Parse(alone, {"LOCALIZED"});
    EXPECT_EQ(std::string(alone.GetArg(WorkbenchCommandLine::kUserDirectory).GetStr()), "T");
    EXPECT_EQ(InArea(AREA_USER, "x"), "x");

    WorkbenchCommandLine after_d;
    Parse(after_d, {"-D", "user", "LOCALIZED"});
    EXPECT_EQ(std::string(after_d.GetArg(WorkbenchCommandLine::kUserDirectory).GetStr()),
              FullPath("user"));
    EXPECT_EQ(InArea(AREA_USER, "x"), FullPath("user") + "/x");
}

// Without a home area the program's directory becomes it, and slot 3.
TEST_F(WorkbenchCommandLineTest, AnEmptyLineSetsOnlyTheHomeAreaWhenThereIsNone) {
    // This is read before Parse, which may itself set the home area; afterwards the two cases
    // could not be told apart.
    const bool had_home = GetFileArea0().GetLength() != 0;
    WorkbenchCommandLine line;
    Parse(line, {});
    EXPECT_NE(GetFileArea0().GetLength(), 0u);
    for (std::uint8_t slot = 0; slot < 12; ++slot) {
        if (slot == WorkbenchCommandLine::kProgramDirectory && !had_home) {
            // The program's path "/opt/lv/lvwin" is cut after its last separator, which stays in
            // the value.
            EXPECT_EQ(std::string(line.GetArg(slot).GetStr()), "/opt/lv/");
        } else {
            EXPECT_FALSE(line.IsSet(slot)) << int{slot};
        }
    }
    // Index 1 equals the count of 1, so no argument is left and the call must return false without
    // reading the null array.
    int index = 1;
    EXPECT_FALSE(line.ProcessArgs(1, nullptr, index));
}

} // namespace
