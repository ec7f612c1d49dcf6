#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "documents/services/option_set.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/new_dictionary_dialog.h"
#include "workbench/shell/options_dialog.h"
#include "workbench/shell/tool_window.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kOptions{ResType::kModalDialog, OptionsDialog::kResource};
constexpr ResId kTranslateTab = ResId{ResType::kControl, 7}.In(kOptions);
constexpr ResId kGeneralTab = ResId{ResType::kControl, 8}.In(kOptions);
constexpr ResId kDefaultBox = ResId{ResType::kCheckBox, 1}.In(kOptions);
constexpr ResId kCancel = ResId{ResType::kCancelButton, 2}.In(kOptions);
constexpr ResId kToggle = ResId{ResType::kPushButton, 54}.In(kOptions);
constexpr ResId kList = ResId{ResType::kListBox, 52}.In(kOptions);
constexpr ResId kUp = ResId{ResType::kFixedBitmap, 56}.In(kOptions);
constexpr ResId kNew = ResId{ResType::kPushButton, 53}.In(kOptions);
constexpr ResId kNewDictionary{ResType::kModalDialog, NewDictionaryDialog::kResource};

constexpr std::int32_t kEnglish = 9;
constexpr std::int32_t kSpanish = 10;

// A dictionary window as the dialog sees it: a pair and no options.
class LookupStandIn : public ToolWindow {
public:
    LookupStandIn(svl::WorkWindow* frame, const LanguagePairRef& pair)
        : ToolWindow(frame, {ResType::kMDIWindow, 3000}), pair_(pair) {}

    bool HasLanguagePair() const override { return true; }
    LanguagePairRef GetLanguagePair() const override { return pair_; }
    void SetLanguagePair(const LanguagePairRef& pair) override { pair_ = pair; }
    const LanguagePairRef& Pair() const { return pair_; }

private:
    LanguagePairRef pair_;
};

// The files under `directory`, with their paths.
std::set<std::string> FilesUnder(const std::string& directory) {
    // The iterator also yields directories, so a stray new directory would show up in a
    // comparison. The set keeps the paths sorted, which fixes the order in which new files are
    // found.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        files.insert(entry.path().string());
    }
    return files;
}

// The options dialog over a real engine in a writable run directory, for a
// dictionary window's English-Spanish pair.
class OptionsDictionariesTest : public ::testing::Test {
protected:
    // The order counts: the run directory is laid out and SharedPath points into it before
    // Initialize starts the engine, and the session has its direction before the window receives a
    // pair built on it.
    void SetUp() override {
        run_.LayOut();
        // Shared dictionaries go to a directory of the run directory.
        std::filesystem::create_directory(run_.Dir().Path() + "/shared");
        run_.SetServerValue("SharedPath", run_.Dir().Path() + "/shared/");
        engine_.Initialize(CWideString());
        std::string error;
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        const std::int32_t session = engine_.NewSession();
        engine_.SetDirection(session, engine_.Direction(kEnglish, kSpanish));
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, ResId{ResType::kWorkWindow, 1});
        frame_->SetOutputSizePixel({800, 600});
        frame_->Show();
        window_ = std::make_unique<LookupStandIn>(frame_.get(), LanguagePairRef(&engine_, session));
        application_.SetActiveDocWindow(window_.get());
        application_.SetConfigFile(&settings_);
    }
    // The application is told to forget the window and the settings while both still exist. The
    // window then goes before its frame and before the engine its pair refers to.
    void TearDown() override {
        application_.SetActiveDocWindow(nullptr);
        application_.SetConfigFile(nullptr);
        window_.reset();
    }

    // The list's lines with their bitmaps.
    std::vector<std::pair<std::string, std::uint16_t>> Lines(OptionsDialog& dialog) const {
        std::vector<std::pair<std::string, std::uint16_t>> lines;
        svl::ListBox& list = dialog.GetDictionariesPage().GetList();
        for (std::uint16_t i = 0; i < list.GetEntryCount(); ++i) {
            // The bitmap tells whether a dictionary is active and whether it is local or shared,
            // so the pair captures all that toggling can alter.
            lines.emplace_back(list.GetEntry(i).Bytes(), list.GetEntryBitmap(i));
        }
        return lines;
    }
    static int IndexOf(const std::vector<std::pair<std::string, std::uint16_t>>& lines,
                       const std::string& name) {
        // Only an exact name matches, and -1 means that it is not listed.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].first == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Declared first, so the directory is removed only after the engine working in it has been
    // destroyed.
    RunDirectory run_;
    CTranslationEngine engine_;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    ConfigFile settings_;
    std::unique_ptr<svl::WorkWindow> frame_;
    std::unique_ptr<LookupStandIn> window_;
};

TEST_F(OptionsDictionariesTest, AWindowWithOnlyAPairOffersOnlyTheDictionaries) {
    // The Translate page is asked for, but a window without options cannot use it, so the dialog
    // opens on the Dictionaries page instead.
    OptionsDialog dialog(nullptr, nullptr, OptionsDialog::kTranslatePage);
    driver_.WhenShown(kOptions, [&] {
        EXPECT_EQ(dialog.GetSelectedPageIndex(), OptionsDialog::kDictionariesPage);
        EXPECT_FALSE(driver_.IsEnabled(kTranslateTab));
        EXPECT_FALSE(driver_.IsEnabled(kGeneralTab));
        EXPECT_FALSE(driver_.IsChecked(kDefaultBox));
        EXPECT_FALSE(driver_.IsEnabled(kDefaultBox));
        EXPECT_FALSE(driver_.IsEnabled(kCancel));
        // A click on a disabled tab changes nothing.
        driver_.MouseDown(kGeneralTab, {4, 4});
        EXPECT_EQ(dialog.GetSelectedPageIndex(), OptionsDialog::kDictionariesPage);
        dialog.EndDialog(7);
    });
    EXPECT_EQ(dialog.Execute(), 7);
}

TEST_F(OptionsDictionariesTest, GenStaysOnAndOtherDictionariesSwitchAndMove) {
    const std::string description(200, 'd');
    // Creating this dictionary makes sure that there is a line besides GEN to switch and move; the
    // 200 letters are meant to be wider than the description field.
    ASSERT_EQ(OptionSet::CreateDictionary(window_->Pair(), "Propio", false, description.c_str()),
              0);
    OptionsDialog dialog(nullptr, nullptr, OptionsDialog::kDictionariesPage);
    const auto before = Lines(dialog);
    ASSERT_GE(before.size(), 2u) << ::testing::PrintToString(before);
    const int general = IndexOf(before, "GEN");
    ASSERT_GE(general, 0) << ::testing::PrintToString(before);
    // Picks the first line that is not GEN: with GEN at 0 this is 1, with GEN at 2 it is 0.
    const int other = general == 0 ? 1 : 0;
    const std::uint32_t beeps = driver_.BeepCount();
    driver_.WhenShown(kOptions, [&] {
        driver_.SelectEntry(kList, general);
        EXPECT_FALSE(driver_.IsEnabled(kToggle));
        // A disabled button cannot be clicked, so the handler is called directly to show that it
        // holds the rule itself: it beeps and leaves the list alone.
        dialog.GetDictionariesPage().OnToggle();
        EXPECT_EQ(driver_.BeepCount(), beeps + 1);
        EXPECT_EQ(Lines(dialog), before) << "GEN is never switched off";

        driver_.SelectEntry(kList, other);
        const std::uint16_t on = before[other].second;
        // The button names what a click will do, so an active dictionary shows the text for
        // deactivating.
        EXPECT_EQ(driver_.GetText(kToggle).Bytes(),
                  on == kLocalActiveBitmap || on == kSharedActiveBitmap ? "Des~activar"
                                                                        : "~Activar");
        // A description wider than its field is cut to fit, four more
        // characters go, and "..." ends it.
        svl::FixedText& shown = dialog.GetDictionariesPage().GetDescription();
        const std::string cut = shown.GetText().Bytes();
        // Guards the arithmetic below: cut.size() - 3 is unsigned and would wrap round for a text
        // shorter than the dots.
        ASSERT_GT(cut.size(), 7u);
        EXPECT_LT(cut.size(), description.size());
        EXPECT_EQ(cut, description.substr(0, cut.size() - 3) + "...");
        EXPECT_LE(shown.GetCtrlTextSize(cut).width, shown.GetSizePixel().width);
        // Rebuilds the shortest prefix that did not fit. If the shown text has 40 characters, 37
        // are letters; with the four removed ones 41 had fitted, so 42 letters must be too wide.
        const std::string one_more = description.substr(0, cut.size() - 3 + 4 + 1);
        EXPECT_GT(shown.GetCtrlTextSize(one_more).width, shown.GetSizePixel().width);
        driver_.Click(kToggle);
        EXPECT_NE(Lines(dialog)[other].second, on);
        // The list is updated by the toggle, yet the same line has to stay selected, otherwise the
        // second click would switch another dictionary.
        EXPECT_EQ(driver_.GetSelectedEntry(kList), other);
        driver_.Click(kToggle);
        EXPECT_EQ(Lines(dialog), before);

        // The first line cannot move up; the second swaps with it.
        driver_.SelectEntry(kList, 0);
        dialog.GetDictionariesPage().OnMove(true);
        EXPECT_EQ(Lines(dialog), before);
        driver_.SelectEntry(kList, 1);
        dialog.GetDictionariesPage().OnSelect();
        // The arrow is a bitmap and not a push button, so it is worked by pressing and releasing
        // the mouse on it.
        driver_.MouseDown(kUp, {2, 2});
        driver_.MouseUp(kUp, {2, 2});
        const auto moved = Lines(dialog);
        EXPECT_EQ(moved[0], before[1]);
        EXPECT_EQ(moved[1], before[0]);
        // The selection travels with the moved line from 1 to 0, so repeated clicks keep moving
        // the same dictionary.
        EXPECT_EQ(driver_.GetSelectedEntry(kList), 0);
        dialog.EndDialog(7);
    });
    dialog.Execute();
    DictionaryChoice first;
    // Reads the dialog's working options after it has closed, to show that the move changed the
    // stored order and not just the display.
    ASSERT_TRUE(dialog.GetWorkingOptions().GetDictionary(0, 0, first));
    EXPECT_EQ(std::string(first.name.GetStr()), before[1].first);
}

TEST_F(OptionsDictionariesTest, ANewSharedDictionaryIsListedActiveAndThePairKeepsItsDirection) {
    // Taken before the dialog runs, so that anything created later stands out.
    const std::set<std::string> files = FilesUnder(run_.Dir().Path());
    OptionsDialog dialog(nullptr, nullptr, OptionsDialog::kDictionariesPage);
    const std::size_t lines = Lines(dialog).size();
    driver_.WhenShown(kNewDictionary, [&] {
        driver_.TypeText(ResId{ResType::kEdit, 3}.In(kNewDictionary), "Mi_dic");
        driver_.TypeText(ResId{ResType::kEdit, 10}.In(kNewDictionary), "Mis palabras");
        // Selects a shared dictionary, which is why the files are expected under the shared
        // directory and the line carries the shared bitmap.
        driver_.Click(ResId{ResType::kRadioButton, 5}.In(kNewDictionary));
        driver_.Click(ResId{ResType::kPushButton, 6}.In(kNewDictionary));
    });
    driver_.WhenShown(kOptions, [&] {
        driver_.Click(kNew);
        EXPECT_FALSE(driver_.IsEnabled(kCancel)) << "the new dictionary stays";
        dialog.EndDialog(7);
    });
    dialog.Execute();
    const auto after = Lines(dialog);
    ASSERT_EQ(after.size(), lines + 1) << ::testing::PrintToString(after);
    EXPECT_NE(after.back().first.find("Mi_dic"), std::string::npos);
    EXPECT_EQ(after.back().second, kSharedActiveBitmap);
    // The engine made it for both directions of the pair, and the page's
    // reference still runs English to Spanish.
    const LanguagePairRef& pair = dialog.GetCurrentPair();
    // Making the files for both directions must not leave the session reversed, or later lookups
    // would run from Spanish to English.
    EXPECT_EQ(engine_.SessionSourceLang(pair.GetSession()), kEnglish);
    EXPECT_EQ(engine_.SessionTargetLang(pair.GetSession()), kSpanish);
    std::vector<std::string> made;
    for (const std::string& file : FilesUnder(run_.Dir().Path())) {
        if (!files.contains(file) && file.ends_with(".CDS")) {
            // Cutting off the run directory's own path leaves a part that is the same on each run,
            // such as "/shared/ESMi_dic.CDS".
            made.push_back(file.substr(run_.Dir().Path().size()));
        }
    }
    // One name yields two files, one for each direction, told apart by the prefixes ES and SE; the
    // sorted set puts ES first.
    EXPECT_EQ(made, (std::vector<std::string>{"/shared/ESMi_dic.CDS", "/shared/SEMi_dic.CDS"}));
}

TEST_F(OptionsDictionariesTest, ANameTheEngineRefusesShowsTheTableErrorAndAddsNothing) {
    OptionsDialog dialog(nullptr, nullptr, OptionsDialog::kDictionariesPage);
    const auto before = Lines(dialog);
    driver_.WhenShown(kNewDictionary, [&] {
        // The field accepts this name, so the refusal comes from the engine after OK and not from
        // the character check.
        driver_.TypeText(ResId{ResType::kEdit, 3}.In(kNewDictionary), "USER");
        driver_.Click(ResId{ResType::kPushButton, 6}.In(kNewDictionary));
    });
    driver_.WhenShown(kOptions, [&] {
        driver_.Click(kNew);
        dialog.EndDialog(7);
    });
    dialog.Execute();
    EXPECT_EQ(Lines(dialog), before);
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].bits, 528);
    // Only the presence of a text is checked, so a change of wording in the resources does not
    // break the test.
    EXPECT_FALSE(driver_.Boxes()[0].text.Bytes().empty());
}

TEST_F(OptionsDictionariesTest, ANameThatLeavesTheDictionaryDirectoryMakesNoFile) {
    // The parent is searched as well, because "../fuera_del_directorio" could land outside the run
    // directory, where the comparison of files would miss it.
    const std::string parent = std::filesystem::path(run_.Dir().Path()).parent_path().string();
    const std::set<std::string> files = FilesUnder(run_.Dir().Path());
    const LanguagePairRef pair = window_->Pair();
    // The dialog's field already drops these characters; calling CreateDictionary directly shows
    // that it refuses such names without the field's help.
    for (const char* name : {"../fuera_del_directorio", "..", "a/b", "c:fuera", "a\\b"}) {
        EXPECT_NE(OptionSet::CreateDictionary(pair, name, true, ""), 0) << name;
    }
    for (const auto& entry : std::filesystem::directory_iterator(parent)) {
        EXPECT_EQ(entry.path().filename().string().find("fuera"), std::string::npos);
    }
    // Equal sets mean that no refused call left even a partial file or directory behind.
    EXPECT_EQ(FilesUnder(run_.Dir().Path()), files);
}

} // namespace
