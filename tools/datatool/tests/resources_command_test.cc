/*
 * Builds resource files with lvdata resources and decodes them again to compare texts, window
 * boxes and pictures with the sources. The fixture's constructor lays out a small set of sources
 * that builds; one test checks its result, another replaces one source at a time with a faulty
 * one, and the last builds the workbench's own manifest. Build must succeed before Built is
 * called, since Built reads the LVWIN.RES that Build leaves in the work directory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resource_file/resource_file.h"
#include "platform/resource_file/tests/sample_bundle.h"
#include "platform/tests/temp_directory.h"
#include "tools/datatool/tests/run_program.h"

namespace {

using svl::ResId;
using svl::ResType;

// The picture written as splash.png, expected back byte for byte in the bundle.
const std::string& kPng = svl::testing::kSamplePng;

class ResourcesCommandTest : public ::testing::Test {
protected:
    // The manifest names the other sources, and their contents depend on one another: the two
    // languages hold the same six keys, and the windows and controls that have a text also have a
    // rectangle in windows.txt. Changing one of them alone makes the build fail, which the fault
    // table below relies on.
    ResourcesCommandTest() {
        work_.Write("manifest", "# resources\nstrings es es.txt\nstrings en en.txt\n"
                                "windows windows.txt\npicture Bitmap 257 splash.png\n");
        // Covers the forms a table may take: a comment, a blank line, a CR LF ending, escapes, an
        // empty text for 8, and a control's key that starts with its dialog.
        work_.Write("es.txt", "# Spanish\n\n256\tVarnemont Lumivox Pro\r\n"
                              "15546\tNo hay procesadores de traducci\xC3\xB3n disponibles.\n"
                              "7\ta\\tb\\nc\\\\d\n8\t\nWorkWindow 256\tCargando...\n"
                              "ModalDialog 3 PushButton 1\tAceptar\n");
        // The two blanks in "WorkWindow  256" are deliberate: the key must match the Spanish one,
        // which has a single blank.
        work_.Write("en.txt", "256\tVarnemont Lumivox Pro\n15546\tNo translation processors.\n"
                              "7\tx\n8\ty\nWorkWindow  256\tLoading...\n"
                              "ModalDialog 3 PushButton 1\tOK\n");
        // A line is the window's key and then four numbers; for a control the key is the dialog's
        // kind and number followed by its own. ModalDialog 3 has a rectangle but no text, which is
        // accepted.
        work_.Write("windows.txt", "# windows\nWorkWindow 256 0 0 320 200\nModalDialog 3 5 6 7 8\n"
                                   "ModalDialog 3 PushButton 1 6 6 80 26\n");
        work_.Write("splash.png", kPng);
    }

    int Build() {
        return RunProgram({"resources", work_ / "manifest", work_ / "LVWIN.RES"},
                          work_ / "errors.txt", errors_);
    }

    // A decoding failure is recorded but does not stop the test, so the checks that follow then
    // run on whatever the bundle holds.
    svl::ResourceBundle Built() {
        svl::ResourceBundle bundle;
        std::string error;
        EXPECT_TRUE(svl::DecodeResourceFile(ReadAll(work_ / "LVWIN.RES"), bundle, error)) << error;
        return bundle;
    }

    TempDirectory work_;
    std::string errors_;
};

TEST_F(ResourcesCommandTest, BuildsTheTextsOfEveryLanguageWithTheWindowsAndPictures) {
    ASSERT_EQ(Build(), 0) << errors_;
    EXPECT_EQ(errors_, "");
    svl::ResourceBundle bundle = Built();
    auto& spanish = bundle.texts["es"];
    // The extra parentheses keep the macro from taking the comma inside the braces as the end of
    // its first argument.
    EXPECT_EQ((spanish[{ResType::kString, 15546}]),
              "No hay procesadores de traducci\xF3n disponibles.");
    // The source spells the escapes out as a backslash and a letter; the bundle holds a real tab,
    // a line feed and a single backslash.
    EXPECT_EQ((spanish[{ResType::kString, 7}]), "a\tb\nc\\d");
    EXPECT_EQ((spanish[{ResType::kString, 8}]), "");
    EXPECT_EQ((spanish[{ResType::kWorkWindow, 256}]), "Cargando...");
    EXPECT_EQ((bundle.texts["en"][{ResType::kWorkWindow, 256}]), "Loading...");
    EXPECT_EQ(bundle.texts.size(), 2u);
    // The Spanish keys are 256, 15546, 7, 8, the work window and the push button.
    EXPECT_EQ(spanish.size(), 6u);
    // A control is identified within its dialog, so the id carries ModalDialog 3 as well as
    // PushButton 1.
    const ResId ok = ResId{ResType::kPushButton, 1}.In({ResType::kModalDialog, 3});
    EXPECT_EQ(spanish[ok], "Aceptar");
    EXPECT_EQ(bundle.texts["en"][ok], "OK");
    EXPECT_EQ(bundle.windows[ok], (svl::WindowBox{6, 6, 80, 26}));
    // The button's box is filed under its dialog only; the bare id must find nothing.
    EXPECT_EQ(bundle.windows.count({ResType::kPushButton, 1}), 0u);
    EXPECT_EQ((bundle.windows[{ResType::kWorkWindow, 256}]), (svl::WindowBox{0, 0, 320, 200}));
    EXPECT_EQ((bundle.windows[{ResType::kModalDialog, 3}]), (svl::WindowBox{5, 6, 7, 8}));
    EXPECT_EQ((bundle.images[{ResType::kBitmap, 257}]), kPng);
}

// One faulty source: the file to replace, its whole new content, and a part of the message that
// the build must print.
struct Fault {
    const char* file;
    std::string content;
    const char* message;
};

TEST_F(ResourcesCommandTest, RefusesWhatItDoesNotKnowOrWhatDisagreesAndKeepsTheOldFile) {
    ASSERT_EQ(Build(), 0) << errors_;
    const std::string built = ReadAll(work_ / "LVWIN.RES");
    // Each entry replaces a single file and leaves the rest of the sample in place. Faults tied to
    // a line carry its number; a missing key or a missing Spanish table has none, so only the file
    // is named. The first two English tables also lack the push button's text, yet the message
    // expected is the one about 15546 or 9, so the order in which faults are found matters here.
    // The bytes E4 B8 AD are a whole character outside Windows-1252, while C3 alone is a broken
    // sequence.
    const Fault kFaults[] = {
        {"en.txt", "256\tx\n7\tx\n8\ty\nWorkWindow 256\tz\n",
         "en.txt: lacks 15546, which the Spanish table has"},
        {"en.txt", "256\tx\n15546\tx\n7\tx\n8\ty\nWorkWindow 256\tz\n9\tmore\n",
         "en.txt:6: 9, which the Spanish table lacks"},
        {"en.txt", "256\tx\n15546\tx\n7\tx\n8\ty\nWorkWindow 256\tz\n256\tagain\n",
         "en.txt:6: a second text of 256"},
        {"en.txt", "256 x\n", "en.txt:1: no tab between the key and the text"},
        {"en.txt", "70000\tx\n", "en.txt:1: \"70000\" is no string number"},
        {"en.txt", "x12\tx\n", "en.txt:1: \"x12\" is no string number"},
        {"en.txt", "Window 256\tx\n", "en.txt:1: unknown resource kind \"Window\""},
        {"en.txt", "Bitmap 257\tx\n", "en.txt:1: \"Bitmap\" is no window"},
        {"en.txt", "WorkWindow 256 1\tx\n", "en.txt:1: the key is a number, a window's kind"},
        {"en.txt", "5\tbad \\q escape\n", "en.txt:1: an unknown escape"},
        {"en.txt", "5\t\xE4\xB8\xAD\n", "en.txt:1: the line is not UTF-8 of characters that"},
        {"en.txt", "5\t\xC3\n", "en.txt:1: the line is not UTF-8"},
        {"es.txt", "256\tx\nModalDialog 4\tx\n",
         "es.txt:2: ModalDialog 4 is not in the window table"},
        {"es.txt", "256\tx\nModalDialog 3 Edit 1\tx\n",
         "es.txt:2: ModalDialog 3 Edit 1 is not in the window table"},
        {"windows.txt", "PushButton 1 ModalDialog 3 0 0 1 2\n",
         "windows.txt:1: a window holds controls, a control none"},
        {"windows.txt", "WorkWindow 256 0 0 320\n", "windows.txt:1: a line is a window's kind"},
        {"windows.txt", "WorkWindow 256 0 0 -1 200\n", "windows.txt:1: the rectangle is four"},
        {"windows.txt", "WorkWindow 256 0 0 1 2\nWorkWindow 256 0 0 1 2\n",
         "windows.txt:2: a second rectangle of WorkWindow 256"},
        {"windows.txt", "Icon 256 0 0 1 2\n", "windows.txt:1: \"Icon\" is no window"},
        {"splash.png", "GIF89a", "splash.png: is no PNG picture"},
        {"manifest", "strings es es.txt\nstrings es en.txt\n",
         "manifest:2: a second table of \"es\""},
        {"manifest", "strings ES es.txt\n", "manifest:1: \"ES\" is no language"},
        {"manifest", "strings en en.txt\n", "manifest: names no Spanish table"},
        {"manifest", "strings es es.txt\nfonts f.txt\n", "manifest:2: unknown line"},
        {"manifest", "strings es missing.txt\n", "missing.txt: cannot be read"},
        {"manifest", "strings es es.txt\npicture String 1 splash.png\n",
         "manifest:2: \"String\" is no picture"},
    };
    for (const Fault& fault : kFaults) {
        // The sound content is put back at the end of the round, otherwise the next fault would
        // meet two faulty files.
        const std::string kept = ReadAll(work_ / fault.file);
        work_.Write(fault.file, fault.content);
        EXPECT_EQ(Build(), 1) << fault.message;
        EXPECT_NE(errors_.find(fault.message), std::string::npos) << errors_;
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(errors_.rfind("lvdata: ", 0), 0u) << errors_;
        // Compared with the bytes of the first, successful build, so a refused build may neither
        // replace nor shorten the file.
        EXPECT_EQ(ReadAll(work_ / "LVWIN.RES"), built) << fault.message;
        work_.Write(fault.file, kept);
    }
    // A missing target is a wrong command line and exits with 2, unlike the faulty sources, which
    // exit with 1.
    EXPECT_EQ(RunProgram({"resources", work_ / "manifest"}, work_ / "errors.txt", errors_), 2);
}

// The workbench's own sources: six tables that agree, each with its
// edition letter and the splash window's title in its language.
TEST_F(ResourcesCommandTest, TheWorkbenchsResourcesBuild) {
    ASSERT_EQ(RunProgram({"resources", std::string(LV_SOURCE_DIR) + "/data/ui/lvwin.manifest",
                          work_ / "LVWIN.RES"},
                         work_ / "errors.txt", errors_),
              0)
        << errors_;
    svl::ResourceBundle bundle = Built();
    // String 15312 holds the edition letter, which is not always the language code's initial: "es"
    // has S and "de" has G.
    const std::pair<const char*, const char*> kEditions[] = {{"es", "S"}, {"en", "E"}, {"fr", "F"},
                                                             {"de", "G"}, {"it", "I"}, {"pt", "P"}};
    // Together with the loop this fixes the set of languages: six tables in all, and each of the
    // six listed here must hold its letter.
    EXPECT_EQ(bundle.texts.size(), std::size(kEditions));
    for (const auto& [language, letter] : kEditions) {
        auto& texts = bundle.texts[language];
        EXPECT_EQ((texts[{ResType::kString, 15312}]), letter) << language;
        EXPECT_EQ((texts[{ResType::kString, 256}]), "Varnemont Lumivox Pro") << language;
        EXPECT_FALSE((texts[{ResType::kWorkWindow, 256}]).empty()) << language;
    }
    EXPECT_EQ((bundle.texts["es"][{ResType::kWorkWindow, 256}]), "Cargando...");
    EXPECT_EQ(bundle.images.count({ResType::kBitmap, 257}), 1u);
    EXPECT_EQ(bundle.images.count({ResType::kIcon, 256}), 1u);
}

} // namespace
