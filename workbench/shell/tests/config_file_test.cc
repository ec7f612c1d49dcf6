/*
 * Saves and loads ConfigFile settings in a temporary directory and compares what comes back, both
 * through the object's getters and in the raw bytes on disk. The fixture replaces the message box
 * handler with one that records texts, so a failed save can be checked without a user. Besides the
 * round trip, the cases cover the reading of single lines, the list of recent files, the fallback
 * file, bytes that are awkward once complemented, and a directory that refuses writing. LoadLines
 * feeds hand-written plain files, while the tests that call Save read scrambled ones.
 */
#include "workbench/shell/config_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "dictionary/tests/as_user_who_cannot_write.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/resource.h"
#include "workbench/shell/message_box.h"

namespace {

// Copies by length, so a zero byte inside the value would not cut the comparison short.
std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// Static because the handler is a plain function pointer and can carry no state of its own. The
// list outlives a single test, so the fixture's constructor empties it.
std::vector<std::string>& Boxes() {
    static std::vector<std::string> boxes;
    return boxes;
}

std::int32_t RecordBox(std::int32_t, const CDynString& text) {
    Boxes().push_back(Text(text));
    return kAnswerOk;
}

// Flips every bit of each byte, so applying it twice gives the line back: 'A', 0x41, becomes 0xBE.
// Line ends are not part of the input; callers append them plain.
std::string Complemented(const std::string& line) {
    std::string out = line;
    for (char& c : out) {
        c = static_cast<char>(~static_cast<unsigned char>(c));
    }
    return out;
}

class ConfigFileTest : public testing::Test {
protected:
    // Installing the recorder returns the handler that was set before, which the destructor puts
    // back so that later tests don't record here.
    ConfigFileTest() : handler_before_(SetMessageBoxHandler(&RecordBox)) {
        Boxes().clear();
        // The '%' is where the file name goes; the failed-save test expects the text with the full
        // path in its place.
        svl::GetResMgr().SetString(kConfigSaveFailedString, "No se han podido guardar las "
                                                            "opciones en '%'.");
    }
    ~ConfigFileTest() override { SetMessageBoxHandler(handler_before_); }

    CDynString Name() const { return CDynString((dir_ / "LVWIN.CFG").c_str()); }

    // A settings object reading the file `lines` make, each ending in CR LF.
    std::unique_ptr<ConfigFile> LoadLines(const std::vector<std::string>& lines) {
        std::string content;
        for (const std::string& line : lines) {
            content += line + "\r\n";
        }
        dir_.Write("LVWIN.CFG", content);
        // The fallback name is empty, so the settings come from the lines just written.
        auto config = std::make_unique<ConfigFile>(Name(), CDynString(), nullptr);
        config->Load();
        return config;
    }

    std::string Bytes() const {
        // Binary mode keeps CR LF and the complemented bytes exactly as they lie on disk.
        std::ifstream in(dir_ / "LVWIN.CFG", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempDirectory dir_;
    MessageBoxFn handler_before_;
};

// One option block with two entries, as LP_CNT:2 says. The first goes from language 9 to 10 and
// has one dictionary and one option; the second is the reverse direction and has neither, so the
// comparison covers both filled and empty lists.
const std::vector<std::string> kBlock = {
    "OPTION_USER200",
    "{",
    "LP_CNT:2",
    "ENG_NAME:Lumivox",
    "ENG_VER:3.1",
    "API:2",
    "SRC_LANG:9",
    "DEST_LANG:10",
    "DICT_CNT:1",
    "DICT_SH_ACT:general",
    "OPT_CNT:1",
    "OPT_NAME:Address",
    "OPT_VAL:Formal",
    "ENG_NAME:Lumivox",
    "ENG_VER:3.1",
    "API:2",
    "SRC_LANG:10",
    "DEST_LANG:9",
    "}",
};

// Compares two objects getter by getter, taking `written` as the measure for the number of
// entries. Options and dictionaries are compared by their count, not by their contents.
void ExpectSame(const ConfigFile& read, const ConfigFile& written) {
    EXPECT_EQ(read.GetEntryCount(), written.GetEntryCount());
    for (std::int16_t k = 0; k < written.GetEntryCount(); ++k) {
        EXPECT_EQ(Text(read.GetEngineName(k)), Text(written.GetEngineName(k)));
        EXPECT_EQ(read.GetSourceLanguage(k), written.GetSourceLanguage(k));
        EXPECT_EQ(read.GetEntry(k)->options.GetCount(), written.GetEntry(k)->options.GetCount());
        EXPECT_EQ(read.GetEntry(k)->dictionaries.GetCount(),
                  written.GetEntry(k)->dictionaries.GetCount());
    }
    for (std::int32_t slot = 0; slot < ConfigFile::kRecentFileCount; ++slot) {
        EXPECT_EQ(Text(read.GetRecentFile(slot)), Text(written.GetRecentFile(slot))) << slot;
    }
    EXPECT_EQ(read.IsBellOn(), written.IsBellOn());
    EXPECT_EQ(read.IsDetailOn(), written.IsDetailOn());
    EXPECT_EQ(Text(read.GetInitials()), Text(written.GetInitials()));
    EXPECT_EQ(Text(read.GetCommandLine()), Text(written.GetCommandLine()));
    for (std::int32_t kind = 0; kind < ConfigFile::kWindowKindCount; ++kind) {
        const auto window = static_cast<ConfigFile::WindowKind>(kind);
        EXPECT_EQ(read.GetWindowSize(window), written.GetWindowSize(window)) << kind;
    }
    EXPECT_EQ(read.GetFullScreenSize(), written.GetFullScreenSize());
}

TEST_F(ConfigFileTest, SettingsSavedLoadBackEqualAndEveryLineIsScrambled) {
    ConfigFile written(Name(), CDynString(), nullptr);
    for (const std::string& line : kBlock) {
        written.ParseLine(CDynString(line.c_str()));
    }
    for (const char* path : {"/p/one.mtp", "/p/two.mtp", "/p/three.mtp"}) {
        written.AddRecentFile(path, true);
    }
    written.SetInitials("ABC");
    written.SetBellOn(true);
    written.SetDetailOn(true);
    written.SetCommandLine("lvwin DEVELOP");
    // The low 16 bits are the width and the high 16 bits the height: 0x00100020 is 32x16. Adding
    // 0x10001 raises both by one, so the kinds get 33x17, 34x18 and so on, and a mix-up between
    // two windows would show.
    std::uint32_t packed = 0x00100020;
    for (std::int32_t kind = 0; kind < ConfigFile::kWindowKindCount; ++kind, packed += 0x10001) {
        written.SetWindowSize(static_cast<ConfigFile::WindowKind>(kind), packed);
    }
    // Replaces the size the loop gave this window. 0x0280 is 640, and 0xFFFF read as a signed
    // 16-bit value is -1, so a negative height has to survive the file too.
    written.SetWindowSize(ConfigFile::kRuleWindow, 0xFFFF0280u);
    written.SetFullScreenSize(1024, 740);
    ASSERT_TRUE(written.Save());

    const std::string bytes = Bytes();
    // None of the keys may be found in clear text in the saved file.
    for (const char* key : {"OPTION_USER200", "INITIALS:", "BELL_ON:", "MRU_File:",
                            "XYFULL_SCRN_SIZE", "RULE_WIN_SIZE:", "CMDLINE:"}) {
        EXPECT_EQ(bytes.find(key), std::string::npos) << key;
    }
    // The text of the line is complemented while its CR LF stays plain. The full screen key below
    // is written without a colon before its number.
    EXPECT_NE(bytes.find(Complemented("RULE_WIN_SIZE:640x-1") + "\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(Complemented("XYFULL_SCRN_SIZE1024x740") + "\r\n"), std::string::npos);

    ConfigFile read(Name(), CDynString(), nullptr);
    read.Load();
    ExpectSame(read, written);
    EXPECT_EQ(Text(read.GetRecentFile(0)), "/p/three.mtp");
    EXPECT_EQ(read.GetWindowSize(ConfigFile::kRuleWindow), (svl::Size{640, -1}));

    // The same lines written by hand, plain.
    std::vector<std::string> plain = kBlock;
    // The sizes are those the loop packed, with 640x-1 in the rule window's place. Recent files
    // stand oldest first: each line read goes to the top, so the last one, three.mtp, ends in slot
    // 0 as it did in `written`.
    for (const char* line :
         {"INITIALS:ABC", "BELL_ON:1", "DETAIL_ON:1", "INFL_WIN_SIZE:32x16", "DICT_WIN_SIZE:33x17",
          "CONV_WIN_SIZE:34x18", "RULE_WIN_SIZE:640x-1", "PROJ_WIN_SIZE:36x20",
          "APPL_WIN_SIZE:37x21", "XYFULL_SCRN_SIZE1024x740", "CMDLINE:lvwin DEVELOP",
          "MRU_File:/p/one.mtp", "MRU_File:/p/two.mtp", "MRU_File:/p/three.mtp"}) {
        plain.push_back(line);
    }
    ExpectSame(*LoadLines(plain), written);
}

// One small file and the settings expected after loading it. An empty size stands for one that no
// line has set.
struct KeyCase {
    std::vector<std::string> lines;
    bool bell;
    const char* initials;
    svl::Size rule;
    svl::Size full_screen;
};

TEST_F(ConfigFileTest, SettingsLinesAreReadByTheKeyTable) {
    // A minimal block with one entry, put before the lines under test in most rows.
    const std::vector<std::string> head = {"OPTION_USER200", "{", "ENG_NAME:Lumivox", "}"};
    const auto after_block = [&](std::vector<std::string> lines) {
        std::vector<std::string> all = head;
        all.insert(all.end(), lines.begin(), lines.end());
        return all;
    };
    // TRUE is not a number and leaves the bell off, while 7 with blanks around it turns it on.
    // Initials are cut to three characters, and a later line replaces an earlier one. With a colon
    // after the full screen key the width reads as 0; a capital X is no separator, so the height
    // stays 0. Signs are accepted: -5x+7 gives -5 and 7. In the row with an empty line, reading
    // ends there, so its bell and initials are not applied.
    const KeyCase kCases[] = {
        {after_block({"BELL_ON:1"}), true, "", {}, {}},
        {after_block({"BELL_ON:TRUE"}), false, "", {}, {}},
        {after_block({"  BELL_ON: 7  "}), true, "", {}, {}},
        {after_block({"INITIALS:ABCDE"}), false, "ABC", {}, {}},
        {{"INITIALS:ABC", "INITIALS:XY"}, false, "XY", {}, {}},
        {after_block({"XYFULL_SCRN_SIZE:800x600"}), false, "", {}, {0, 600}},
        {after_block({"XYFULL_SCRN_SIZE800X600"}), false, "", {}, {800, 0}},
        {after_block({"RULE_WIN_SIZE:640"}), false, "", {640, 0}, {}},
        {after_block({"RULE_WIN_SIZE:-5x+7"}), false, "", {-5, 7}, {}},
        {after_block({"RULE_WIN_SIZE:640x480", "", "BELL_ON:1", "INITIALS:ABC"}),
         false,
         "",
         {640, 480},
         {}},
        // Bell and detail apply without an option entry before them.
        {{"first line", "BELL_ON:1"}, true, "", {}, {}},
    };
    for (const KeyCase& row : kCases) {
        // Printed with each failed check, as the rows have no names of their own.
        const std::string name = testing::PrintToString(row.lines);
        const std::unique_ptr<ConfigFile> config = LoadLines(row.lines);
        EXPECT_EQ(config->IsBellOn(), row.bell) << name;
        EXPECT_EQ(Text(config->GetInitials()), row.initials) << name;
        EXPECT_EQ(config->GetWindowSize(ConfigFile::kRuleWindow), row.rule) << name;
        EXPECT_EQ(config->GetFullScreenSize(), row.full_screen) << name;
    }
}

TEST_F(ConfigFileTest, RecentFilesKeepFiveWithoutDoubles) {
    ConfigFile config(Name(), CDynString(), nullptr);
    for (const char* path : {"/d/a", "/d/b", "/d/c", "/d/d", "/d/e"}) {
        config.AddRecentFile(path, true);
    }
    // A sixth path: the list holds five, so "/d/a" falls out and "/d/b" becomes the last.
    config.AddRecentFile("/d/f", true);
    EXPECT_EQ(Text(config.GetRecentFile(0)), "/d/f");
    EXPECT_EQ(Text(config.GetRecentFile(4)), "/d/b") << "the oldest went";
    // Matches "/d/d" without regard to case, so that entry moves to the top with the new spelling
    // instead of appearing twice.
    config.AddRecentFile("/D/D", true);
    const char* kOrder[] = {"/D/D", "/d/f", "/d/e", "/d/c", "/d/b"};
    for (std::int32_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(Text(config.GetRecentFile(slot)), kOrder[slot]) << slot;
    }
    // Slot 5 is past the end and reads as an empty text.
    EXPECT_EQ(Text(config.GetRecentFile(5)), "");
    config.AddRecentFile("/d/D", true);
    EXPECT_EQ(Text(config.GetRecentFile(0)), "/D/D") << "the top in another case: unchanged";

    // Also matched without regard to case. "/d/e" leaves slot 2, the two entries after it move up,
    // and slot 4 becomes empty.
    config.RemoveRecentFile("/D/E");
    EXPECT_EQ(Text(config.GetRecentFile(2)), "/d/c");
    EXPECT_EQ(Text(config.GetRecentFile(4)), "");
    // Reads the file with no call of Save in this test, so the list can only have been written by
    // the calls above.
    ConfigFile read(Name(), CDynString(), nullptr);
    read.Load();
    EXPECT_EQ(Text(read.GetRecentFile(3)), "/d/b") << "removing saves";
    EXPECT_TRUE(Boxes().empty());
}

// The user's file is written; a file beside the program is read only while
// the user has none.
TEST_F(ConfigFileTest, TheProgramsFileIsReadWhileTheUserHasNone) {
    // The two files hold different initials, so the value read tells which of them was loaded.
    dir_.Write("program/LVWIN.CFG", "x\r\nINITIALS:PRG\r\n");
    const CDynString fallback((dir_ / "program/LVWIN.CFG").c_str());
    ConfigFile first(Name(), fallback, nullptr);
    first.Load();
    EXPECT_EQ(Text(first.GetInitials()), "PRG");
    first.SetInitials("USR");
    ASSERT_TRUE(first.Save());
    ConfigFile second(Name(), fallback, nullptr);
    second.Load();
    EXPECT_EQ(Text(second.GetInitials()), "USR");
}

// Bytes whose complement is a line end or the zero byte survive the file.
TEST_F(ConfigFileTest, ValuesWhoseComplementEndsALineSurvive) {
    ConfigFile written(Name(), CDynString(), nullptr);
    // The complement of 0xF5 is 0x0A, a line feed, and that of 0xF2 is 0x0D, a carriage return.
    // Written as they are, these would split the line when it is read back.
    written.SetInitials("A\xF5\xF2");
    // Here 0xFF would become the zero byte, 0xF6 a tab and 0xDF a blank. The last byte is 0xDF, so
    // trimming the scrambled line would lose it.
    written.AddRecentFile("/p/\xFF\x7F\xDF\xF6 \xDF", true);
    written.ParseLine("ENG_NAME:Lu\xF5mi");
    ASSERT_TRUE(written.Save());
    ConfigFile read(Name(), CDynString(), nullptr);
    read.Load();
    EXPECT_EQ(Text(read.GetInitials()), "A\xF5\xF2");
    EXPECT_EQ(Text(read.GetRecentFile(0)), "/p/\xFF\x7F\xDF\xF6 \xDF");
    EXPECT_EQ(Text(read.GetEngineName(0)), "Lu\xF5mi");
}

TEST_F(ConfigFileTest, AFailedSaveIsShownOnceAndLeavesTheOldFile) {
    const std::string locked = dir_ / "locked";
    dir_.Write("locked/LVWIN.CFG", "old settings\r\n");
    // The other user must be able to pass through the outer directory to reach the locked one.
    ASSERT_EQ(::chmod(dir_.Path().c_str(), 0755), 0);
    // Without write permission on the directory no file can be created or renamed in it, so Save
    // has to fail for that user.
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    const std::string name = locked + "/LVWIN.CFG";
    const int result = AsAUserWhoCannotWrite([&] {
        ConfigFile config(CDynString(name.c_str()), CDynString(), nullptr);
        config.SetBellOn(true);
        // The second Save runs only if the first has failed. Both must fail, and the list must
        // still hold exactly one box.
        const bool saved = config.Save() || config.Save();
        const bool one_box =
            Boxes() ==
            std::vector<std::string>{"No se han podido guardar las opciones en '" + name + "'."};
        // The outcome travels back as a number: 0 when everything held, 1 otherwise. 100 is kept
        // for the case that no such user is available.
        return !saved && one_box ? 0 : 1;
    });
    ::chmod(locked.c_str(), 0755);
    if (result == 100) {
        GTEST_SKIP() << "no user who cannot write";
    }
    EXPECT_EQ(result, 0);
    std::ifstream in(name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old settings\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1)
        << "no file left beside";
}

} // namespace
