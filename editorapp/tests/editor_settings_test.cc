/*
 * Checks how window sizes and positions are stored in a settings file and how a stored place is
 * fitted to the screens present. The load cases write a file into a temporary directory, read it
 * through a new EditorSettings and compare the four values as one Values. The save test goes the
 * other way and then reads its own output back, so the written and the accepted format are held
 * together. The last two tests need no files: they call the key table, the line inversion and the
 * placement calculation directly.
 */
#include "editorapp/editor_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "documents/services/option_lines.h"
#include "editorapp/window_placement.h"
#include "platform/tests/temp_directory.h"

namespace {

// The length is passed on explicitly because scrambled bytes are arbitrary: a zero byte among them
// would otherwise cut the string short.
std::string Scrambled(const std::string& line) {
    const CDynString scrambled = ScrambledLine(CDynString(line.c_str()));
    return std::string(scrambled.GetStr(), scrambled.GetLength());
}

// Binary mode keeps the "\r\n" line ends as they are on disk, so the comparison is byte for byte.
std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Gathers the four settings so that one comparison covers them, including those a case expects to
// stay at zero. The order of the members is the order ValuesOf fills and the expected values in
// the tables follow.
struct Values {
    svl::Size infl_size;
    svl::Point infl_pos;
    svl::Size dict_size;
    svl::Point dict_pos;
    bool operator==(const Values&) const = default;
};

Values ValuesOf(const EditorSettings& settings) {
    return {settings.GetInflSize(), settings.GetInflPos(), settings.GetDictSize(),
            settings.GetDictPos()};
}

class EditorSettingsTest : public testing::Test {
protected:
    // Builds a new EditorSettings for each content, so a value left from an earlier case can't
    // pass for one just read. The empty second path leaves no other file to fall back on.
    Values Loaded(const std::string& content) {
        directory_.Write("Ledit.cfg", content);
        EditorSettings settings(directory_ / "Ledit.cfg", std::string());
        settings.Load();
        return ValuesOf(settings);
    }

    TempDirectory directory_;
};

TEST_F(EditorSettingsTest, FilesReadAsFarAsTheyMakeSense) {
    struct Case {
        const char* what;
        std::string content;
        Values expected;
    };
    const std::string plain = "INFL_WIN_SIZE:300x200\r\nINFL_WIN_POS:7x8\r\n"
                              "DICT_WIN_SIZE:640x480\r\nDICT_WIN_POS:-5000x20\r\n";
    // The position -5000 comes back as it was stored: loading doesn't judge whether a place is
    // reachable, which is left to ReachablePlacement.
    const Values all{{300, 200}, {7, 8}, {640, 480}, {-5000, 20}};
    // A bad line costs only its own value. "DICT_WIN_SIZE" without a colon leaves 0x0,
    // "DICT_WIN_POS:12x" gives 12 and 0 for the missing number, and a last line without a line end
    // still counts. 70000 wraps to 70000 - 65536 = 4464, while -1 stays -1.
    const Case kCases[] = {
        {"plain lines", plain, all},
        {"scrambled lines",
         Scrambled("INFL_WIN_SIZE:300x200") + "\r\n" + Scrambled("INFL_WIN_POS:7x8") + "\r\n" +
             Scrambled("DICT_WIN_SIZE:640x480") + "\r\n" + Scrambled("DICT_WIN_POS:-5000x20") +
             "\r\n",
         all},
        {"a blank line does not hide the lines after it",
         "DICT_WIN_POS:10x20\r\n\r\n   \r\nINFL_WIN_SIZE:300x200\r\n",
         {{300, 200}, {0, 0}, {0, 0}, {10, 20}}},
        {"garbage and unknown keys are passed over",
         "NOPE:1x2\r\n\xFF\xFE\x01\r\nDICT_WIN_SIZE\r\nDICT_WIN_POS:12x\r\nINFL_WIN_POS:3x4",
         {{0, 0}, {3, 4}, {0, 0}, {12, 0}}},
        {"numbers keep to 16 bits",
         "DICT_WIN_SIZE:70000x-1\r\n",
         {{0, 0}, {0, 0}, {70000 - 65536, -1}, {0, 0}}},
        {"an empty file", "", {}},
    };
    for (const Case& test : kCases)
        EXPECT_EQ(Loaded(test.content), test.expected) << test.what;
}

TEST_F(EditorSettingsTest, SaveWritesFourScrambledLinesThatReadBack) {
    const std::string path = directory_ / "config/Ledit.cfg";
    // The file exists beforehand so that Save must replace its content: any remainder of "old"
    // would break the comparison below.
    directory_.Write("config/Ledit.cfg", "old");
    EditorSettings settings(path, std::string());
    settings.SetInflSize({300, 200});
    settings.SetInflPos({-4, 9});
    settings.SetDictSize({640, 480});
    settings.SetDictPos({12, 34});
    ASSERT_TRUE(settings.Save());

    const std::string expected =
        Scrambled("INFL_WIN_SIZE:300x200") + "\r\n" + Scrambled("INFL_WIN_POS:-4x9") + "\r\n" +
        Scrambled("DICT_WIN_SIZE:640x480") + "\r\n" + Scrambled("DICT_WIN_POS:12x34") + "\r\n";
    // The expected text fixes the order of the lines too: inflection size and position, then
    // dictionary size and position, each line scrambled separately with its "\r\n" left plain.
    EXPECT_EQ(ReadBytes(path), expected);
    EditorSettings read(path, std::string());
    read.Load();
    EXPECT_EQ(ValuesOf(read), ValuesOf(settings));
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_ / "config"),
                            std::filesystem::directory_iterator()),
              1);
}

// The user's file doesn't exist at the first Load, so the program's 1x2 is taken; once it is
// written, its 5x6 wins. With neither file the values stay at their defaults, and settings built
// without a path report failure from Save.
TEST_F(EditorSettingsTest, TheUsersFileComesFirstThenTheProgramsAndNeitherIsNoFault) {
    directory_.Write("program/Ledit.cfg", "DICT_WIN_POS:1x2\r\n");
    const std::string user = directory_ / "user/Ledit.cfg";
    EditorSettings fallback(user, directory_ / "program/Ledit.cfg");
    fallback.Load();
    EXPECT_EQ(fallback.GetDictPos(), (svl::Point{1, 2}));

    directory_.Write("user/Ledit.cfg", "DICT_WIN_POS:5x6\r\n");
    EditorSettings own(user, directory_ / "program/Ledit.cfg");
    own.Load();
    EXPECT_EQ(own.GetDictPos(), (svl::Point{5, 6}));

    EditorSettings none(directory_ / "none/Ledit.cfg", directory_ / "none/either.cfg");
    none.Load();
    EXPECT_EQ(ValuesOf(none), Values{});
    EXPECT_FALSE(EditorSettings().Save());
}

// Key numbers run from 1 to 4, and the numbers on either side give an empty name. Inversion flips
// every bit of a byte: 'A' is 0x41 and becomes 0xBE, 'b' is 0x62 and becomes 0x9D. With false the
// line is left alone.
TEST(EditorSettingsKeysTest, KeyNamesAndInvertedLines) {
    EXPECT_STREQ(EditorSettings::KeyName(1).GetStr(), "INFL_WIN_SIZE:");
    EXPECT_STREQ(EditorSettings::KeyName(4).GetStr(), "DICT_WIN_POS:");
    EXPECT_EQ(EditorSettings::KeyName(0).GetLength(), 0u);
    EXPECT_EQ(EditorSettings::KeyName(5).GetLength(), 0u);
    CDynString line("Ab");
    InvertLine(false, line);
    EXPECT_STREQ(line.GetStr(), "Ab");
    InvertLine(true, line);
    EXPECT_EQ(static_cast<unsigned char>(line.CharAt(0)), 0xBE);
    EXPECT_EQ(static_cast<unsigned char>(line.CharAt(1)), 0x9D);
}

TEST(WindowPlacementTest, StoredPlacesAreBroughtWithinReach) {
    // Two screens side by side, each given as position and size: the second covers x from 800 up
    // to 1823.
    const std::vector<svl::Rectangle> screens = {{{0, 0}, {800, 600}}, {{800, 0}, {1024, 768}}};
    struct Case {
        const char* what;
        svl::Point position;
        svl::Size size;
        svl::Rectangle expected;
    };
    const svl::Size minimum{200, 150};
    // The size is limited first by the screen and the minimum, then the position is moved just far
    // enough: at y 5000 a window 300 high ends at 600 - 300 = 300, its x of 100 kept. A place on
    // no screen is brought to the first one.
    const Case kCases[] = {
        {"on the primary screen", {100, 50}, {400, 300}, {{100, 50}, {400, 300}}},
        {"on the second screen", {900, 100}, {400, 300}, {{900, 100}, {400, 300}}},
        {"off every screen", {-5000, -5000}, {400, 300}, {{0, 0}, {400, 300}}},
        {"below every screen", {100, 5000}, {400, 300}, {{100, 300}, {400, 300}}},
        {"its title bar above the screen", {100, -20}, {400, 300}, {{100, 0}, {400, 300}}},
        {"too large", {0, 0}, {5000, 5000}, {{0, 0}, {800, 600}}},
        {"too small", {10, 10}, {10, 1}, {{10, 10}, {200, 150}}},
    };
    for (const Case& test : kCases) {
        const svl::Rectangle placed =
            ReachablePlacement(test.position, test.size, minimum, screens);
        EXPECT_EQ(placed, test.expected) << test.what;
    }
    // Without screens the place comes back untouched, and even the minimum size isn't applied to
    // 1x1.
    const svl::Rectangle unknown = ReachablePlacement({-5000, 7}, {1, 1}, minimum, {});
    EXPECT_EQ(unknown, (svl::Rectangle{{-5000, 7}, {1, 1}})) << "no screen to judge by";
}

} // namespace
