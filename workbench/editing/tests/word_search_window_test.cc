/*
 * Exercises the word search window from end to end: a table-driven engine supplies headwords,
 * readings and inflected forms, and simulated clicks, keys and clock steps drive the real windows
 * built on it. The fixture gives both window kinds a frame and an adopting callback, so a window
 * opened by a test or by another window ends up in the fixture's list. Each window works through
 * an engine session whose direction can be flipped, and the expectations compare rows, titles,
 * search text and pixels with the tables. The wording expected on screen is Spanish, because the
 * resources and the engine's default interface language are.
 */
#include "workbench/editing/word_search_window.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/help.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/editing/lookup_window.h"
#include "workbench/editing/tests/headword_engine.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr std::int32_t kEnglish = 9;
constexpr std::int32_t kSpanish = 10;
// The word class codes double as positions in the list from GetPofSNames, where 1 is "Sustantivo"
// and 3 is "Verbo", and as keys of each side's form tables. Changing one means changing all three.
constexpr std::uint8_t kNoun = 1;
constexpr std::uint8_t kVerb = 3;

// Nests a control's id in the word search window's id, so that the driver looks for the control
// inside that window and not in another one that uses the same number.
ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kWordSearchWindowId);
}

const ResId kReverse = Child(ResType::kFixedBitmap, WordSearchContent::kReverseButton);
const ResId kFormsList = Child(ResType::kListBox, WordSearchContent::kFormsList);

// Copies by the stored length, giving the expectations a plain string that compares and prints
// well.
std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// A form of the inflection definitions: its name and its inflections'
// names; the words they make are kept by root.
struct FakeForm {
    std::string name;
    // An inflection's position here is also its position in the matching row of texts_, so an
    // entry inserted in one has to be inserted in the other.
    std::vector<std::string> inflections;
};

// An English-Spanish engine with both directions whose inflection
// definitions and word forms come from tables: applying inflection k of
// form f marks the word's choice with f * 100 + k, and the forms method
// reads the mark and the root back from the target side, where a
// generator inflects a word.
class InflectingEngine : public HeadwordEngine {
public:
    // The base starts with no headwords because Use fills them in per session. "English" is listed
    // as a headword so that a new window, which opens on the language's own name, finds something
    // there.
    InflectingEngine() : HeadwordEngine({}) {
        Direction(false).words = {"English", "black", "house", "run"};
        Direction(true).words = {"Español", "casa", "correr"};
        const CTransChoiceRef run = FakeReading({{"run", kVerb, "correr"}});
        // The five spellings share one reading, so looking up "ran" or "runnest" leads to the root
        // "run" just as "run" itself does.
        for (const char* form : {"run", "ran", "runs", "running", "runnest"})
            Direction(false).readings[form] = {run};
        const CTransChoiceRef house = FakeReading({{"house", kNoun, "casa"}});
        Direction(false).readings["house"] = {house};
        // The translation has two words on purpose: it is the case in which the window must refuse
        // to switch languages. Class 2 has no form table either, so this word has no inflections
        // to count.
        Direction(false).readings["black"] = {FakeReading({{"black", 2, "gato negro"}})};
        const CTransChoiceRef casa = FakeReading({{"casa", kNoun, "house"}});
        Direction(true).readings["casa"] = {casa};
        Direction(true).readings["casas"] = {casa};
        Direction(true).readings["correr"] = {FakeReading({{"correr", kVerb, "run"}})};

        // The second form makes nothing; the third names its first
        // inflection with nothing.
        Direction(false).forms[kVerb] = {{"Verb forms",
                                          {"Base form", "Archaic", "Third person", "Past",
                                           "Past participle", "Present participle"}},
                                         {"Lost forms", {"Dual", "Trial"}},
                                         {"Poetic", {"", "Second person"}}};
        Direction(false).forms[kNoun] = {{"Number", {"Singular", "Plural"}}};
        // The hex escapes are single-byte character codes. An escape swallows every hex digit that
        // follows it, which works here because the next letter, "m", is not one; a following "a"
        // to "f" would need the literal split.
        Direction(true).forms[kNoun] = {{"N\xFAmero", {"Singular", "Plural"}}};
        Direction(true).forms[kVerb] = {{"Presente", {"Primera", "Segunda"}}};
        // Indexed by form, then inflection, in step with the verb table above. An empty string
        // stands for an inflection that makes nothing: "Archaic" is empty, and both entries of
        // "Lost forms" are, which makes that whole form empty.
        texts_["run"] = {
            {"run", "", "runs", "ran", "run", "running"}, {"", ""}, {"runnest", "runnest"}};
        texts_["house"] = {{"house", "houses"}};
        texts_["casa"] = {{"casa", "casas"}};
        texts_["correr"] = {{"corro", "corres"}};
    }

    std::int32_t NewSession() override { return Open(false); }
    // The copy starts in the direction of the session it came from and can then be turned without
    // affecting it, since each number has its own entry in reversed_.
    std::int32_t Duplicate(std::int32_t session) override { return Open(reversed_[session]); }
    // Answers 0 for English to Spanish, 1 for the way back and -1 for any other pair. SetDirection
    // takes the same numbers.
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        if (source == kEnglish && target == kSpanish)
            return 0;
        return source == kSpanish && target == kEnglish ? 1 : -1;
    }
    void SetDirection(std::int32_t session, std::int32_t direction) override {
        // Only 1 reverses the session; any other value, -1 included, leaves it going from English
        // to Spanish.
        reversed_[session] = direction == 1;
    }
    std::int32_t SessionSourceLang(std::int32_t session) override {
        return reversed_[session] ? kSpanish : kEnglish;
    }
    std::int32_t SessionTargetLang(std::int32_t session) override {
        return reversed_[session] ? kEnglish : kSpanish;
    }
    std::int32_t GetInterfaceLang(std::int32_t) override { return interface_language; }
    CWideString LangName(std::int32_t language, std::int32_t interface) override {
        // A language named in itself gives the headword a new window opens on: English in English
        // is "English". In the Spanish interface it is "Inglés", the form the window titles
        // expect. Spanish is "Español" either way.
        if (language == interface)
            return CWideString(language == kEnglish ? "English" : "Espa\xF1ol");
        return CWideString(language == kEnglish ? "Ingl\xE9s" : "Espa\xF1ol");
    }
    CWideString NextWord(std::int32_t session, const CWideString& word) override {
        // The base class searches a single list, so the session's own side has to be loaded before
        // each call. Without this, a session would search whatever side the previous caller had
        // loaded.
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
    CDynStringArray GetPofSNames(std::int32_t) override {
        CDynStringArray names;
        // The empty first entry keeps the names aligned with the class codes, which start at 1.
        for (const char* name : {"", "Sustantivo", "Adjetivo", "Verbo"})
            names.Add(CDynString(name));
        return names;
    }

    std::int32_t CountForms(std::int32_t session, char letter) override {
        // A word class without a table counts zero forms, as "black" does.
        return static_cast<std::int32_t>(Forms(session, letter).size());
    }
    CWideString FormName(std::int32_t session, char letter, std::int32_t form) override {
        const std::vector<FakeForm>& forms = Forms(session, letter);
        // An index past the last form gives an empty name instead of reading outside the table.
        // CountInflections likewise gives 0 there.
        return CWideString(form < static_cast<std::int32_t>(forms.size()) ? forms[form].name.c_str()
                                                                          : "");
    }
    std::int32_t CountInflections(std::int32_t session, char letter, std::int32_t form) override {
        const std::vector<FakeForm>& forms = Forms(session, letter);
        return form < static_cast<std::int32_t>(forms.size())
                   ? static_cast<std::int32_t>(forms[form].inflections.size())
                   : 0;
    }
    CWideString InflectionName(std::int32_t session, char letter, std::int32_t form,
                               std::int32_t inflection) override {
        // Reads the tables directly, so both indexes must lie below the counts given by CountForms
        // and CountInflections for the same session and letter.
        return CWideString(Forms(session, letter)[form].inflections[inflection].c_str());
    }
    void ForEachAttribute(std::int32_t, const CNodeRef& node, std::intptr_t, std::intptr_t form,
                          std::intptr_t inflection) override {
        // Packs both indexes into one number for AnalyzeWordForms to unpack. The second inflection
        // of the third form is 2 * 100 + 1 = 201. A form must have fewer than 100 inflections, or
        // the number would run into the next form's range.
        node.SetSynthAttr(CAccessPath(), 0,
                          CAttrValue(static_cast<std::int32_t>(form * 100 + inflection)));
    }
    // Undoes the packing of ForEachAttribute and looks the word up by root. For the root "run",
    // 201 gives form 2 and inflection 1, which is "runnest", while 3 gives form 0 and inflection
    // 3, which is "ran". An unknown root or an index outside the table gives an empty word, the
    // same answer as for an inflection that makes nothing.
    CWideString AnalyzeWordForms(std::int32_t, const CTransChoiceRef& reading) override {
        const CAccessPath target = CAccessPath::OnSide(1);
        const std::string root = Str(reading.GetEntry(target).GetRoot());
        const std::int32_t code = reading.GetSynthAttr(target, 0).AsNumber();
        const auto found = texts_.find(root);
        if (found == texts_.end())
            return CWideString();
        const auto& forms = found->second;
        const std::size_t form = static_cast<std::size_t>(code / 100);
        const std::size_t inflection = static_cast<std::size_t>(code % 100);
        if (form >= forms.size() || inflection >= forms[form].size())
            return CWideString();
        return CWideString(forms[form][inflection].c_str());
    }

    // Public so that a test can change the interface language while a window is open;
    // GetInterfaceLang reads it afresh on each call.
    std::int32_t interface_language = kSpanish;

private:
    // What one direction knows: its headwords, the readings found for each spelling, and the form
    // definitions by word class.
    struct Side {
        std::vector<std::string> words;
        std::map<std::string, std::vector<CTransChoiceRef>> readings;
        std::map<std::uint8_t, std::vector<FakeForm>> forms;
    };

    std::int32_t Open(bool reversed) {
        // Session numbers start at 1 and are not reused within one engine, so windows opened one
        // after another in a test never share a direction.
        reversed_[next_] = reversed;
        return next_++;
    }
    // An overload private to the tables, apart from the two-argument Direction of the engine's
    // interface. The key is true for the Spanish to English side.
    Side& Direction(bool reversed) { return sides_[reversed]; }
    const std::vector<FakeForm>& Forms(std::int32_t session, char letter) {
        // Static because the method returns a reference, which has to stay valid after the call
        // when the class has no table.
        static const std::vector<FakeForm> none;
        Side& side = sides_[reversed_[session]];
        // The letter is a char, which may be signed, while the tables are keyed by unsigned bytes;
        // the cast keeps codes above 127 from turning negative.
        const auto found = side.forms.find(static_cast<std::uint8_t>(letter));
        return found == side.forms.end() ? none : found->second;
    }
    // The headwords and readings of the session's direction.
    void Use(std::int32_t session) {
        words = Direction(reversed_[session]).words;
        // Sorted by byte value, so "English" comes before "black", and "run" is last. The test of
        // an unknown word relies on that order.
        std::sort(words.begin(), words.end());
        analysis = Direction(reversed_[session]).readings;
    }

    std::map<std::int32_t, bool> reversed_;
    std::int32_t next_ = 1;
    std::map<bool, Side> sides_;
    // Keyed by root alone and shared by both directions, so an English and a Spanish root must not
    // be spelled alike.
    std::map<std::string, std::vector<std::vector<std::string>>> texts_;
};

// Word search windows in a frame over the inflecting engine, with the
// workbench's resources; the frame owns the windows it is given, and the
// lookup windows open there too.
class WordSearchWindowTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // without its strings and bitmaps. Spanish is loaded to match the engine's default
        // interface language.
        ASSERT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, ResId{ResType::kWorkWindow, 1});
        frame_->SetOutputSizePixel({1000, 800});
        frame_->Show();
        application_.SetConfigFile(&settings_);
        // Both kinds of window are handed over through this callback, so windows_ holds them in
        // the order they were opened, the newest at the back.
        auto adopt = [this](std::unique_ptr<MdiChildBase> window) {
            windows_.push_back(std::move(window));
        };
        SetWordSearchWindowPlace({frame_.get(), adopt, {}});
        LookupWindowPlace lookup;
        lookup.frame = frame_.get();
        lookup.adopt = adopt;
        lookup.count_pairs = [] { return 2; };
        SetLookupWindowPlace(lookup);
    }
    void TearDown() override {
        // The windows go first, while the frame, the settings and the engine they use are still
        // there. The places and the settings pointer are then reset because they refer to this
        // fixture, which is about to be destroyed.
        windows_.clear();
        SetWordSearchWindowPlace({});
        SetLookupWindowPlace({});
        application_.SetConfigFile(nullptr);
    }

    LanguagePairRef EnglishSpanish() { return LanguagePairRef(&engine_, engine_.NewSession()); }

    // A window of the English-Spanish pair showing the word.
    WordSearchWindow& WindowOn(const std::string& word) {
        WordSearchWindow* window = ShowWordSearchWindow(EnglishSpanish(), CDynString(word.c_str()));
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Flattens the view's rows to text such as "Past=ran bold", where the suffix marks a row
    // flagged as showing the searched word. One comparison then covers names, words, order and
    // highlighting.
    static std::vector<std::string> Rows(WordSearchWindow& window) {
        std::vector<std::string> rows;
        for (const InflectionRow& row : window.Content().GetView().GetRows())
            rows.push_back(Str(row.name) + "=" + Str(row.text) + (row.searched ? " bold" : ""));
        return rows;
    }
    static std::string Current(WordSearchWindow& window) {
        return Str(window.Content().GetView().GetSelectedForm());
    }
    static std::int32_t ReverseState(WordSearchWindow& window) {
        return window.Content().GetButton(WordSearchContent::kReverseButton).GetButtonState();
    }
    static std::string SearchText(WordSearchWindow& window) {
        return window.Content().GetWordList().GetSearchBox().GetText().Bytes();
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    svl::testing::DrawingDriver drawing_;
    ConfigFile settings_;
    // Declared before the windows so that it is destroyed after them: the language pairs given to
    // the windows hold a pointer to it. The frame precedes windows_ for the same reason.
    InflectingEngine engine_;
    std::unique_ptr<svl::WorkWindow> frame_;
    std::vector<std::unique_ptr<MdiChildBase>> windows_;
};

TEST_F(WordSearchWindowTest, ANewWindowOpensOnTheSourceLanguagesNameUnderItsTitle) {
    WordSearchWindow* window = OpenWordSearchWindow(EnglishSpanish());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SearchText(*window), "English");
    EXPECT_EQ(window->GetText().Bytes(), "Ingl\xE9s / Espa\xF1ol Inflexiones");
    EXPECT_EQ(window->GetWindowKind(), kWordSearchWindowKind);
    EXPECT_EQ(window->GetKindName().Bytes(), "Inflexiones");
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(WordSearchWindowTest, FormsThatMakeNothingAreNotListedAndTheOthersKeepTheirIndexes) {
    WordSearchWindow& window = WindowOn("run");
    EXPECT_EQ(driver_.GetEntries(kFormsList), (std::vector<svl::String>{"Verb forms", "Poetic"}));
    // The map turns list positions into the engine's form indexes. "Lost forms", index 1, is left
    // out, so position 1 in the list stands for form 2.
    EXPECT_EQ(window.Content().GetFormMap(), (std::vector<std::int32_t>{0, 2}));

    ASSERT_TRUE(driver_.SelectEntry(kFormsList, 1));
    EXPECT_EQ(window.Content().GetView().GetForm(), 2);
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"Second person=runnest"}))
        << "an inflection without a name is not drawn";
}

TEST_F(WordSearchWindowTest, ASearchedFormOpensOnTheFormAndRowThatMakeIt) {
    struct Case {
        const char* searched;
        int list_position;
        std::int32_t form;
        std::uint8_t row;
    };
    // "ran" is the fourth inflection, the third row: "Archaic" makes
    // nothing and has no row. A word no inflection makes opens on the
    // first row of the first form.
    for (const Case& c : {Case{"ran", 0, 0, 2}, Case{"runnest", 1, 2, 0}, Case{"run", 0, 0, 0}}) {
        // Showing a word reuses an open window of the pair, so the previous one is closed to make
        // each case start from a newly opened window.
        windows_.clear();
        WordSearchWindow& window = WindowOn(c.searched);
        EXPECT_EQ(driver_.GetSelectedEntry(kFormsList), c.list_position) << c.searched;
        EXPECT_EQ(window.Content().GetView().GetForm(), c.form) << c.searched;
        EXPECT_EQ(window.Content().GetView().GetCurrentItem(), c.row) << c.searched;
        EXPECT_EQ(Current(window), c.searched);
    }
    windows_.clear();
    WordSearchWindow& window = WindowOn("ran");
    EXPECT_EQ(Str(ReadingRoot(window.Content().GetReading(), 0)), "run");
    EXPECT_EQ(Rows(window),
              (std::vector<std::string>{"Base form=run", "Third person=runs", "Past=ran bold",
                                        "Past participle=run", "Present participle=running"}));
}

TEST_F(WordSearchWindowTest, TypingAFormShowsItsWordOnceTheKeysPauseAndReturnKeepsIt) {
    WordSearchWindow& window = WindowOn("house");
    const ResId search_box = Child(ResType::kComboBox, kWordSearchWordListIds.search_box);
    // Emptied first so that the keys typed next make up the whole text and are not mixed with
    // "house".
    window.Content().GetWordList().GetSearchBox().SetText("");
    ASSERT_TRUE(driver_.TypeText(search_box, "ran"));
    // Goes just past the pause the word list waits for after the last key; the lookup is expected
    // only then. The reading has the root "run", yet the current row is the typed "ran".
    driver_.AdvanceClock(WordListPanel::kSettleMilliseconds + 10);
    EXPECT_EQ(Str(ReadingRoot(window.Content().GetReading(), 0)), "run");
    EXPECT_EQ(Current(window), "ran");

    EXPECT_TRUE(window.Command(kWordSearchReturnCommand));
    // The history keeps the word typed, beside the roots shown since.
    HistoryComboBox& history = window.Content().GetWordList().GetSearchBox();
    EXPECT_NE(history.GetEntryPos("ran"), svl::kListBoxEntryNotFound);
    EXPECT_EQ(Current(window), "ran");
}

TEST_F(WordSearchWindowTest, EveryRowShowingTheSearchedWordIsBold) {
    WordSearchWindow& window = WindowOn("run");
    EXPECT_EQ(Rows(window),
              (std::vector<std::string>{"Base form=run bold", "Third person=runs", "Past=ran",
                                        "Past participle=run bold", "Present participle=running"}));
    // Drawn in the bold font: "run" is wider than "ran" beside it.
    const InflectionCellList& cells = window.Content().GetView().GetCells();
    ASSERT_EQ(cells.GetCount(), 5u);
    // Cells 0 and 3 both show "run" in bold and must be equally wide; cell 2 shows "ran" in the
    // normal font.
    EXPECT_EQ(cells.GetAt(0).rectangle.size.width, cells.GetAt(3).rectangle.size.width);
    EXPECT_GT(cells.GetAt(0).rectangle.size.width, cells.GetAt(2).rectangle.size.width);
}

TEST_F(WordSearchWindowTest, AFormThatMakesNothingDrawsOnlyTheHeaderAndTheBand) {
    WordSearchWindow& window = WindowOn("run");
    InflectionView& view = window.Content().GetView();
    // SetForm takes the engine's form index, not a list position. That is how the test reaches
    // "Lost forms", which the list does not offer.
    view.SetForm(1);
    EXPECT_EQ(view.GetCells().GetCount(), 0u);
    EXPECT_EQ(Str(view.GetSelectedForm()), "");
    // Below the band nothing is drawn: the lowest pixel that is not the
    // background's is red.
    const svl::Size size = view.GetOutputSizePixel();
    const std::uint32_t background = svl::Color(svl::kCol3DFace).GetRgbValue();
    // Starting from the background colour lets the loop run until it meets another colour,
    // scanning up the middle column from the bottom edge. If the view were blank, the value would
    // stay the background's and the comparison with red would fail.
    std::uint32_t lowest = background;
    for (std::int32_t y = size.height - 1; y >= 0 && lowest == background; --y)
        lowest = view.GetPixel({size.width / 2, y}).GetRgbValue();
    EXPECT_EQ(lowest, svl::Color(svl::kColRed).GetRgbValue());
}

TEST_F(WordSearchWindowTest, CopyPutsTheCurrentRowsWordOnTheClipboardAndNothingWithoutRows) {
    WordSearchWindow& window = WindowOn("ran");
    window.Content().GetView().GrabFocus();
    EXPECT_TRUE(window.Command(kWordSearchCopyCommand));
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "ran");

    // Moves to the form without rows while "ran" is still on the clipboard, so the second copy has
    // to replace that text and not merely leave it alone.
    window.Content().GetView().SetForm(1);
    EXPECT_TRUE(window.Command(kWordSearchCopyCommand));
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "");
}

TEST_F(WordSearchWindowTest, AnUnknownWordIsNamedAndTheNearestHeadwordShows) {
    WordSearchWindow& window = WindowOn("zorblax");
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes(), "La palabra 'zorblax' no fue encontrada");
    EXPECT_EQ(SearchText(window), "run") << "nothing follows zorblax: the last headword";
    EXPECT_EQ(Current(window), "run");
}

TEST_F(WordSearchWindowTest, OpeningTwiceGivesTwoWindowsAndShowingUsesTheFirst) {
    WordSearchWindow* first = OpenWordSearchWindow(EnglishSpanish());
    WordSearchWindow* second = OpenWordSearchWindow(EnglishSpanish());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(CountWordSearchWindows(), 2u);
    // Opening makes a new window each time, whereas showing looks for one that is already open and
    // takes the earliest, so the count stays at two.
    EXPECT_EQ(ShowWordSearchWindow(EnglishSpanish(), CDynString("house")), first);
    EXPECT_EQ(Current(*first), "house");
    EXPECT_EQ(CountWordSearchWindows(), 2u);
}

TEST_F(WordSearchWindowTest, SwitchingLanguagesShowsTheTranslationsForms) {
    WordSearchWindow& window = WindowOn("house");
    ASSERT_EQ(ReverseState(window), kButtonNormal);
    ASSERT_TRUE(driver_.Click(kReverse));
    EXPECT_EQ(window.GetText().Bytes(), "Espa\xF1ol / Ingl\xE9s Inflexiones");
    // "casa" is the translation in the reading of "house", and the switch makes it the searched
    // word. The window's session turns round with it, which the next check reads from the engine.
    EXPECT_EQ(SearchText(window), "casa");
    EXPECT_EQ(engine_.SessionSourceLang(window.GetLanguagePair().GetSession()), kSpanish);
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"Singular=casa bold", "Plural=casas"}));

    // Searching the plural moves the highlight but keeps the root "casa", whose translation is
    // "house"; switching back therefore lands on "house".
    window.LookUpWord(CDynString("casas"), true);
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"Singular=casa", "Plural=casas bold"}));
    ASSERT_TRUE(driver_.Click(kReverse));
    EXPECT_EQ(engine_.SessionSourceLang(window.GetLanguagePair().GetSession()), kEnglish);
    EXPECT_EQ(Current(window), "house");

    // A translation of two words cannot be switched to.
    window.LookUpWord(CDynString("black"), true);
    EXPECT_EQ(ReverseState(window), kButtonDisabled);
    // Counted beforehand so that only the beep from the refused switch is measured. Calling
    // SwitchLanguages directly gets past the disabled button and shows that the method itself
    // refuses and leaves the direction alone.
    const std::uint32_t beeps = driver_.BeepCount();
    window.Content().SwitchLanguages();
    EXPECT_EQ(driver_.BeepCount(), beeps + 1);
    EXPECT_EQ(engine_.SessionSourceLang(window.GetLanguagePair().GetSession()), kEnglish);
}

TEST_F(WordSearchWindowTest, HelpOpensTheGrammarOfTheSourceInEnglishElseTheMainHelp) {
    TempDirectory work;
    work.Write("help/span/index.html", "<html></html>");
    work.Write("help/lvwin/index.html", "<html></html>");
    svl::Help::SetDocumentationDirectory(work / "help");
    std::vector<std::string> shown;
    // The comma expression records the page and then returns true, since push_back returns
    // nothing. No real browser is started.
    svl::Help::SetLauncher([&](const std::string& page) { return shown.push_back(page), true; });

    WordSearchWindow& window = WindowOn("house");
    ASSERT_TRUE(driver_.Click(kReverse));
    // The source language is Spanish after the switch, and only the interface language changes
    // between the two commands: English gives the Spanish grammar, Spanish the main help.
    engine_.interface_language = kEnglish;
    EXPECT_TRUE(window.Command(kWordSearchHelpCommand));
    engine_.interface_language = kSpanish;
    EXPECT_TRUE(window.Command(kWordSearchHelpCommand));

    // The launcher and the directory are static settings that outlast the test, while the launcher
    // refers to the local vector and the directory to a temporary folder. Both are reset before
    // those go away.
    svl::Help::SetLauncher({});
    svl::Help::SetDocumentationDirectory("");
    EXPECT_EQ(shown, (std::vector<std::string>{work / "help/span/index.html",
                                               work / "help/lvwin/index.html"}));
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(WordSearchWindowTest, TheLookupWindowsInflectButtonShowsTheReadingsInflections) {
    LookupWindow* lookup = ShowInLookupWindow(EnglishSpanish(), CDynString("ran"), false, false);
    ASSERT_NE(lookup, nullptr);
    ASSERT_TRUE(driver_.Click(
        ResId{ResType::kFixedBitmap, LookupContent::kInflectButton}.In(kLookupWindowId)));
    ASSERT_EQ(CountWordSearchWindows(), 1u);
    // The lookup window was adopted first and the word search window after it, so the last element
    // is the latter. The cast relies on that order.
    auto* window = static_cast<WordSearchWindow*>(windows_.back().get());
    EXPECT_EQ(Str(ReadingRoot(window->Content().GetReading(), 0)), "run");
    EXPECT_EQ(window->Content().GetReading().candidate, 1u);
    // The button passes on the root of the reading, so the search box has "run" although "ran" was
    // looked up.
    EXPECT_EQ(SearchText(*window), "run");

    // Pressed again, the open window of the pair shows it.
    ASSERT_TRUE(driver_.Activate(kLookupWindowId));
    driver_.Click(ResId{ResType::kFixedBitmap, LookupContent::kInflectButton}.In(kLookupWindowId));
    EXPECT_EQ(CountWordSearchWindows(), 1u);
}

TEST_F(WordSearchWindowTest, TheWindowsSizeIsStoredAndTheNextWindowTakesIt) {
    WordSearchWindow& window = WindowOn("run");
    window.SetOutputSizePixel({640, 460});
    // The stored size is checked after this call. The second window is opened without being given
    // a size, so its 640 by 460 has to come from the settings.
    window.Resize();
    EXPECT_EQ(settings_.GetWindowSize(ConfigFile::kInflectionWindow).width, 640);
    WordSearchWindow* next = OpenWordSearchWindow(EnglishSpanish());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetOutputSizePixel().width, 640);
    EXPECT_EQ(next->GetOutputSizePixel().height, 460);
}

} // namespace
