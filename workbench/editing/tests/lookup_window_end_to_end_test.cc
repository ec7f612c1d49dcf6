/*
 * Drives the lookup window as a user would, with clicks, keys and typed text, over a real engine
 * and dictionaries in a run directory. One test adds a word, finds it from a second window and
 * deletes it; the other deletes a headword that was there from the start. A separate reader
 * session asks the engine directly whether a word is known, so the outcome does not rest on what
 * the windows show.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tests/reported_messages.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/editing/lookup_window.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"

namespace {

using svl::ResId;
using svl::ResType;

ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kLookupWindowId);
}

const ResId kAddButton = Child(ResType::kFixedBitmap, LookupContent::kAddButton);
const ResId kDeleteButton = Child(ResType::kFixedBitmap, LookupContent::kDeleteButton);
const ResId kAccept = Child(ResType::kPushButton, kLookupWordListIds.accept);
const ResId kWordField = Child(ResType::kEdit, 206);
const ResId kDictionaries = Child(ResType::kListBox, 212);
const ResId kParts = Child(ResType::kListBox, 215);
const ResId kLineField = Child(ResType::kEdit, 226);

// The button value queued as the answer to the question asked before deleting.
constexpr std::int32_t kYes = 2;

std::string Str(const CDynString& text) {
    // Copies by length, so the text does not have to end at the first zero byte.
    return std::string(text.GetStr(), text.GetLength());
}

// Lookup windows over the real engine in a writable run directory of its
// own, in a frame with the workbench's resources.
class LookupWindowEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        // The directory is laid out before the engine is initialised in it.
        run_.LayOut();
        engine_.Initialize(CWideString());
        settings_.SetInitials(CDynString("ABC"));
        application_.SetConfigFile(&settings_);
        std::string error;
        // A fatal failure in SetUp also keeps the test body from running, so no window is made
        // without its resources.
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, ResId{ResType::kWorkWindow, 1});
        frame_->SetOutputSizePixel({1000, 800});
        frame_->Show();
        LookupWindowPlace place;
        place.frame = frame_.get();
        // The fixture takes ownership of each window here. The pointers the tests get back are
        // plain views that end when the window leaves windows_.
        place.adopt = [this](std::unique_ptr<MdiChildBase> window) {
            windows_.push_back(std::move(window));
        };
        // Four pairs leave room for the few windows a test opens, since the number of windows is
        // capped by the number of pairs.
        place.count_pairs = [] { return 4; };
        SetLookupWindowPlace(place);
    }
    void TearDown() override {
        // The windows go first, while the frame, the engine and the settings they were made with
        // still exist.
        windows_.clear();
        SetLookupWindowPlace({});
        // settings_ is declared after application_ and so destroyed before it; clearing the
        // pointer keeps the application from holding a dead object.
        application_.SetConfigFile(nullptr);
    }

    LanguagePairRef EnglishSpanish() {
        // Each call opens a session of its own, so the reader and the windows do not share one.
        // Direction 0 is English to Spanish.
        const std::int32_t session = engine_.NewSession();
        engine_.SetDirection(session, 0);
        return LanguagePairRef(&engine_, session);
    }

    // The texts of the boxes shown, one a line.
    std::string BoxTexts() const {
        std::string texts;
        for (const auto& box : driver_.Boxes())
            texts += box.text.Bytes() + "\n";
        return texts;
    }

    static std::string Target(LookupWindow& window) {
        // The record is local and starts out fresh, so nothing from an earlier selection can show
        // up in the result.
        EntryPanelRecord record;
        std::int32_t kind = 0;
        window.Content().GetEntryPanel().GetSelectedEntry(record, kind);
        return Str(record.target);
    }

    ReportedMessages reports_;
    RunDirectory run_;
    CTranslationEngine engine_;
    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    ConfigFile settings_;
    std::unique_ptr<svl::WorkWindow> frame_;
    std::vector<std::unique_ptr<MdiChildBase>> windows_;
};

TEST_F(LookupWindowEndToEndTest, AWordAddedIsFoundByANewWindowAndGoesWhenDeleted) {
    const LanguagePairRef reader = EnglishSpanish();
    // The word must be unknown at the start, or finding it later would prove nothing.
    ASSERT_FALSE(reader.IsWordKnown(CDynString("zorblax")));
    LookupWindow* window = CreateLookupWindow(EnglishSpanish(), kLookupMode, CDynString(), false);
    ASSERT_NE(window, nullptr);
    EntryEditor& editor = window->Content().GetEditor();
    // The specify-inflections dialog chooses the class the spelling rules
    // give.
    int asked = 0;
    // Replaces the dialog with a function that fills in the request, so that no modal window has
    // to be worked. The count shows that it was asked for exactly once.
    editor.SetMorphologyDialog([&](MorphologyRequest& request) {
        ++asked;
        request.inflectionClass = static_cast<std::uint8_t>(
            engine_.ApplySpellingRule(reader.GetSession(), DynToWideString(request.word),
                                      request.partOfSpeech, request.gender));
        return true;
    });

    // The window in front, as the user sees it before clicking.
    ASSERT_TRUE(driver_.Activate(kLookupWindowId));
    ASSERT_TRUE(driver_.Click(kAddButton));
    ASSERT_TRUE(window->IsEditMode());
    ASSERT_TRUE(editor.IsNewEntry());
    EXPECT_TRUE(driver_.IsVisible(kAccept)) << "the word list's accept button serves the editor";
    ASSERT_TRUE(driver_.TypeText(kWordField, "zorblax"));
    // Tab leads from the word to the dictionaries and from there to the first line, which the
    // check of the current line confirms.
    ASSERT_TRUE(driver_.PressKey(kWordField, svl::KeyCode(svl::kKeyTab)));
    ASSERT_TRUE(driver_.PressKey(kDictionaries, svl::KeyCode(svl::kKeyTab)));
    ASSERT_EQ(editor.GetCurrentLine(), 1);
    // Four past F1 is F5. The replaced dialog runs within this key press, so the count is already
    // 1 on the next line.
    ASSERT_TRUE(driver_.PressKey(kParts, svl::KeyCode(svl::kKeyF1 + 4)));
    ASSERT_EQ(asked, 1);
    ASSERT_TRUE(driver_.PressKey(kParts, svl::KeyCode(svl::kKeyTab)));
    // The translation is spelled like the word itself, which is why the target expected in the
    // other window is also "zorblax".
    ASSERT_TRUE(driver_.TypeText(kLineField, "zorblax"));
    ASSERT_TRUE(driver_.Click(kAccept));
    // A box here would mean that the entry was refused; its text is then printed with the failure.
    ASSERT_TRUE(driver_.Boxes().empty()) << BoxTexts();

    EXPECT_EQ(Str(window->Content().GetLookupWord()), "zorblax");
    EXPECT_EQ(Str(window->Content().GetWordList().GetCurrentWord()), "zorblax")
        << "the word list shows the stored word";
    LookupWindow* other =
        CreateLookupWindow(EnglishSpanish(), kLookupMode, CDynString("zorblax"), true);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(driver_.Boxes().empty());
    EXPECT_EQ(Target(*other), "zorblax");

    // Back in the editing window (the other one closed), deleting asks,
    // then the dictionaries no longer hold the word.
    windows_.pop_back();
    ASSERT_TRUE(driver_.Activate(kLookupWindowId));
    EXPECT_EQ(window->Content().GetButton(LookupContent::kDeleteButton).GetButtonState(),
              kButtonNormal);
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    driver_.QueueAnswer(kYes);
    ASSERT_TRUE(driver_.Click(kDeleteButton));
    // Just the question: a second box would be an error from the deletion.
    EXPECT_EQ(driver_.Boxes().size(), 1u) << BoxTexts();
    // The reader's session was opened before the word was added, so this also shows that it sees
    // changes made through another session.
    EXPECT_FALSE(reader.IsWordKnown(CDynString("zorblax")));
    LookupWindow* fresh = CreateLookupWindow(EnglishSpanish(), kLookupMode, CDynString(), false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->LookUpWord(CDynString("zorblax"), false));
}

TEST_F(LookupWindowEndToEndTest, AGeneralHeadwordDeletedIsGoneOrTheErrorIsShown) {
    const LanguagePairRef reader = EnglishSpanish();
    ASSERT_TRUE(reader.IsWordKnown(CDynString("cat")));
    LookupWindow* window =
        CreateLookupWindow(EnglishSpanish(), kLookupMode, CDynString("cat"), false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(driver_.Click(Child(ResType::kFixedBitmap, LookupContent::kEditButton)));
    ASSERT_TRUE(window->IsEditMode());
    ASSERT_EQ(Str(window->Content().GetEditor().GetEditorWord()), "cat");
    driver_.QueueAnswer(kYes);
    ASSERT_TRUE(driver_.Click(kDeleteButton));

    // Either outcome passes, so the engine decides which checks apply: a refusal has to be
    // explained and the entry kept, a deletion has to hold for the next lookup.
    const bool still_known = reader.IsWordKnown(CDynString("cat"));
    const std::size_t boxes = driver_.Boxes().size();
    if (still_known) {
        // The question answered, then the error that explains the refusal.
        ASSERT_EQ(boxes, 2u) << BoxTexts();
        EXPECT_NE(driver_.Boxes()[1].text.Bytes().find("Error en la base de datos"),
                  std::string::npos)
            << BoxTexts();
        EXPECT_EQ(Str(window->Content().GetEditor().GetEditorWord()), "cat")
            << "the entry that is still there stays shown";
    } else {
        EXPECT_FALSE(window->LookUpWord(CDynString("cat"), false));
    }
}

} // namespace
