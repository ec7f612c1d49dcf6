#include "workbench/shell/options_dialog.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "documents/services/option_set.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/help.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/new_dictionary_dialog.h"
#include "workbench/shell/tests/fake_language_pairs.h"
#include "workbench/shell/tool_window.h"
#include "workbench/shell/translation_session.h"

namespace {

using svl::ResId;
using svl::ResType;

// Control numbers count only within their dialog: edit 3 of the new-dictionary dialog is unrelated
// to push button 3 here. In() ties a control to its dialog so that the driver finds the right one.
constexpr ResId kOptions{ResType::kModalDialog, OptionsDialog::kResource};
constexpr ResId kTranslateTab = ResId{ResType::kControl, 7}.In(kOptions);
constexpr ResId kDictionariesTab = ResId{ResType::kControl, 6}.In(kOptions);
constexpr ResId kGeneralTab = ResId{ResType::kControl, 8}.In(kOptions);
constexpr ResId kDefaultBox = ResId{ResType::kCheckBox, 1}.In(kOptions);
constexpr ResId kCancel = ResId{ResType::kCancelButton, 2}.In(kOptions);
constexpr ResId kOk = ResId{ResType::kPushButton, 3}.In(kOptions);
constexpr ResId kHelp = ResId{ResType::kHelpButton, 4}.In(kOptions);
constexpr ResId kPairName = ResId{ResType::kFixedText, 32}.In(kOptions);
constexpr ResId kSelect = ResId{ResType::kPushButton, 31}.In(kOptions);
constexpr ResId kNew = ResId{ResType::kPushButton, 53}.In(kOptions);
constexpr ResId kInitials = ResId{ResType::kEdit, 81}.In(kOptions);
constexpr ResId kNewDictionary{ResType::kModalDialog, NewDictionaryDialog::kResource};
constexpr ResId kName = ResId{ResType::kEdit, 3}.In(kNewDictionary);
constexpr ResId kNameOk = ResId{ResType::kPushButton, 6}.In(kNewDictionary);

constexpr std::int32_t kEnglish = 9;
constexpr std::int32_t kSpanish = 10;

// An English-Spanish session with three options of which the engine does
// not offer the second to the user.
class OptionEngine : public CEngineInterfaceStub {
public:
    // `current` is an index into `values` and must stay within it, since GetOptionValueName uses
    // it unchecked.
    struct Option {
        const char* name;
        bool offered;
        std::vector<const char*> values;
        std::int32_t current;
    };

    CWideString Name(std::int32_t) override { return CWideString("Lumivox"); }
    CWideString Version() override { return CWideString("3.1"); }
    std::int32_t APILevel() override { return 2; }
    std::int32_t GetInterfaceLang(std::int32_t) override { return language; }
    void SetInterfaceLang(std::int32_t, std::int32_t lang) override { language = lang; }
    std::int32_t SessionSourceLang(std::int32_t) override { return kEnglish; }
    std::int32_t SessionTargetLang(std::int32_t) override { return kSpanish; }
    CWideString LangName(std::int32_t lang, std::int32_t) override {
        return CWideString(lang == kEnglish ? "Inglés" : "Español");
    }
    std::int32_t OptionCount(std::int32_t) override {
        return static_cast<std::int32_t>(options.size());
    }
    // This result decides whether the dialog builds a list for the option: "Hidden" answers 0 and
    // gets none.
    std::int32_t GetOptionDefault(std::int32_t, std::int32_t i) override {
        return options[i].offered ? 1 : 0;
    }
    CWideString OptionName(std::int32_t, std::int32_t i) override { return Named(options[i].name); }
    std::int32_t OptionValueCount(std::int32_t, std::int32_t i) override {
        return static_cast<std::int32_t>(options[i].values.size());
    }
    CWideString OptionValueName(std::int32_t, std::int32_t i, std::int32_t v) override {
        return Named(options[i].values[v]);
    }
    CWideString GetOptionValueName(std::int32_t, std::int32_t i) override {
        return Named(options[i].values[options[i].current]);
    }
    std::int32_t GetOptionValue(std::int32_t, std::int32_t i) override {
        return options[i].current;
    }

    // The names are English only while the session speaks English.
    CWideString Named(const char* name) const {
        // In Spanish "Style" comes out as "Style (es)", in English as "Style". A stored value with
        // the suffix would therefore betray that it was read without first switching the session
        // to English.
        return CWideString((std::string(name) + (language == kEnglish ? "" : " (es)")).c_str());
    }

    // "Style" starts at index 1, so a list that merely selected its first line would be noticed.
    std::vector<Option> options = {{"Address", true, {"Formal", "Familiar"}, 0},
                                   {"Hidden", false, {"Off", "On"}, 0},
                                   {"Style", true, {"Plain", "Rich"}, 1}};
    std::int32_t language = kSpanish;
};

// A project window as the dialog sees it: its own options over its pair.
class ProjectStandIn : public ToolWindow {
public:
    ProjectStandIn(svl::WorkWindow* frame, OptionEngine& engine)
        : ToolWindow(frame, {ResType::kMDIWindow, 3000}), pair_(&engine, 1),
          options_(OptionSet::kProjectKind) {
        // Assigned from an empty set, it counts as filled.
        options_ = OptionSet(OptionSet::kProjectKind);
        // Name, version, API level and languages are those OptionEngine reports, and the options
        // come in the engine's order, so index 0, 1 or 2 means the same option in the entry and in
        // the engine.
        for (const char* line :
             {"ENG_NAME:Lumivox", "ENG_VER:3.1", "API:2", "SRC_LANG:9", "DEST_LANG:10",
              "OPT_NAME:Address", "OPT_VAL:Formal", "OPT_NAME:Hidden", "OPT_VAL:Off",
              "OPT_NAME:Style", "OPT_VAL:Rich"}) {
            options_.ParseLine(line);
        }
        // pair_ is declared before options_ and so is destroyed after it, which keeps the pointer
        // passed here valid for the whole life of options_.
        options_.SetOwnerPair(&pair_);
    }

    std::uint16_t GetWindowKind() const override { return 2; }
    bool HasOptions() const override { return true; }
    std::unique_ptr<OptionSet> GetOptions() const override {
        // The caller owns a separate set, so edits in the dialog touch the project only when
        // SetOptions is called.
        auto copy = std::make_unique<OptionSet>(OptionSet::kProjectKind);
        *copy = options_;
        return copy;
    }
    void SetOptions(const OptionSet& options) override {
        options_ = options;
        // Counting the calls lets a test tell one hand-over from none or several.
        ++options_given;
    }
    // A full path, so that the title test can show that only "informe.mtp" is displayed.
    svl::String GetDocumentName() const override { return "/home/ana/informe.mtp"; }

    const OptionSet& Options() const { return options_; }
    int options_given = 0;

private:
    LanguagePairRef pair_;
    OptionSet options_;
};

class OptionsDialogTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so work_ has to stay above settings_, whose
    // path is built from it.
    OptionsDialogTest()
        : settings_(CDynString((work_.Path() + "/LVWIN.CFG").c_str()), "", nullptr) {
        std::string error;
        // EXPECT is used because a fatal ASSERT returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        // Valid initials let the OK button close the dialog in tests that are not about them;
        // empty ones would be refused.
        settings_.SetInitials("ABC");
        application_.SetConfigFile(&settings_);
    }
    // This body runs before the members are destroyed, so the application lets go of settings_ and
    // project_ while both still exist. The launcher goes too, because the help test's one refers
    // to a local vector of that test.
    ~OptionsDialogTest() override {
        application_.SetConfigFile(nullptr);
        application_.SetActiveDocWindow(nullptr);
        svl::Help::SetLauncher({});
    }

    // A session over one engine offering English-Spanish both ways, and
    // settings holding those two pairs.
    TranslationSession& TwoPairs() {
        // Call this once per test, since a second call would add another engine and replace the
        // session that earlier references point to. The session's directory holds pointers to
        // engines_ and log_, which are declared before session_ and therefore outlive it.
        engines_.emplace_back(
            "Lumivox", 2,
            std::vector<std::pair<int, int>>{{kEnglish, kSpanish}, {kSpanish, kEnglish}});
        session_ =
            std::make_unique<TranslationSession>(std::make_unique<FakeDirectory>(&engines_, &log_));
        // LP_CNT announces two entries, and two blocks of five lines follow that differ only in
        // having source and target swapped.
        for (const char* line :
             {"LP_CNT:2", "ENG_NAME:Lumivox", "ENG_VER:1.0", "API:2", "SRC_LANG:9", "DEST_LANG:10",
              "ENG_NAME:Lumivox", "ENG_VER:1.0", "API:2", "SRC_LANG:10", "DEST_LANG:9"}) {
            settings_.ParseLine(line);
        }
        return *session_;
    }

    // The project stand-in in a frame, the application's active window.
    ProjectStandIn& OpenProject() {
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, ResId{ResType::kWorkWindow, 1});
        frame_->SetOutputSizePixel({800, 600});
        frame_->Show();
        // The frame has to exist first as the project's parent; project_ is also declared after
        // frame_, so it is destroyed before it.
        project_ = std::make_unique<ProjectStandIn>(frame_.get(), engine_);
        application_.SetActiveDocWindow(project_.get());
        return *project_;
    }

    std::string Text(ResId id) const { return driver_.GetText(id).Bytes(); }

    // The order of these members matters: later ones refer to earlier ones and are destroyed
    // first.
    TempDirectory work_;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    ConfigFile settings_;
    std::deque<FakeEngine> engines_;
    std::vector<std::string> log_;
    std::unique_ptr<TranslationSession> session_;
    OptionEngine engine_;
    std::unique_ptr<svl::WorkWindow> frame_;
    std::unique_ptr<ProjectStandIn> project_;
};

// With neither a project nor a chosen pair, the dialog can edit only the application's defaults,
// so the default box is checked and locked and the pages have nothing to list.
TEST_F(OptionsDialogTest, WithNoWindowTheApplicationDefaultsWaitForAPair) {
    OptionsDialog dialog(nullptr, &TwoPairs(), OptionsDialog::kTranslatePage);
    const std::uint32_t beeps = driver_.BeepCount();
    driver_.WhenShown(kOptions, [&] {
        EXPECT_EQ(driver_.GetTitle(kOptions).Bytes(),
                  "Opciones predeterminadas para la aplicación");
        EXPECT_TRUE(driver_.IsChecked(kDefaultBox));
        EXPECT_FALSE(driver_.IsEnabled(kDefaultBox));
        EXPECT_TRUE(driver_.IsEnabled(kSelect));
        EXPECT_EQ(Text(kPairName), "No hay traductor seleccionado");
        EXPECT_EQ(dialog.GetTranslatePage().OptionSlotCount(), 0);
        driver_.MouseDown(kDictionariesTab, {4, 4});
        EXPECT_EQ(dialog.GetSelectedPageIndex(), OptionsDialog::kDictionariesPage);
        EXPECT_EQ(dialog.GetDictionariesPage().GetList().GetEntryCount(), 0);
        // Cancel depends on the page in front: it is disabled on the Dictionaries page and enabled
        // again once the Translate page returns.
        EXPECT_FALSE(driver_.IsEnabled(kCancel));
        driver_.MouseDown(kTranslateTab, {4, 4});
        EXPECT_TRUE(driver_.IsEnabled(kCancel));
        // OK makes Execute return 0, so 7 proves that the dialog was closed by this call.
        dialog.EndDialog(7);
    });
    EXPECT_EQ(dialog.Execute(), 7);
    // "~Nuevo..." without a chosen pair only beeps.
    dialog.GetDictionariesPage().OnNew();
    EXPECT_EQ(driver_.BeepCount(), beeps + 1);
}

TEST_F(OptionsDialogTest, AProjectsOptionListsKeepTheEngineIndicesOfTheirOptions) {
    ProjectStandIn& project = OpenProject();
    OptionsDialog dialog(nullptr, nullptr, OptionsDialog::kTranslatePage);
    OptionsTranslatePage& page = dialog.GetTranslatePage();
    // The slot count includes the option that is not offered. Its slot stays empty instead of
    // closing up, so slot 2 still means engine option 2; with a compacted list, a choice for
    // "Style" would be stored under "Hidden".
    ASSERT_EQ(page.OptionSlotCount(), 3);
    EXPECT_NE(page.OptionList(0), nullptr);
    EXPECT_EQ(page.OptionList(1), nullptr) << "not offered to the user";
    ASSERT_NE(page.OptionList(2), nullptr);
    EXPECT_EQ(page.OptionLabel(2)->GetText().Bytes(), "Style (es)");
    EXPECT_EQ(page.OptionList(2)->GetEntry(0).Bytes(), "Plain (es)");
    EXPECT_EQ(page.OptionList(2)->GetSelectEntryPos(), 1);
    driver_.WhenShown(kOptions, [&] {
        EXPECT_EQ(driver_.GetTitle(kOptions).Bytes(), "Opciones para proyecto: informe.mtp");
        EXPECT_EQ(Text(kPairName), "Inglés / Español");
        EXPECT_FALSE(driver_.IsEnabled(kSelect));
        EXPECT_FALSE(driver_.IsChecked(kDefaultBox));
        // The list of engine option 2 stores option 2's English value.
        driver_.SelectEntry(ResId{ResType::kListBox, 122}.In(kOptions), 0);
        // The General page locks the default box while it is shown.
        driver_.MouseDown(kGeneralTab, {4, 4});
        EXPECT_TRUE(driver_.IsChecked(kDefaultBox));
        EXPECT_FALSE(driver_.IsEnabled(kDefaultBox));
        driver_.MouseDown(kTranslateTab, {4, 4});
        EXPECT_FALSE(driver_.IsChecked(kDefaultBox));
        EXPECT_TRUE(driver_.IsEnabled(kDefaultBox));
        driver_.Click(kOk);
    });
    EXPECT_EQ(dialog.Execute(), 0);
    // Storing English names means switching the engine's interface language for a while; leaving
    // it switched would turn later names in the session English.
    EXPECT_EQ(engine_.language, kSpanish) << "the interface language is put back";
    EXPECT_EQ(project.options_given, 1);
    const PairOptions* entry = project.Options().GetEntry(0);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->options.GetCount(), 3u);
    // The option without a list keeps the value it had before the dialog.
    EXPECT_EQ(std::string(entry->options.GetAt(1).value.GetStr()), "Off");
    EXPECT_EQ(std::string(entry->options.GetAt(2).value.GetStr()), "Plain");
}

// The field and the OK button enforce different parts of the rule. The field cuts the length, so
// "ABCD" becomes "ABC" and is accepted; it lets digits through, so "A1" stays whole and is refused
// only on OK, as is an empty field.
TEST_F(OptionsDialogTest, InitialsAreOneToThreeLettersAndARefusalBringsTheGeneralPageForward) {
    struct Case {
        const char* typed;
        const char* kept;
        bool accepted;
    };
    TranslationSession& session = TwoPairs();
    for (const Case& c :
         {Case{"A", "A", true}, Case{"AB", "AB", true}, Case{"ABC", "ABC", true},
          Case{"ABCD", "ABC", true}, Case{"A1", "A1", false}, Case{"", "", false}}) {
        // The previous round may have stored initials; clearing them makes the field start empty,
        // so its text is exactly what is typed.
        settings_.SetInitials("");
        OptionsDialog dialog(nullptr, &session, OptionsDialog::kTranslatePage);
        // Boxes pile up over the rounds, so later checks compare with this count and not with
        // zero.
        const std::size_t boxes = driver_.Boxes().size();
        driver_.WhenShown(kOptions, [&] {
            driver_.MouseDown(kGeneralTab, {4, 4});
            driver_.TypeText(kInitials, c.typed);
            EXPECT_EQ(Text(kInitials), c.kept) << c.typed;
            // Leaving the General page first makes the check meaningful: a refusal has to bring
            // that page back by itself.
            driver_.MouseDown(kTranslateTab, {4, 4});
            driver_.Click(kOk);
            // Still visible means that OK was refused. An accepted dialog has already ended, so
            // the steps below apply to refusals only, and EndDialog is what lets Execute return.
            if (driver_.IsVisible(kOptions)) {
                EXPECT_EQ(dialog.GetSelectedPageIndex(), OptionsDialog::kGeneralPage);
                // Back in front after the message box.
                driver_.Activate(kOptions);
                EXPECT_TRUE(dialog.GetGeneralPage().GetInitials().HasFocus());
                dialog.EndDialog(7);
            }
        });
        EXPECT_EQ(dialog.Execute(), c.accepted ? 0 : 7) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(driver_.Boxes().size(), boxes) << c.typed;
            EXPECT_EQ(std::string(settings_.GetInitials().GetStr()), c.kept);
        } else {
            // ASSERT stops here if no box came up, since back() on an empty list would be
            // undefined.
            ASSERT_EQ(driver_.Boxes().size(), boxes + 1) << c.typed;
            EXPECT_EQ(driver_.Boxes().back().text.Bytes(),
                      "Las iniciales deben tener de 1 a 3 caracteres y no pueden contener ni "
                      "dígitos ni símbolos.");
        }
    }
}

TEST_F(OptionsDialogTest, HelpShowsThePageOfTheDialogs) {
    std::filesystem::create_directories(work_.Path() + "/help/lvwin");
    std::ofstream(work_.Path() + "/help/lvwin/options.html") << "<html></html>";
    svl::Help::SetDocumentationDirectory(work_.Path() + "/help");
    std::vector<std::string> shown;
    svl::Help::SetLauncher([&](const std::string& page) {
        shown.push_back(page);
        // True reports the page as opened, and the test expects no message box.
        return true;
    });
    OptionsDialog dialog(nullptr, &TwoPairs(), OptionsDialog::kGeneralPage);
    // The callback for the inner dialog must be registered before the outer one runs, because the
    // inner Execute blocks inside the outer callback until Cancel is clicked here.
    driver_.WhenShown(kNewDictionary, [&] {
        driver_.Click(ResId{ResType::kHelpButton, 8}.In(kNewDictionary));
        driver_.Click(ResId{ResType::kCancelButton, 7}.In(kNewDictionary));
    });
    driver_.WhenShown(kOptions, [&] {
        driver_.Click(kHelp);
        NewDictionaryDialog(&dialog).Execute();
        dialog.EndDialog(7);
    });
    dialog.Execute();
    const std::string page = work_.Path() + "/help/lvwin/options.html";
    // Two equal entries: one from the Help button of each dialog.
    EXPECT_EQ(shown, (std::vector<std::string>{page, page}));
    EXPECT_TRUE(driver_.Boxes().empty());
    // The directory is set through a static call and would carry over into later tests; the
    // fixture resets only the launcher.
    svl::Help::SetDocumentationDirectory("");
}

TEST_F(OptionsDialogTest, ADictionaryNameHoldsOnlyPlainCharactersUpToItsLimit) {
    struct Case {
        std::string typed;
        std::string kept;
        std::uint32_t beeps;
    };
    const std::string thirty(30, 'n');
    // A refused character is dropped with one beep while the rest is kept: "a/b" gives "ab" and
    // one beep, ".." gives nothing and two. The limit is 29, so of thirty letters the last is
    // refused with one beep.
    for (const Case& c :
         {Case{"Mi_dic-2", "Mi_dic-2", 0}, Case{"a/b", "ab", 1}, Case{"a\\b", "ab", 1},
          Case{"..", "", 2}, Case{".x", "x", 1}, Case{"a.b", "ab", 1}, Case{"c:d", "cd", 1},
          Case{thirty, thirty.substr(0, 29), 1}}) {
        NewDictionaryDialog dialog(nullptr);
        const std::uint32_t beeps = driver_.BeepCount();
        driver_.WhenShown(kNewDictionary, [&] {
            EXPECT_FALSE(driver_.IsEnabled(kNameOk));
            EXPECT_TRUE(driver_.IsChecked(ResId{ResType::kRadioButton, 4}.In(kNewDictionary)));
            driver_.TypeText(kName, c.typed);
            EXPECT_EQ(Text(kName), c.kept) << c.typed;
            // OK follows what was kept, not what was typed, so after ".." it remains disabled.
            EXPECT_EQ(driver_.IsEnabled(kNameOk), !c.kept.empty()) << c.typed;
            dialog.EndDialog(7);
        });
        dialog.Execute();
        EXPECT_EQ(driver_.BeepCount() - beeps, c.beeps) << c.typed;
    }
}

} // namespace
