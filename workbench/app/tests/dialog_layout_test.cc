// Every dialog of the workbench's resource file, opened offscreen as the
// workbench opens it, in each interface language and with each layout
// font: no controls over one another, every text whole, no '~' shown. A
// dialog the workbench lays out itself is opened through its class; any
// other is made from its resource alone, so a new dialog is checked as
// soon as the resources hold it.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tests/temp_directory.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/toolkit_language.h"
#include "workbench/editing/phrase_assistant.h"
#include "workbench/shell/about_dialog.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/directory_dialog.h"
#include "workbench/shell/font_dialog.h"
#include "workbench/shell/language_pair_dialog.h"
#include "workbench/shell/new_dictionary_dialog.h"
#include "workbench/shell/open_project_dialog.h"
#include "workbench/shell/options_dialog.h"
#include "workbench/shell/tests/fake_language_pairs.h"
#include "workbench/shell/translation_session.h"
#include "workbench/shell/voice_dialog.h"
#include "workbench/workspace/comparison_dialog.h"
#include "workbench/workspace/find_dialog.h"
#include "workbench/workspace/go_to_sentence_dialog.h"
#include "workbench/workspace/multi_file_dialog.h"
#include "workbench/workspace/paragraph_dialog.h"
#include "workbench/workspace/translate_progress_dialog.h"
#include "workbench/workspace/word_explorer.h"

namespace {

using svl::ResId;
using svl::ResType;
using svl::testing::LayoutFaults;

// The two literals are joined at compile time, so LV_RUN_DIR must be defined as a string literal.
constexpr const char* kResourceFile = LV_RUN_DIR "/LVWIN.RES";
constexpr ResId kPairDialog{ResType::kModalDialog, LanguagePairDialog::kResource};

// Language identifiers as the engines use them, 9 for English, not the internal codes from 1000
// on. The fake engines are given their pairs in these.
constexpr std::int32_t kEnglish = 9;
constexpr std::int32_t kSpanish = 10;
constexpr std::int32_t kFrench = 12;
constexpr std::int32_t kGerman = 7;

// Holds what a dialog needs to run without the whole workbench: an application, a driver for its
// events, and a session over fake engines. Open chooses how each dialog is built and returns its
// layout faults as text, an empty vector meaning none.
class DialogLayoutTest : public ::testing::Test {
protected:
    // Returns void because ASSERT_TRUE leaves its function with a plain return. The loader's own
    // message is added to the failure.
    void Load(const std::string& language) {
        std::string error;
        ASSERT_TRUE(svl::GetResMgr().Load(kResourceFile, language, error)) << error;
    }

    // A session whose engines offer `pairs` each.
    TranslationSession& Session(const std::vector<std::vector<std::pair<int, int>>>& engines) {
        // The fixture owns the engines and the session, and each call replaces both, so the
        // dialogs of one test can be given different pairs.
        engines_.clear();
        // The name is formed before the engine is added, so the first is "Motor 0" and the second
        // "Motor 1".
        for (const auto& pairs : engines)
            engines_.emplace_back("Motor " + std::to_string(engines_.size()), 2, pairs);
        session_ =
            std::make_unique<TranslationSession>(std::make_unique<FakeDirectory>(&engines_, &log_));
        return *session_;
    }

    // The faults of a modal dialog of the workbench once it shows.
    template <typename Dialog> std::vector<std::string> FaultsOf(Dialog& dialog, ResId id) {
        std::vector<std::string> faults;
        // Registered before Execute, which returns only when the dialog has ended. The layout is
        // measured while the dialog is visible, and EndDialog then lets Execute return.
        driver_.WhenShown(id, [&] {
            faults = LayoutFaults(id);
            dialog.EndDialog(0);
        });
        dialog.Execute();
        return faults;
    }

    // The faults of the dialog `id`, opened as the workbench opens it.
    std::vector<std::string> Open(ResId id) {
        // Switches on the number alone; a dialog whose class needs arguments, a session or several
        // states has its own case.
        switch (id.id) {
        case LanguagePairDialog::kResource: {
            // The list of every pair, and the two radio buttons of one
            // engine's two pairs.
            LanguagePairDialog list(
                nullptr, id,
                Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}, {{kFrench, kGerman}}}), 0);
            std::vector<std::string> faults = FaultsOf(list, id);
            LanguagePairDialog radio(nullptr, id,
                                     Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}}), 0);
            // The prefix tells the radio button form from the list form, since both have the same
            // resource id.
            for (std::string& fault : FaultsOf(radio, id))
                faults.push_back("(two pairs) " + fault);
            return faults;
        }
        case OpenProjectDialog::kResource: {
            OpenProjectDialog dialog(
                nullptr, id,
                Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}, {{kFrench, kGerman}}}));
            return FaultsOf(dialog, id);
        }
        case DirectoryDialog::kResource: {
            DirectoryDialog dialog(nullptr, id, svl::String(work_.Path()));
            return FaultsOf(dialog, id);
        }
        case TranslateProgressDialog::kResource: {
            std::vector<std::string> faults;
            // The check is handed in as the dialog's action and runs while the dialog shows, so
            // FaultsOf and its EndDialog are not needed.
            TranslateProgressDialog dialog(
                nullptr, [&](TranslateProgressDialog&) { faults = LayoutFaults(id); });
            dialog.Execute();
            return faults;
        }
        case VoiceDialog::kResource: {
            std::vector<std::string> faults;
            VoiceDialog dialog(nullptr, id);
            SpeechSettings record;
            dialog.ShowSettings(record);
            // As with the progress dialog, the action measures the layout during Execute; it has
            // to be set before that call.
            dialog.SetAction([&] { faults = LayoutFaults(id); });
            dialog.Execute();
            return faults;
        }
        case CFindUI::kResource: {
            // Both modes: the replace row and buttons show only in one.
            std::vector<std::string> faults;
            FindState state;
            for (const bool replace : {false, true}) {
                CFindUI dialog(nullptr, state, replace);
                // Shown without Execute, so the faults can be read straight after. A new dialog is
                // made for each mode, since the mode is fixed in the constructor.
                dialog.Show();
                for (std::string& fault : LayoutFaults(id))
                    faults.push_back((replace ? "(replace) " : "(find) ") + fault);
            }
            return faults;
        }
        case OptionsDialog::kResource: {
            // Each page in front, for the application's defaults.
            std::vector<std::string> faults;
            // The page in front is a constructor argument, so each of the pages 0 to 2 gets a
            // dialog and a session of its own.
            for (std::int16_t page = 0; page < 3; ++page) {
                OptionsDialog dialog(
                    nullptr, &Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}}), page);
                for (std::string& fault : FaultsOf(dialog, id))
                    faults.push_back("(page " + std::to_string(page) + ") " + fault);
            }
            return faults;
        }
        case NewDictionaryDialog::kResource: {
            NewDictionaryDialog dialog(nullptr);
            return FaultsOf(dialog, id);
        }
        case ComparisonDialog::kResource: {
            std::vector<std::string> faults;
            ComparisonDialog dialog(nullptr, [&](ComparisonDialog& running) {
                faults = LayoutFaults(id);
                // This dialog's action has to end it; the answer 1 is not looked at.
                running.EndDialog(1);
            });
            dialog.Execute();
            return faults;
        }
        case ParagraphDialog::kResource: {
            ParagraphDialog dialog(nullptr);
            return FaultsOf(dialog, id);
        }
        case GoToSentenceDialog::kResource: {
            GoToSentenceDialog dialog(nullptr, 1, 100);
            return FaultsOf(dialog, id);
        }
        case WordExplorer::kResource: {
            WordExplorer dialog(nullptr);
            dialog.Show();
            return LayoutFaults(id);
        }
        case FontDialog::kResource: {
            FontDialog dialog(nullptr, svl::Font("Arial", 16));
            return FaultsOf(dialog, id);
        }
        case AboutDialog::kResource: {
            // Each page in front.
            std::vector<std::string> faults;
            for (const bool credits : {false, true}) {
                AboutDialog dialog(nullptr, "2.0.0, VC5.0, 0, 0");
                // The handler captures `credits` and the dialog by reference, which holds because
                // Execute runs it within the same turn of the loop.
                driver_.WhenShown(id, [&] {
                    // The dialog opens on the version page; the Tab key sent to that page's tab
                    // brings the credits to the front before the layout is measured.
                    if (credits)
                        driver_.PressKey(
                            ResId{ResType::kControl, AboutDialog::kVersionTabId}.In(id),
                            svl::KeyCode(svl::kKeyTab));
                    for (std::string& fault : LayoutFaults(id))
                        faults.push_back((credits ? "(credits) " : "(version) ") + fault);
                    dialog.EndDialog(0);
                });
                dialog.Execute();
            }
            return faults;
        }
        case MultiFileDialog::kResource: {
            MultiFileDialog dialog(nullptr, nullptr);
            return FaultsOf(dialog, id);
        }
        case FileSelectionDialog::kResource: {
            FileSelectionDialog dialog(nullptr);
            return FaultsOf(dialog, id);
        }
        case PhraseAssistant::kResource: {
            // Each page in front.
            std::vector<std::string> faults;
            for (std::uint16_t page = 0; page < 3; ++page) {
                PhraseAssistant dialog(nullptr, id);
                // The tabs are numbered in a row from kFirstTabId, so page 2 has the id
                // kFirstTabId + 2.
                const ResId tab{ResType::kControl,
                                static_cast<std::uint16_t>(PhraseAssistant::kFirstTabId + page)};
                driver_.WhenShown(id, [&] {
                    // A click needs both events, press and release, at the same point of the tab;
                    // the page must be in front before the check.
                    driver_.MouseDown(tab.In(id), {4, 4});
                    driver_.MouseUp(tab.In(id), {4, 4});
                    for (std::string& fault : LayoutFaults(id))
                        faults.push_back("(page " + std::to_string(page) + ") " + fault);
                    dialog.EndDialog(0);
                });
                dialog.Execute();
            }
            return faults;
        }
        default: {
            // Reached by each resource without a case above. A dialog that fills or moves its
            // controls in code needs a case, or only its bare resource is checked.
            svl::testing::ResourceDialog dialog(id);
            dialog.Show();
            return LayoutFaults(id);
        }
        }
    }

    // Declared first, so it is made before the driver and the session and destroyed after them.
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    std::deque<FakeEngine> engines_;
    std::vector<std::string> log_;
    // Declared after engines_ and log_, whose addresses its directory was given, so it is
    // destroyed before them.
    std::unique_ptr<TranslationSession> session_;
    TempDirectory work_;
};

// Opens each dialog of the resources once for each language and font, and gathers the faults
// instead of stopping at the first, so one run lists them all.
TEST_F(DialogLayoutTest, EveryDialogFitsItsTextsInEveryLanguageAndFont) {
    std::vector<std::string> faults;
    std::size_t dialogs = 0;
    for (const char* language : svl::testing::kInterfaceLanguages) {
        // The resources are loaded anew before the dialogs are listed, so the list belongs to this
        // language.
        Load(language);
        for (const svl::testing::LayoutFont font : svl::testing::kLayoutFonts) {
            // Lives for one turn of the font loop, so the font holds for all dialogs opened within
            // it.
            const svl::testing::ScopedLayoutFont scoped(font);
            for (const ResId& dialog : svl::testing::ResourceDialogs()) {
                ++dialogs;
                // Each fault gets the language and font in front, giving a line such as "en,
                // <font>: (page 1) <fault>".
                for (const std::string& fault : Open(dialog))
                    faults.push_back(std::string(language) + ", " +
                                     svl::testing::LayoutFontName(font) + ": " + fault);
            }
        }
    }
    // Guards against passing on nothing: with an empty list of languages, fonts or dialogs there
    // would be no faults either. At least 4 * 6 * 2 = 48 openings are required.
    EXPECT_GE(dialogs, 4u * 6u * 2u);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The letter after the first '~' of a control's resource text, as the key
// that Alt goes with.
svl::KeyCode AltWithLetterOf(ResId control) {
    const svl::WindowResource* resource = svl::GetResMgr().FindWindow(control);
    // A control missing from the resources counts as one without text, and so gives the empty key
    // code below.
    const std::string text = resource == nullptr ? "" : resource->title.Bytes();
    const std::size_t mark = text.find('~');
    // No mark, or a mark with nothing behind it, gives an empty key code; the test using it
    // asserts that the code is not 0.
    if (mark == std::string::npos || mark + 1 == text.size())
        return svl::KeyCode();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[mark + 1])));
    // For "~Cancel" the letter is 'c', 2 after 'a', so the key is kKeyA + 2 with the kKeyMod2 bit
    // added. This holds for the letters a to z.
    return svl::KeyCode(static_cast<std::uint16_t>(svl::kKeyMod2 | (svl::kKeyA + (letter - 'a'))));
}

// Presses Return, then Alt with the OK button's letter, then Alt with the Cancel button's, each in
// a new dialog. The letters are read from the loaded resources, so a translated button text brings
// its own key.
TEST_F(DialogLayoutTest, ReturnAndAltWithTheLetterReachThePairDialogsButtons) {
    // In places a control's id inside the pair dialog, since small numbers such as 1 or 2 mean a
    // control only together with their dialog.
    const ResId ok = ResId{ResType::kOKButton, 1}.In(kPairDialog);
    const ResId cancel = ResId{ResType::kCancelButton, 2}.In(kPairDialog);
    const ResId list = ResId{ResType::kListBox, 6}.In(kPairDialog);
    for (const char* language : svl::testing::kInterfaceLanguages) {
        Load(language);
        // The toolkit's own texts follow the resources' language.
        EXPECT_EQ(svl::GetToolkitLanguage(), std::string(language) == "en" ? "" : language);
        struct Press {
            svl::KeyCode key;
            std::int32_t answer;
        };
        // Built inside the language loop, because the letters differ with the texts just loaded.
        // OK answers 1 and Cancel 0.
        const std::vector<Press> presses = {{svl::KeyCode(svl::kKeyReturn), 1},
                                            {AltWithLetterOf(ok), 1},
                                            {AltWithLetterOf(cancel), 0}};
        for (const Press& press : presses) {
            // Stops the test when a button has no marked letter, instead of sending an empty key.
            ASSERT_NE(press.key.GetCode(), 0) << language;
            LanguagePairDialog dialog(
                nullptr, kPairDialog,
                Session({{{kEnglish, kSpanish}, {kSpanish, kEnglish}}, {{kFrench, kGerman}}}), 0);
            // The key goes to the list, which has the focus; a dialog that
            // no button ended answers 7.
            driver_.WhenShown(kPairDialog, [&] {
                driver_.PressKey(list, press.key);
                // Ending the dialog here keeps Execute from waiting for ever on a key that reached
                // no button. The 7 matches neither expected answer, so the comparison then fails.
                if (driver_.IsVisible(kPairDialog))
                    dialog.EndDialog(7);
            });
            EXPECT_EQ(dialog.Execute(), press.answer)
                << language << " key " << press.key.GetFullCode();
            // The first pair stays selected after each of the keys, so none of them was taken by
            // the list as a move.
            EXPECT_EQ(dialog.GetSelectedIndex(), 0);
        }
    }
}

} // namespace
