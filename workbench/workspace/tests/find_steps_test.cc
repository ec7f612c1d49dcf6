// The find dialog's step logic over a window of one line of text, without
// the dialog: where searches stop, what they ask and what they say.

#include "workbench/workspace/find_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/find_span.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/workspace/find_messages.h"

namespace {

constexpr std::int32_t kQuestionBits = 0x1040;

// A document window whose text is one line (sentence 0), searched exactly
// as typed; it names itself as the source pane of a project. A
// replacement moves the positions of the saved range that lie behind the
// replaced text's start.
class LineWindow : public MdiChildBase {
public:
    explicit LineWindow(std::string text)
        : MdiChildBase(nullptr, {svl::ResType::kMDIWindow, 3000}), text_(std::move(text)) {}

    // Offsets are byte positions in text_ with an exclusive end, and equal offsets make a caret.
    // Keep 0 <= from <= to <= size, since the other methods cast them to unsigned for substr and
    // replace.
    void Select(std::int32_t from, std::int32_t to) { selection_ = CTextRange({0, from}, {0, to}); }
    const std::string& Text() const { return text_; }
    const CTextRange& Selection() const { return selection_; }

    // Narrows the request to a span of the line, searches that part alone and selects the match. A
    // miss returns 0 and leaves the selection where it was, which is why the table below expects
    // the same offset twice when a press finds nothing more.
    std::int32_t FindText(const FindRequest& request, SearchAreaNames& report) override {
        Name(report);
        const CTextRange whole({0, 0}, {0, static_cast<std::int32_t>(text_.size())});
        const FindSpan span = SearchSpanOf(request, selection_, whole);
        // Taken before Select() overwrites selection_: a new search reports where it began, a
        // continued one hands back the range it was given.
        report.start_range = request.new_search ? TextRange(selection_) : request.saved;
        report.started_at_boundary = span.at_boundary;
        const std::string wanted = request.find_text.Bytes();
        const std::size_t begin = static_cast<std::size_t>(span.range.start.offset);
        const std::size_t end = static_cast<std::size_t>(span.range.end.offset);
        // Cutting the part out keeps a match that crosses the span's end from counting. Positions
        // in it are relative, so begin is added back: for a span of 5 to 17 in "gato uno gato dos
        // gato", "gato" is at 4 of the part and 5 + 4 = 9 of the line.
        const std::string part = text_.substr(begin, end - begin);
        const std::size_t at = request.IsDown() ? part.find(wanted) : part.rfind(wanted);
        report.found = at != std::string::npos;
        if (!report.found)
            return 0;
        const auto start = static_cast<std::int32_t>(begin + at);
        Select(start, start + static_cast<std::int32_t>(wanted.size()));
        report.found_range = selection_;
        return 1;
    }

    // Replaces whatever is selected without comparing it to the find text, so the caller must have
    // made sure that the selection is a match. The replacement ends up selected.
    std::int32_t ReplaceText(const FindRequest& request, SearchAreaNames& report) override {
        Name(report);
        CTextRange working =
            request.new_search ? selection_ : static_cast<CTextRange>(request.saved);
        // Read before the shift below, which could pull a later start back to 0: with 0 to 4
        // replaced by nothing, a start of 4 becomes 0.
        report.started_at_boundary = working.start.offset == 0;
        const std::int32_t start = selection_.start.offset;
        const std::string replacement = request.replace_text.Bytes();
        const std::int32_t delta =
            static_cast<std::int32_t>(replacement.size()) - (selection_.end.offset - start);
        text_.replace(static_cast<std::size_t>(start),
                      static_cast<std::size_t>(selection_.end.offset - start), replacement);
        // The comparison is strict, so a position right at the replaced text's start stays. A
        // caret saved at 7 in "gato a gato b gato" stays there when the match at 7 becomes
        // "gatos", and moves to 8 when the one at 0 does, still in front of the same word.
        for (CTextPosition* end : {&working.start, &working.end})
            if (end->offset > start)
                end->offset += delta;
        report.start_range = working;
        Select(start, start + static_cast<std::int32_t>(replacement.size()));
        report.found = true;
        return 1;
    }

    svl::String GetSelectedText() const override {
        return text_.substr(
            static_cast<std::size_t>(selection_.start.offset),
            static_cast<std::size_t>(selection_.end.offset - selection_.start.offset));
    }
    void GetSelectionRange(TextRange& range, std::int32_t& pane) const override {
        range = selection_;
        pane = 0;
    }

private:
    // Both operations call this first, so a miss that returns early still carries the names for
    // its message.
    static void Name(SearchAreaNames& report) {
        report.pane_name = svl::GetResMgr().GetString(kSourcePaneNameString);
        report.scope_name = svl::GetResMgr().GetString(kSourceScopeString);
    }

    std::string text_;
    CTextRange selection_;
};

// GoogleTest builds a new fixture for each test, but the cases of a table inside one test share
// its state and boxes. That is why those loops call MakeNew() and compare only the boxes from
// `before` on.
class FindStepsTest : public testing::Test {
protected:
    FindStepsTest() {
        std::string error;
        EXPECT_TRUE(svl::GetResMgr().Load(LV_RUN_DIR "/LVWIN.RES", "es", error)) << error;
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const svl::testing::ShownBox& box : driver_.Boxes())
            texts.push_back(box.text.Bytes());
        return texts;
    }

    int Questions() const {
        int count = 0;
        for (const svl::testing::ShownBox& box : driver_.Boxes())
            count += box.bits == kQuestionBits ? 1 : 0;
        return count;
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    FindState state_;
    FindSteps steps_{state_};
};

// Where each press of "Buscar siguiente" leaves the selection, and what
// the user was asked and told on the way.
TEST_F(FindStepsTest, FindNextStopsWhereTheSearchBeganAndSaysSo) {
    const std::string text = "gato uno gato dos gato";
    struct Case {
        const char* name;
        std::string pattern;
        std::int32_t select_from;
        std::int32_t select_to;
        bool selection_only;
        int presses;
        std::vector<std::int32_t> found_at;
        std::vector<std::string> boxes;
    };
    // From 15 the presses reach 18, then the end, where Yes carries the search on to 0, then 9;
    // the fourth comes back to where the search began and only shows the closing message. A search
    // from 0 has covered the whole line at the end, so it does not ask. The literals are split
    // after \xBF because a hex escape takes in every hex digit that follows, and the "De" of
    // "Desea" would be read as two more.
    const std::vector<Case> cases = {
        {"down from the start, nothing found",
         "perro",
         0,
         0,
         false,
         1,
         {0},
         {"El proyecto origen ha sido inspeccionado. El texto \"perro\" no fue encontrado."}},
        {"down from the start",
         "gato",
         0,
         0,
         false,
         4,
         {0, 9, 18, 18},
         {"El proyecto origen ha sido inspeccionado."}},
        {"starting mid-text",
         "gato",
         15,
         15,
         false,
         4,
         {18, 0, 9, 9},
         {"Hemos llegado al final del proyecto Origen. \xBF"
          "Desea continuar buscando desde el principio?",
          "El proyecto origen ha sido inspeccionado."}},
        {"selection only",
         "gato",
         5,
         17,
         true,
         2,
         {9, 9},
         {"La selecci\xF3n ha sido inspeccionado."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineWindow window(text);
        window.Select(c.select_from, c.select_to);
        state_.options.find_text = c.pattern;
        state_.options.selection_only = c.selection_only;
        steps_.MakeNew();
        const std::size_t before = driver_.Boxes().size();
        driver_.QueueAnswer(svl::kRetYes);
        std::vector<std::int32_t> found_at;
        for (int k = 0; k < c.presses; ++k) {
            steps_.FindNext(window);
            found_at.push_back(window.Selection().start.offset);
        }
        EXPECT_EQ(found_at, c.found_at);
        // Held in a variable because BoxTexts() returns a new vector on each call, and begin() and
        // end() must come from the same one.
        const std::vector<std::string> all = BoxTexts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  c.boxes);
        EXPECT_TRUE(steps_.IsNewSearch()) << "a closing message ends the search";
    }
}

// Matches stand at 0 and 9. Up from 7, the first press selects 0 without a box, so the queued No
// is left for the second, which has nothing before 0 and asks. No closing message follows the
// answer.
TEST_F(FindStepsTest, SearchingUpAsksToGoOnFromTheEnd) {
    LineWindow window("gato uno gato");
    window.Select(7, 7);
    state_.options.find_text = "gato";
    state_.options.down = false;
    driver_.QueueAnswer(svl::kRetNo);
    steps_.FindNext(window);
    EXPECT_EQ(window.Selection().start.offset, 0);
    steps_.FindNext(window);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Hemos llegado al principio del proyecto Origen. "
                                       "\xBF"
                                       "Desea continuar buscando desde el final?"});
    EXPECT_FALSE(steps_.IsNewSearch()) << "No keeps the search";
}

// Replace all replaces every match once, however it passes the end: a
// replacement that holds the find text is not found again.
TEST_F(FindStepsTest, ReplaceAllReplacesEachMatchOnceAndCountsThem) {
    struct Case {
        const char* name;
        std::string text;
        std::int32_t caret;
        std::string replacement;
        std::string replaced;
        std::vector<std::string> boxes;
    };
    // In the first case matches stand at 0, 7, 14 and 21 and the caret at 12: 14 and 21 are
    // replaced before the question, 0 and 7 after it. The count runs on across the question, which
    // says 2 where the closing message says 4. In the second, the caret at 7 touches a match that
    // belongs to the first stretch, so the counts are 2 and then 3. A single replacement takes the
    // singular "1 vez".
    const std::vector<Case> cases = {
        {"four, two before the caret",
         "gato a gato b gato c gato",
         12,
         "perro",
         "perro a perro b perro c perro",
         {"Hemos llegado al final del proyecto Origen. El texto ha sido reemplazado 2 veces. "
          "\xBF"
          "Desea continuar reemplazando desde el principio?",
          "El proyecto origen ha sido inspeccionado. El texto ha sido reemplazado 4 veces."}},
        {"replacement holding the pattern",
         "gato a gato b gato",
         7,
         "gatos",
         "gatos a gatos b gatos",
         {"Hemos llegado al final del proyecto Origen. El texto ha sido reemplazado 2 veces. "
          "\xBF"
          "Desea continuar reemplazando desde el principio?",
          "El proyecto origen ha sido inspeccionado. El texto ha sido reemplazado 3 veces."}},
        {"one, from the start",
         "un gato",
         0,
         "perro",
         "un perro",
         {"El proyecto origen ha sido inspeccionado. El texto ha sido reemplazado 1 vez."}},
        {"safe form",
         "50% de gato",
         0,
         "100%",
         "50% de 100%",
         {"El proyecto origen ha sido inspeccionado. El texto ha sido reemplazado 1 vez."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineWindow window(c.text);
        window.Select(c.caret, c.caret);
        state_.options.find_text = "gato";
        state_.options.replace_text = c.replacement;
        steps_.MakeNew();
        const std::size_t before = driver_.Boxes().size();
        driver_.QueueAnswer(svl::kRetYes);
        steps_.ReplaceAll(window);
        EXPECT_EQ(window.Text(), c.replaced);
        const std::vector<std::string> all = BoxTexts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  c.boxes);
    }
}

TEST_F(FindStepsTest, ReplaceAllAnsweredNoStopsWithoutAMessage) {
    LineWindow window("gato a gato");
    window.Select(5, 5);
    state_.options.find_text = "gato";
    state_.options.replace_text = "perro";
    driver_.QueueAnswer(svl::kRetNo);
    steps_.ReplaceAll(window);
    EXPECT_EQ(window.Text(), "gato a perro");
    // One question and one box in all: nothing more is shown after the answer.
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(driver_.Boxes().size(), 1u);
}

// FindText() moves the window's selection to the match, so the bounds 5 to 17 can then no longer
// be read from the window and have to come with the request. Replacing the match at 9 makes the
// text one longer, which puts the end at 18, still just after "dos".
TEST_F(FindStepsTest, ReplaceAllInTheSelectionNeverPassesItsEnd) {
    LineWindow window("gato uno gato dos gato");
    window.Select(5, 17);
    state_.options.find_text = "gato";
    state_.options.replace_text = "perro";
    state_.options.selection_only = true;
    steps_.ReplaceAll(window);
    EXPECT_EQ(window.Text(), "gato uno perro dos gato");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"La selecci\xF3n ha sido inspeccionado. El "
                                                   "texto ha sido reemplazado 1 vez."});
    EXPECT_EQ(Questions(), 0);
}

// Replace: a selection that matches is replaced and the next match
// selected; one that does not is only searched from.
TEST_F(FindStepsTest, ReplaceReplacesTheMatchingSelectionAndSelectsTheNext) {
    LineWindow window("gato a Gato b");
    window.Select(0, 0);
    state_.options.find_text = "gato";
    state_.options.replace_text = "perro";
    steps_.Replace(window);
    EXPECT_EQ(window.Text(), "gato a Gato b") << "nothing selected: only found";
    EXPECT_EQ(window.Selection().start.offset, 0);
    // Now the selection equals the find text, so it is replaced. The search for the next match
    // finds none, and that miss leaves the replacement selected.
    steps_.Replace(window);
    EXPECT_EQ(window.Text(), "perro a Gato b");
    EXPECT_EQ(window.GetSelectedText().Bytes(), "perro") << "the fake matches case";
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{
                  "El proyecto origen ha sido inspeccionado. El texto ha sido reemplazado 1 vez."});
}

// In the template the first %s takes the name, the second the find text and %d the count. An
// argument that itself holds %s or %d must come out as typed.
TEST(FindMessagesTest, ArgumentsAreFilledOnceAndNeverReadAsMarkers) {
    struct Case {
        const char* text;
        const char* name;
        const char* find_text;
        std::int32_t count;
        const char* filled;
    };
    // With the name "%s%d", only the template's own %d becomes 12. A percent sign that starts no
    // marker, as in "100% de" or at the very end, stays as it is.
    const Case cases[] = {
        {"%s ha sido inspeccionado. El texto \"%s\" no fue encontrado.", "La selecci\xF3n",
         "100%d%s", 0,
         "La selecci\xF3n ha sido inspeccionado. El texto \"100%d%s\" no fue "
         "encontrado."},
        {"%s: reemplazado %d veces.", "%s%d", "", 12, "%s%d: reemplazado 12 veces."},
        {"al 100% de %s", "Origen", "", 0, "al 100% de Origen"},
        {"fin %", "Origen", "", 0, "fin %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillFindMessage(c.text, c.name, c.find_text, c.count).Bytes(), c.filled)
            << c.text;
}

// Twelve adds into ten places drop texts 1 and 2, which leaves 12 in front and 3 at the back.
TEST(FindHistoryTest, KeepsTenDistinctTextsTheLatestFirst) {
    FindHistory history;
    for (int k = 1; k <= 12; ++k)
        history.Add(("texto " + std::to_string(k)).c_str());
    // An empty text is not stored: the front checked below is still "texto 12".
    history.Add("");
    ASSERT_EQ(history.GetEntries().size(), FindHistory::kMaxEntries);
    EXPECT_EQ(history.GetEntries().front().Bytes(), "texto 12");
    EXPECT_EQ(history.GetEntries().back().Bytes(), "texto 3");
    // A text already in the list moves to the front instead of being added again, so the size
    // stays ten and 12 slides to index 1.
    history.Add("texto 5");
    EXPECT_EQ(history.GetEntries().size(), FindHistory::kMaxEntries);
    EXPECT_EQ(history.GetEntries().front().Bytes(), "texto 5");
    EXPECT_EQ(history.GetEntries()[1].Bytes(), "texto 12");
    EXPECT_EQ(std::count(history.GetEntries().begin(), history.GetEntries().end(),
                         svl::String("texto 5")),
              1);
}

} // namespace
