/*
 * Tests opening, reusing, reversing and editing lookup windows over a fake engine with a few
 * English and Spanish headwords. The engine keeps a direction and an option value for each session
 * and loads the tables of that direction before every word query. The fixture supplies the frame,
 * the settings and the number of pairs through the window place, and takes ownership of the
 * windows it is handed. The tests then act through the input driver or the window's own calls and
 * read the search box, the selected entry and the message boxes.
 */
#include "workbench/editing/lookup_window.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/clipboard.h"
#include "platform/ui/combo_field.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/editing/tests/headword_engine.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"

namespace {

using svl::ResId;
using svl::ResType;

// The language numbers must agree with the SRC_LANG and DEST_LANG lines that the stored-options
// test feeds to the settings.
constexpr std::int32_t kEnglish = 9;
constexpr std::int32_t kSpanish = 10;

ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kLookupWindowId);
}

const ResId kSearchBox = Child(ResType::kComboBox, kLookupWordListIds.search_box);
const ResId kReverse = Child(ResType::kFixedBitmap, LookupContent::kReverseButton);

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// An English-Spanish engine with both directions: each session reads the
// headwords and readings of its own direction.
class TwoWayEngine : public HeadwordEngine {
public:
    // The tables are keyed by direction: false is English to Spanish, true the reverse. The base
    // starts empty because Use fills it for each query. "cat" and "gato" translate each other,
    // which the reversal tests need, while "black" has a translation of two words.
    TwoWayEngine() : HeadwordEngine({}) {
        Words(false) = {"black", "cat", "dog", "English"};
        Words(true) = {"Español", "gato", "negro", "perro"};
        Readings(false)["cat"] = {FakeReading({{"cat", 1, "gato"}})};
        Readings(false)["dog"] = {FakeReading({{"dog", 1, "perro"}})};
        Readings(false)["black"] = {FakeReading({{"black", 2, "gato negro"}})};
        Readings(true)["gato"] = {FakeReading({{"gato", 1, "cat"}})};
    }

    // A new session reads English to Spanish, which is why the fixture's EnglishSpanish sets no
    // direction.
    std::int32_t NewSession() override { return Open(false); }
    // The copy takes over the direction but not the option value, so it answers "Formal" until a
    // value is set for it.
    std::int32_t Duplicate(std::int32_t session) override { return Open(reversed_[session]); }
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        if (source == kEnglish && target == kSpanish)
            return 0;
        // -1 stands for a pair of languages the engine does not have, such as English to English.
        return source == kSpanish && target == kEnglish ? 1 : -1;
    }
    void SetDirection(std::int32_t session, std::int32_t direction) override {
        reversed_[session] = direction == 1;
    }
    std::int32_t SessionSourceLang(std::int32_t session) override {
        return reversed_[session] ? kSpanish : kEnglish;
    }
    std::int32_t SessionTargetLang(std::int32_t session) override {
        return reversed_[session] ? kEnglish : kSpanish;
    }
    std::int32_t GetInterfaceLang(std::int32_t) override { return kSpanish; }
    CWideString LangName(std::int32_t language, std::int32_t interface) override {
        // A language asked for in itself gives its own name, otherwise its Spanish one. English is
        // thus "English" for interface 9 and "Inglés" for 10, which lets a test tell the name in
        // the search box from the one in the title.
        if (language == interface)
            return CWideString(language == kEnglish ? "English" : "Español");
        return CWideString(language == kEnglish ? "Inglés" : "Español");
    }
    CWideString NextWord(std::int32_t session, const CWideString& word) override {
        // The base class answers from the shared words and analysis members, so the session's
        // tables have to be loaded before each call. Without this, two windows of opposite
        // direction would read each other's headwords.
        Use(session);
        return HeadwordEngine::NextWord(session, word);
    }
    CWideString PreviousWord(std::int32_t session, const CWideString& word) override {
        Use(session);
        return HeadwordEngine::PreviousWord(session, word);
    }
    CTransChoiceArray AnalyzeText(std::int32_t session, const CWideString& text) override {
        Use(session);
        return HeadwordEngine::AnalyzeText(session, text);
    }
    // One translation option, "Address", kept for each session.
    CWideString Name(std::int32_t) override { return CWideString("Lumivox"); }
    // Name, version and API level are matched by the ENG_NAME, ENG_VER and API lines of the
    // stored-options test; a change here needs the same change there.
    CWideString Version() override { return CWideString("3.1"); }
    std::int32_t APILevel() override { return 2; }
    std::int32_t OptionCount(std::int32_t) override { return 1; }
    CWideString OptionName(std::int32_t, std::int32_t) override { return CWideString("Address"); }
    std::int32_t OptionValueCount(std::int32_t, std::int32_t) override { return 2; }
    CWideString OptionValueName(std::int32_t, std::int32_t, std::int32_t value) override {
        return CWideString(value == 0 ? "Formal" : "Familiar");
    }
    CWideString GetOptionValueName(std::int32_t session, std::int32_t) override {
        // Testing with contains first keeps a mere query from adding an empty value for the
        // session.
        return CWideString(address.contains(session) ? address[session].c_str() : "Formal");
    }
    void SetOptionValueName(std::int32_t session, std::int32_t, const CWideString& value) override {
        address[session] = WideToDynString(value).GetStr();
    }

    // The option value by session number; a session without an entry has the default, "Formal".
    std::map<std::int32_t, std::string> address;

private:
    std::int32_t Open(bool reversed) {
        // Numbers start at 1 and are not used again, so a new session cannot inherit the option
        // value of an earlier one.
        reversed_[next_] = reversed;
        return next_++;
    }
    std::vector<std::string>& Words(bool reversed) { return tables_[reversed].first; }
    std::map<std::string, std::vector<CTransChoiceRef>>& Readings(bool reversed) {
        return tables_[reversed].second;
    }
    // The headwords and readings of the session's direction.
    void Use(std::int32_t session) {
        words = Words(reversed_[session]);
        // Sorting goes by bytes, so capitals come first: "English" stands before "black", although
        // the constructor lists it last.
        std::sort(words.begin(), words.end());
        analysis = Readings(reversed_[session]);
    }

    std::map<std::int32_t, bool> reversed_;
    std::int32_t next_ = 1;
    // By direction, the headwords and then the readings of each headword.
    std::map<bool, std::pair<std::vector<std::string>,
                             std::map<std::string, std::vector<CTransChoiceRef>>>>
        tables_;
};

// Lookup windows in a frame over the two-way engine, with the workbench's
// resources; the frame owns the windows it is given.
class LookupWindowTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A failure here ends SetUp and skips the test body, so the tests can rely on the
        // resources being loaded.
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, ResId{ResType::kWorkWindow, 1});
        frame_->SetOutputSizePixel({1000, 800});
        frame_->Show();
        application_.SetConfigFile(&settings_);
        LookupWindowPlace place;
        place.frame = frame_.get();
        // New windows are appended, so the one opened last is at the back of windows_.
        place.adopt = [this](std::unique_ptr<MdiChildBase> window) {
            windows_.push_back(std::move(window));
        };
        // Reads the member at each call, so the cap follows pairs_ even if it changes after SetUp.
        place.count_pairs = [this] { return pairs_; };
        SetLookupWindowPlace(place);
    }
    void TearDown() override {
        // Windows are destroyed while their frame and engine still exist. After that the place is
        // emptied, since its functions hold a pointer to this fixture, and the settings are
        // detached before they are destroyed.
        windows_.clear();
        SetLookupWindowPlace({});
        application_.SetConfigFile(nullptr);
    }

    LanguagePairRef EnglishSpanish() { return LanguagePairRef(&engine_, engine_.NewSession()); }

    static std::string SearchText(LookupWindow& window) {
        return window.Content().GetWordList().GetSearchBox().GetText().Bytes();
    }
    static std::string Selected(LookupWindow& window) {
        EntryPanelRecord record;
        std::int32_t kind = 0;
        window.Content().GetEntryPanel().GetSelectedEntry(record, kind);
        // Gives kind, source and target as one string, such as "3:cat>gato", so that a single
        // comparison covers all three.
        return std::to_string(kind) + ":" + Str(record.source) + ">" + Str(record.target);
    }
    // Selects the entry panel's translation line whose target is `target`.
    static void SelectTarget(LookupWindow& window, const std::string& target) {
        EntryPanel& panel = window.Content().GetEntryPanel();
        for (std::uint8_t line = 0; line < 8; ++line) {
            panel.SelectEntry(line);
            const std::string selected = Selected(window);
            // The ">" in front makes the whole target count: "gato" does not match a line that
            // ends in "perro gato". Kind 3 is the kind the translation lines report.
            if (selected.starts_with("3:") && selected.ends_with(">" + target))
                return;
        }
        // FAIL leaves just this helper. The test goes on with whatever line was selected last, so
        // later failures may follow from this one.
        FAIL() << "no line translated " << target;
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    ConfigFile settings_;
    TwoWayEngine engine_;
    std::unique_ptr<svl::WorkWindow> frame_;
    std::vector<std::unique_ptr<MdiChildBase>> windows_;
    // Two pairs, one for each direction, which allow four windows.
    std::int32_t pairs_ = 2;
};

TEST_F(LookupWindowTest, OpenedWithoutAWordItShowsTheSourceLanguagesOwnName) {
    LookupWindow* window = ShowInLookupWindow(EnglishSpanish(), CDynString(), false, false);
    ASSERT_NE(window, nullptr);
    // The search box has the language's name in itself, while the title has both names in the
    // interface language, Spanish.
    EXPECT_EQ(SearchText(*window), "English");
    EXPECT_EQ(window->GetText().Bytes(), "Diccionario Inglés / Español");
    EXPECT_EQ(window->GetWindowKind(), kLookupWindowKind);
    EXPECT_TRUE(driver_.Boxes().empty());
    EXPECT_EQ(CountLookupWindows(), 1u);
}

TEST_F(LookupWindowTest, TypingAWordTheEntriesFollowOnceTheKeysPause) {
    LookupWindow* window = ShowInLookupWindow(EnglishSpanish(), CDynString(), false, false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(driver_.TypeText(kSearchBox, "cat"));
    // The driver's clock stands in for real time, so the pause after the last key is made by
    // moving it 10 ms past the settling time.
    driver_.AdvanceClock(WordListPanel::kSettleMilliseconds + 10);
    EXPECT_EQ(Selected(*window), "3:cat>gato");
    EXPECT_EQ(Str(window->Content().GetLookupWord()), "cat");
}

TEST_F(LookupWindowTest, AnUnknownWordIsReportedWhenAskedAndTheNearestHeadwordShows) {
    // "cas" stands just before "cat" among the headwords.
    LookupWindow* window = ShowInLookupWindow(EnglishSpanish(), CDynString("cas"), true, false);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes(),
              "No se encontró la palabra 'cas' en el diccionario.");
    EXPECT_EQ(SearchText(*window), "cat");
    EXPECT_EQ(Selected(*window), "3:cat>gato");

    // "doq" is no headword either, but with false the failure shows in the return value alone and
    // the count stays at the one box from before.
    EXPECT_FALSE(window->LookUpWord(CDynString("doq"), false));
    EXPECT_EQ(driver_.Boxes().size(), 1u) << "no box unless asked";
}

TEST_F(LookupWindowTest, SwappingLanguagesLooksTheTranslationUpInTheOtherDirection) {
    LookupWindow* window = ShowInLookupWindow(EnglishSpanish(), CDynString("cat"), false, false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(driver_.IsEnabled(kReverse));
    // The selected entry is cat>gato, so the reversed window looks up "gato" and finds cat as its
    // translation.
    ASSERT_TRUE(driver_.Click(kReverse));
    EXPECT_EQ(window->GetText().Bytes(), "Diccionario Español / Inglés");
    EXPECT_EQ(SearchText(*window), "gato");
    EXPECT_EQ(Selected(*window), "3:gato>cat");

    // A translation of two words cannot be turned round.
    windows_.clear();
    LookupWindow* other = ShowInLookupWindow(EnglishSpanish(), CDynString("black"), false, false);
    ASSERT_NE(other, nullptr);
    SelectTarget(*other, "gato negro");
    EXPECT_EQ(other->Content().GetButton(LookupContent::kReverseButton).GetButtonState(),
              kButtonDisabled);
}

TEST_F(LookupWindowTest, TheReverseDirectionTakesItsStoredOptions) {
    // One stored entry for Spanish (10) to English (9), with the fake engine's name, version and
    // API level. It is read in before the window opens, so that it is there when the direction
    // changes.
    for (const char* line : {"LP_CNT:1", "ENG_NAME:Lumivox", "ENG_VER:3.1", "API:2", "SRC_LANG:10",
                             "DEST_LANG:9", "OPT_NAME:Address", "OPT_VAL:Familiar"})
        settings_.ParseLine(line);
    LookupWindow* window = ShowInLookupWindow(EnglishSpanish(), CDynString("cat"), false, false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(driver_.Click(kReverse));
    const auto address = [&] {
        // The session is fetched anew at each call, since the window may have another one after a
        // reversal.
        const std::int32_t session = window->Content().GetLanguagePair().GetSession();
        return Str(WideToDynString(engine_.GetOptionValueName(session, 0)));
    };
    EXPECT_EQ(address(), "Familiar");
    // Back to source 9 and target 10, which the stored entry does not cover, so "Familiar" must
    // not carry over from the reverse direction.
    ASSERT_TRUE(driver_.Click(kReverse));
    EXPECT_EQ(address(), "Formal") << "English-Spanish has no stored entry";
}

TEST_F(LookupWindowTest, ActivatingAOneWordTranslationOpensTheReverseWindowOnIt) {
    LookupWindow* window = ShowInLookupWindow(EnglishSpanish(), CDynString("cat"), false, false);
    ASSERT_NE(window, nullptr);
    SelectTarget(*window, "gato");
    // Calls the handler directly in place of a double click on the line.
    window->Content().OnEntryActivated();
    ASSERT_EQ(CountLookupWindows(), 2u);
    // The cast relies on the reverse window having just been adopted, which puts it at the back.
    auto* reverse = static_cast<LookupWindow*>(windows_.back().get());
    EXPECT_EQ(SearchText(*reverse), "gato");
    EXPECT_EQ(Selected(*reverse), "3:gato>cat");
    // The session's source language shows that the window really has the other direction, and not
    // just another word.
    EXPECT_EQ(engine_.SessionSourceLang(reverse->GetLanguagePair().GetSession()), kSpanish);

    // Activated again, the open Spanish window is reused.
    SelectTarget(*window, "gato");
    window->Content().OnEntryActivated();
    EXPECT_EQ(CountLookupWindows(), 2u);

    // Counted beforehand, so that the check sees only the beep of the activation below. A
    // translation of two words gives one beep, no window and no box.
    const std::uint32_t beeps = driver_.BeepCount();
    window->LookUpWord(CDynString("black"), false);
    SelectTarget(*window, "gato negro");
    window->Content().OnEntryActivated();
    EXPECT_EQ(driver_.BeepCount(), beeps + 1);
    EXPECT_EQ(CountLookupWindows(), 2u);
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(LookupWindowTest, WindowsAreCappedAtTwiceThePairs) {
    // Creating, unlike showing, makes a new window each time even for the same word. Twice two
    // pairs is four, so the fifth call returns null and reports it.
    for (int opened = 0; opened < 4; ++opened)
        ASSERT_NE(CreateLookupWindow(EnglishSpanish(), kLookupMode, CDynString("cat"), false),
                  nullptr);
    EXPECT_EQ(CreateLookupWindow(EnglishSpanish(), kLookupMode, CDynString("cat"), false), nullptr);
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes(), "No es posible abrir más ventanas del diccionario.");
    EXPECT_EQ(CountLookupWindows(), 4u);
}

TEST_F(LookupWindowTest, ReuseSkipsAnEditingWindowForLookingUpButNotForAdding) {
    LookupWindow* editing = ShowInLookupWindow(EnglishSpanish(), CDynString("cat"), false, false);
    ASSERT_NE(editing, nullptr);
    ASSERT_TRUE(driver_.Click(Child(ResType::kFixedBitmap, LookupContent::kEditButton)));
    ASSERT_TRUE(editing->IsEditMode());

    // Reuse is allowed here, but the only open window is being edited, so a second one is made.
    // The next call, for "cat", finds that second window free and returns it.
    LookupWindow* viewer = ShowInLookupWindow(EnglishSpanish(), CDynString("dog"), false, true);
    EXPECT_NE(viewer, editing);
    EXPECT_EQ(CountLookupWindows(), 2u);
    EXPECT_EQ(ShowInLookupWindow(EnglishSpanish(), CDynString("cat"), false, true), viewer);

    // For editing, the window already in edit mode is the one chosen, and the count stays at two.
    EXPECT_EQ(ShowInEditWindow(EnglishSpanish(), CDynString("dog"), false, true), editing);
    EXPECT_EQ(CountLookupWindows(), 2u);
    EXPECT_FALSE(editing->Content().GetEditor().IsNewEntry())
        << "a window already editing does not start a new word";
}

TEST_F(LookupWindowTest, PastingIntoTheSearchBoxLooksUpTheTrimmedWord) {
    // The window starts on "dog", so finding "cat" afterwards can only come from the paste. The
    // blanks around the clipboard text must be gone, or the lookup would miss the headword.
    LookupWindow* window = ShowInLookupWindow(EnglishSpanish(), CDynString("dog"), false, false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(driver_.Activate(kLookupWindowId));
    window->Content().GetWordList().GetSearchBox().GrabFocus();
    driver_.SetClipboardText(" cat ");
    EXPECT_TRUE(window->Command(kLookupPasteCommand));
    EXPECT_EQ(SearchText(*window), "cat");
    EXPECT_EQ(Selected(*window), "3:cat>gato");
}

TEST_F(LookupWindowTest, TheSearchBoxCutsCopiesAndDeletesOnlyItsSelection) {
    LookupWindow* window = ShowInLookupWindow(EnglishSpanish(), CDynString("black"), false, false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(driver_.Activate(kLookupWindowId));
    svl::ComboBox& box = window->Content().GetWordList().GetSearchBox();
    box.GrabFocus();
    // The selection runs from the first position up to, but not including, the second: {0, 2} of
    // "black" is "bl", and {1, 3} is "la". Cutting the latter leaves "bck".
    svl::SetFieldSelection(box, {0, 2});
    EXPECT_TRUE(window->Command(kLookupCopyCommand));
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "bl");
    EXPECT_EQ(SearchText(*window), "black");

    svl::SetFieldSelection(box, {1, 3});
    EXPECT_TRUE(window->Command(kLookupCutCommand));
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "la");
    EXPECT_EQ(SearchText(*window), "bck");

    // Without a selection Delete takes the character after the caret.
    svl::SetFieldSelection(box, {0, 0});
    // Deletes the "b" at the caret. The clipboard still holds "la" from the cut, which shows that
    // deleting does not copy.
    EXPECT_TRUE(window->Command(1305));
    EXPECT_EQ(SearchText(*window), "ck");
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "la");
}

TEST_F(LookupWindowTest, TheWindowsSizeIsStoredAndTheNextWindowTakesIt) {
    LookupWindow* window = ShowInLookupWindow(EnglishSpanish(), CDynString("cat"), false, false);
    ASSERT_NE(window, nullptr);
    window->SetOutputSizePixel({640, 460});
    // Calls the resize handler directly, so the size is stored whether or not setting it already
    // led to that call.
    window->Resize();
    EXPECT_EQ(settings_.GetWindowSize(ConfigFile::kDictionaryWindow).width, 640);
    LookupWindow* next = ShowInLookupWindow(EnglishSpanish(), CDynString("cat"), false, false);
    ASSERT_NE(next, nullptr);
    // The second window is given no size by the test, so 640 by 460 has to come from what the
    // first one stored.
    EXPECT_EQ(next->GetOutputSizePixel().width, 640);
    EXPECT_EQ(next->GetOutputSizePixel().height, 460);
}

} // namespace
