/*
 * Writes settings files into a temporary directory and checks what the loader makes of them. A
 * file holds three bundles in a fixed order, entry fonts, inflection fonts and speech, each opened
 * by a header line with a version suffix. The cases are a whole file, a wrong header, no file and
 * a file cut short. Settings that cannot be read keep their defaults, and message boxes are
 * recorded so that a test can tell whether the user was told.
 */
#include "workbench/shell/ui_settings.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/resource.h"
#include "workbench/shell/message_box.h"

namespace {

std::vector<std::string>& Boxes() {
    static std::vector<std::string> boxes;
    return boxes;
}

std::int32_t RecordBox(std::int32_t, const CDynString& text) {
    Boxes().push_back(text.GetStr());
    return kAnswerOk;
}

constexpr char kWrongVersion[] = "El archivo de proyecto no es la versión correcta.";

// The lines of a font: colour, face, height and the six numbers.
std::vector<std::string> FontLines(int color, const char* face, int height) {
    // A font takes nine lines. The loading test reads the weight back as 700 and italic and
    // strikeout as 1.
    return {std::to_string(color), face, std::to_string(height), "700", "1", "0", "1", "0", "0"};
}

// A whole file: `entry_header`, eight fonts, two colours; the inflection
// bundle; the speech bundle with `first_speech` as its first record.
std::string FileText(const char* entry_header, const std::vector<std::string>& first_speech) {
    // With four speech values the file has 148 lines: 75 for entry fonts (1 + 8 * 9 + 2), 48 for
    // inflection fonts (1 + 5 * 9 + 2) and 25 for speech (1 + 6 * 4).
    std::vector<std::string> lines = {entry_header};
    for (int i = 0; i < 8; ++i) {
        // Colour and height grow with the index, so a font read into the wrong slot shows up:
        // entry font 3 has height 13.
        for (const std::string& line : FontLines(i, "Entry Face", 10 + i)) {
            lines.push_back(line);
        }
    }
    lines.push_back("2");
    lines.push_back("29");
    lines.push_back("TInflFontBundle.0");
    for (int i = 0; i < 5; ++i) {
        for (const std::string& line : FontLines(i, "Infl Face", 20 + i)) {
            lines.push_back(line);
        }
    }
    lines.push_back("3");
    lines.push_back("4");
    lines.push_back("TSpeechBundle.1");
    for (const std::string& value : first_speech) {
        lines.push_back(value);
    }
    // These four values equal those of a default SpeechSettings, so only the first record of a
    // loaded file differs from the defaults.
    for (int record = 1; record < 6; ++record) {
        for (const char* value : {"1", "8", "5", "5"}) {
            lines.push_back(value);
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

class UiSettingsTest : public testing::Test {
protected:
    // The box handler is replaced before anything else runs and the old one kept for the
    // destructor. The file areas are pointed at the temporary directory, where the loader then
    // finds what a test writes.
    UiSettingsTest() : handler_before_(SetMessageBoxHandler(&RecordBox)) {
        Boxes().clear();
        svl::GetResMgr().SetString(kWrongVersionString, kWrongVersion);
        InitFileAreas(CDynString(dir_.Path().c_str()));
    }
    ~UiSettingsTest() override { SetMessageBoxHandler(handler_before_); }

    svl::Application application_;
    TempDirectory dir_;
    MessageBoxFn handler_before_;
};

TEST_F(UiSettingsTest, AFileChangesTheBundlesItHolds) {
    dir_.Write(kUiSettingsFileName, FileText("TEntryFontBundle.0", {"2", "9", "6", "4"}));
    // The file is made read-only, so loading has to work without write access.
    ASSERT_EQ(::chmod((dir_ / kUiSettingsFileName).c_str(), 0444), 0);
    UiSettings settings;
    LoadUiSettings(settings);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(settings.speech.records[TSpeechBundle::kEnglish].values,
              (std::array<std::int16_t, 4>{2, 9, 6, 4}));
    // Records 1 to 5 hold default values in the file, so a shift in reading would show here.
    for (std::size_t record = 1; record < 6; ++record) {
        EXPECT_EQ(settings.speech.records[record], SpeechSettings()) << record;
    }
    const BundleFont& font = settings.entry_fonts.fonts[3];
    EXPECT_EQ(font.color.named, 3);
    EXPECT_EQ(std::string(font.face.GetStr()), "Entry Face");
    EXPECT_EQ(font.height, 13);
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.italic, 1);
    EXPECT_EQ(font.strikeout, 1);
    EXPECT_EQ(settings.entry_fonts.color_a.named, 2);
    EXPECT_EQ(settings.inflection_fonts.fonts[4].height, 24);
    EXPECT_EQ(settings.inflection_fonts.color_b.named, 4);
}

TEST_F(UiSettingsTest, AWrongHeaderKeepsThatBundlesDefaultsAndIsShown) {
    // Only the suffix differs, .1 in place of .0, and that is enough for the bundle to be turned
    // down.
    dir_.Write(kUiSettingsFileName, FileText("TEntryFontBundle.1", {"2", "9", "6", "4"}));
    UiSettings settings;
    LoadUiSettings(settings);
    EXPECT_EQ(settings.entry_fonts, DefaultEntryFonts());
    // At least one box is required and the first is checked; how many follow is left open.
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0], kWrongVersion);
}

TEST_F(UiSettingsTest, WithoutAFileOrPastItsEndTheDefaultsStay) {
    // No file has been written yet. That is a normal start, so no box is shown.
    UiSettings settings;
    LoadUiSettings(settings);
    EXPECT_TRUE(Boxes().empty());
    const TEntryFontBundle defaults = DefaultEntryFonts();
    EXPECT_EQ(settings.entry_fonts, defaults);
    EXPECT_EQ(defaults.fonts[2].color.named, 14);
    EXPECT_EQ(defaults.fonts[7].color.named, 5);
    EXPECT_EQ(defaults.color_b.named, 25);
    EXPECT_EQ(DefaultInflectionFonts().fonts[3].color.named, 4);
    EXPECT_EQ(settings.speech.records[0], SpeechSettings());

    const std::string whole = FileText("TEntryFontBundle.0", {"2", "9", "6", "4"});
    // The face name is 10 characters and its line end 2, so adding 12 cuts right after the
    // complete face line, before the height.
    dir_.Write(kUiSettingsFileName, whole.substr(0, whole.find("Entry Face") + 12));
    UiSettings cut;
    LoadUiSettings(cut);
    // Values read before the end are kept one by one: font 0 has the file's face but the default
    // height, and font 1 is wholly default.
    EXPECT_EQ(cut.entry_fonts.fonts[0].face, CDynString("Entry Face"));
    EXPECT_EQ(cut.entry_fonts.fonts[0].height, defaults.fonts[0].height) << "past the end";
    EXPECT_EQ(cut.entry_fonts.fonts[1], defaults.fonts[1]);
}

} // namespace
