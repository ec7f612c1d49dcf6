/*
 * Drives two partnered text panes, source and translation, over one document and checks what they
 * select, scroll, show and change. A test first fills the document and then makes the panes, since
 * making them also paints them once, and that first paint starts the caret timers. Input goes in
 * as mouse events or direct calls, and results are read back from the panes, the document, the
 * clipboard, a recording application and drawn pixels. A position is a sentence number with an
 * offset into the raw text, codes included: behind the 10 characters of "<pa1n1024>" the first
 * letter stands at offset 10.
 */
#include "workbench/workspace/text_pane.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "documents/tests/project_document_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/key_event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/shell/application_base.h"

namespace {

// Knows the base form "casa" and nothing else.
class KnowingEngine : public CEngineInterfaceStub {
public:
    std::int32_t IsBaseForm(std::int32_t, const CWideString& word) override {
        // The comparison is exact, so "Casa" and "CASA" are unknown words to this engine.
        return Text(WideToDynString(word)) == "casa" ? 1 : 0;
    }
};

// Notes what the panes show outside themselves.
class RecordingApplication : public ApplicationBase {
public:
    // Fonts and item texts are kept call by call, so a test can count how often a timer or a click
    // reported something.
    void ShowCaretFont(const CharacterFormat& format) override { fonts.push_back(format); }
    void SetSentenceItemTexts(bool one) override { one_sentence.push_back(one); }
    void EnableCommand(std::uint16_t command, bool enable) override { commands[command] = enable; }

    std::vector<CharacterFormat> fonts;
    std::vector<bool> one_sentence;
    // Holds just the last state of each command. Reading with [] adds a false entry for a command
    // that was not reported, so use count() to ask whether a report came at all.
    std::map<std::uint16_t, bool> commands;
};

// With the fixed-metrics fonts, 12-point text is 8 pixels a character.
constexpr std::int32_t kCharWidth = 8;

constexpr svl::ResId kFrame{svl::ResType::kWorkWindow, 701};
constexpr svl::ResId kSourceId = svl::ResId{svl::ResType::kControl, 1}.In(kFrame);
constexpr svl::ResId kTranslationId = svl::ResId{svl::ResType::kControl, 2}.In(kFrame);
constexpr svl::ResId kBarId = svl::ResId{svl::ResType::kScrollBar, 3}.In(kFrame);

// Two partnered panes, source and translation, over the fixture's
// document, made once the test has filled it.
class TextPaneTest : public ProjectDocumentTest {
protected:
    void SetUp() override {
        ProjectDocumentTest::SetUp();
        // The sizes must be registered before the windows are built from these ids. Both panes are
        // 440 by 600 pixels, numbers that the drag and scroll bar tests rely on.
        svl::GetResMgr().SetWindow(kFrame, {"Proyecto", {{0, 0}, {900, 700}}});
        svl::GetResMgr().SetWindow(kSourceId, {"", {{0, 0}, {440, 600}}});
        svl::GetResMgr().SetWindow(kTranslationId, {"", {{450, 0}, {440, 600}}});
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, kFrame);
    }
    void TearDown() override {
        // The panes go before the frame that is their parent, and the document fixture is torn
        // down last, because both panes were built on its document.
        translation_.reset();
        source_.reset();
        frame_.reset();
        ProjectDocumentTest::TearDown();
    }

    // Call this after filling the document. Only the source pane gets the language pair; the
    // translation pane has the default one.
    void MakePanes(const LanguagePairRef& pair = LanguagePairRef()) {
        source_ =
            std::make_unique<TextPane>(frame_.get(), kSourceId, pair, document(), kTextSource);
        translation_ = std::make_unique<TextPane>(frame_.get(), kTranslationId, LanguagePairRef(),
                                                  document(), kTextTranslation);
        // Each pane needs the other's address, so the partners are joined once both exist.
        source_->SetPartner(translation_.get());
        translation_->SetPartner(source_.get());
        frame_->Show();
        // Paints at once instead of waiting for the event loop, so that lines are laid out and the
        // timers run when the test goes on.
        source_->Update();
        translation_->Update();
    }

    // "Frase 1." to "Frase `count`.".
    static Texts Numbered(int count) {
        Texts texts;
        for (int k = 1; k <= count; ++k)
            texts.push_back("Frase " + std::to_string(k) + ".");
        return texts;
    }

    // Sentences that each begin a paragraph: one line each.
    static Texts Paragraphs(const Texts& texts) {
        // An empty text still becomes a sentence holding a paragraph code, which is how the tests
        // get sentences without text.
        Texts paragraphs;
        for (const std::string& text : texts)
            paragraphs.push_back("<pa1n1024>" + text);
        return paragraphs;
    }

    // The point `characters` characters into the first shown text of
    // `sentence` in `pane`.
    svl::Point PointOf(TextPane& pane, std::int32_t sentence, std::int32_t characters = 0) {
        // Looks through the lines now in view, the bottom one included, and takes the first text
        // run of the sentence, passing over runs of other kinds such as codes. A sentence scrolled
        // out of view fails the test.
        PaneLayout& layout = pane.GetLayout();
        for (std::size_t k = layout.GetTopLine(); k <= layout.GetBottomLine(); ++k) {
            const LayoutLine& line = layout.GetLine(k);
            for (const auto& run : line.runs) {
                if (run->position.sentence == sentence && run->kind == LayoutRunKind::kText) {
                    // Runs are placed on the canvas and mouse events in the window, so the
                    // horizontal scroll offset is taken off. Two characters in means 16 pixels
                    // further right; the 2 added to y puts the point inside the line, not on its
                    // edge.
                    return {run->x - layout.GetContext().GetScrollOffset().x +
                                characters * kCharWidth,
                            line.y + 2};
                }
            }
        }
        ADD_FAILURE() << "sentence " << sentence << " is not shown";
        // The failure above does not end the test, so the caller goes on with the point 0, 0.
        return {};
    }

    // Clicks `clicks` times at the first character of `sentence`.
    void ClickSentence(TextPane& pane, std::int32_t sentence, std::uint16_t clicks) {
        const svl::Point at = PointOf(pane, sentence);
        // The click count travels inside a single press and release: 3 stands for a triple click
        // without two earlier ones being sent.
        pane.MouseButtonDown(svl::MouseEvent(at, clicks, svl::kMouseLeft));
        pane.MouseButtonUp(svl::MouseEvent(at, clicks, svl::kMouseLeft));
    }

    static std::string Selected(TextPane& pane) { return Text(pane.GetSelectedText()); }

    // Selects the first occurrence of `word` in `sentence`'s source.
    void SelectWord(TextPane& pane, std::int32_t sentence, const std::string& word) {
        CDynString text;
        // A fatal assertion leaves this helper but not the calling test, which then runs on with
        // its old selection.
        ASSERT_TRUE(document().GetSentenceText(pane.GetKind(), sentence, text));
        const std::size_t at = Text(text).find(word);
        ASSERT_NE(at, std::string::npos);
        // The offset counts in the raw text, codes and all, and the end lies one past the word:
        // "casa" in "La casa." gives 3 to 7.
        const std::int32_t start = static_cast<std::int32_t>(at);
        pane.SetSelection(CTextRange(At(sentence, start),
                                     At(sentence, start + static_cast<std::int32_t>(word.size()))),
                          false, false);
    }

    // Declared first and therefore destroyed last, after the drivers, the engine and the window
    // pointers.
    RecordingApplication application_;
    svl::testing::UiDriver driver_;
    svl::testing::DrawingDriver drawing_;
    KnowingEngine knowing_engine_;
    std::unique_ptr<svl::WorkWindow> frame_;
    std::unique_ptr<TextPane> source_;
    std::unique_ptr<TextPane> translation_;
};

TEST_F(TextPaneTest, APaneShowsTheTextPointer) {
    Fill({"Hola."});
    MakePanes();
    EXPECT_EQ(svl::GetWindowPointer(*source_).GetStyle(), svl::PointerStyle::kText);
}

TEST_F(TextPaneTest, ChoosingASentenceInOnePaneChoosesItInThePartner) {
    Fill(Paragraphs(Numbered(12)));
    MakePanes();
    std::vector<std::int32_t> changed;
    translation_->SetSelectHdl([&](void*) {
        changed.push_back(translation_->GetSelectionRange().end.sentence);
        return 0L;
    });

    // The event goes to the source pane alone, so what the translation pane selects below can come
    // only through the partner link.
    drawing_.TripleClick(*source_, PointOf(*source_, 5, 2));

    EXPECT_EQ(Selected(*source_), "Frase 5.");
    EXPECT_EQ(Selected(*translation_), "Frase 5.");
    EXPECT_EQ(translation_->GetSelectionRange().anchor.sentence, 5);

    // A single click collapses the selection: the partner drops its own.
    ClickSentence(*source_, 7, 1);
    EXPECT_FALSE(source_->HasSelection());
    EXPECT_EQ(source_->GetSelectionRange().end.sentence, 7);
    EXPECT_FALSE(translation_->HasSelection());
    // The partner's caret goes back to the start of the text, it does not follow the click to
    // sentence 7.
    EXPECT_EQ(translation_->GetSelectionRange().end.sentence, 0);
}

TEST_F(TextPaneTest, TheCaretTimerShowsTheFontAndTheSentenceCommands) {
    Fill(Paragraphs({"Uno.", "Dos.", "Tres."}));
    MakePanes();
    // The first paint starts the timer of each pane.
    driver_.AdvanceClock(TextPane::kTimerDelay);
    // One report from each of the two panes.
    ASSERT_EQ(application_.fonts.size(), 2u);
    EXPECT_EQ(application_.fonts[0].face_name.Bytes(), "Arial");
    // The caret stands in the first sentence: only "next" is offered.
    EXPECT_FALSE(application_.commands[TextPane::kPreviousCommand]);
    EXPECT_TRUE(application_.commands[TextPane::kNextCommand]);

    // Each move restarts the timer: it fires 600 ms after the last one.
    source_->GoToSentence(3);
    source_->SelectSentenceRelative(0);
    // One millisecond short of the delay there must be no new report. The next millisecond brings
    // exactly one, because only the source pane was moved and its two moves share one timer run.
    driver_.AdvanceClock(TextPane::kTimerDelay - 1);
    EXPECT_EQ(application_.fonts.size(), 2u);
    driver_.AdvanceClock(1);
    EXPECT_EQ(application_.fonts.size(), 3u);
    EXPECT_TRUE(application_.commands[TextPane::kPreviousCommand]);
    EXPECT_FALSE(application_.commands[TextPane::kNextCommand]);
}

TEST_F(TextPaneTest, AMouseSelectionSetsTheSentenceItemTexts) {
    Fill(Paragraphs({"Uno.", "Dos.", "Tres."}));
    MakePanes();
    ClickSentence(*source_, 2, 3);
    ClickSentence(*source_, 2, 1);
    // A whole chosen sentence and a bare caret both count as one sentence.
    EXPECT_EQ(application_.one_sentence, std::vector<bool>({true, true}));
    ClickSentence(*source_, 1, 1);
    const svl::Point end = PointOf(*source_, 3, 2);
    // Shift keeps the anchor set by the click in sentence 1 and moves only the end, so the
    // selection now spans sentences 1 to 3.
    source_->MouseButtonDown(svl::MouseEvent(end, 1, svl::kMouseLeft, svl::kKeyShift));
    source_->MouseButtonUp(svl::MouseEvent(end, 1, svl::kMouseLeft));
    EXPECT_EQ(application_.one_sentence.back(), false);
    // The click fell on the first letter, which stands behind the paragraph code, hence 10 and not
    // 0.
    EXPECT_EQ(source_->GetSelectionRange().anchor, At(1, 10));
    EXPECT_EQ(source_->GetSelectionRange().end.sentence, 3);
}

TEST_F(TextPaneTest, DraggingBelowTheLinesScrollsThemIntoTheSelection) {
    Fill(Paragraphs(Numbered(60)));
    MakePanes();
    const svl::Point start = PointOf(*source_, 1);
    source_->MouseButtonDown(svl::MouseEvent(start, 1, svl::kMouseLeft));
    // The pointer stays below the pane: lines scroll in to the text's end.
    source_->MouseMove(svl::MouseEvent({start.x, 650}, 0, svl::kMouseLeft));
    EXPECT_EQ(source_->GetSelectionRange().anchor, At(1, 10));
    EXPECT_EQ(source_->GetSelectionRange().end.sentence, 60);
    EXPECT_GT(source_->GetThumb(), 500);
    // Released off the lines, the selection stays as it is.
    source_->MouseButtonUp(svl::MouseEvent({start.x, 650}, 1, svl::kMouseLeft));
    EXPECT_EQ(source_->GetSelectionRange().end.sentence, 60);
}

TEST_F(TextPaneTest, SelectSentenceRelativePassesOverEmptySentences) {
    // Sentences 1, 2 and 6 hold only a paragraph code; 3, 4 and 5 hold text.
    Fill(Paragraphs({"", "", "Uno.", "Dos.", "Tres.", ""}));
    MakePanes();
    // From the caret at the text's start, the next sentence with text.
    source_->SelectSentenceRelative(1);
    EXPECT_EQ(Selected(*source_), "Uno.");

    // Two back from sentence 3 would be sentence 1, but neither 1 nor 2 has text, so the choice
    // stays.
    source_->SelectSentenceRelative(-2);
    EXPECT_EQ(Selected(*source_), "Uno.");
    source_->SelectSentenceRelative(1);
    EXPECT_EQ(Selected(*source_), "Dos.");
    // Two on from sentence 4 is the empty sentence 6; the choice stops at 5, the last one with
    // text on the way.
    source_->SelectSentenceRelative(2);
    EXPECT_EQ(Selected(*source_), "Tres.");
    // The last sentence with text stays chosen: only an empty one follows.
    source_->SelectSentenceRelative(1);
    EXPECT_EQ(Selected(*source_), "Tres.");
    source_->SelectSentenceRelative(-1);
    EXPECT_EQ(Selected(*source_), "Dos.");
    // A step of 0 chooses the current sentence again.
    source_->SelectSentenceRelative(0);
    EXPECT_EQ(Selected(*source_), "Dos.");
    // No sentence with text before the first one: it stays.
    source_->GoToSentence(3);
    source_->SelectSentenceRelative(-1);
    EXPECT_EQ(Selected(*source_), "Uno.");
}

TEST_F(TextPaneTest, TheThumbFollowsTheTopSentence) {
    Fill({"Una sola frase."});
    MakePanes();
    source_->UpdateThumb();
    // Fewer than 3 sentences: the thumb shows at 1, never at 0.
    EXPECT_EQ(source_->GetThumb(), 1);

    Fill(Paragraphs(Numbered(80)));
    // The document was filled anew under a living pane, so the pane must be reset before it is
    // asked for positions.
    source_->Reset();
    source_->GoToSentence(79);
    // The sentence gone to need not be the top one, so the expected thumb is worked out from the
    // line that really stands on top.
    const std::int32_t top =
        source_->GetLayout().GetLine(source_->GetLayout().GetTopLine()).start.sentence;
    // The thumb runs in thousandths and is held at 999. For instance, a top sentence of 50 in a
    // count of 81 gives 50 * 1000 / 79 = 632, the fraction dropped.
    EXPECT_EQ(source_->GetThumb(), std::min(999, top * 1000 / (document().GetCount() - 2)));
    EXPECT_GT(source_->GetThumb(), 500);
}

TEST_F(TextPaneTest, SelectAllTakesTheFirstWordWhateverCodeLeadsIt) {
    struct Case {
        const char* first;
        const char* selected;
    };
    const std::vector<Case> cases = {
        // A code of 9 characters, shorter than a paragraph code.
        {"<ca1l1l1>Hola mundo.", "Hola mundo. Adios."},
        {"<pa1n1024>Hola mundo.", "Hola mundo. Adios."},
        // No code at all.
        {"Hola mundo.", "Hola mundo. Adios."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(document().SetSentenceText(kTextSource, 1, CDynString(c.first)));
        // The second sentence is added on the first pass only; without this check each case would
        // append another " Adios." and the expected text would no longer match.
        if (document().GetCount() < 3) {
            ASSERT_TRUE(document().AppendSentence(CDynString(" Adios.")));
        }
        if (source_ == nullptr)
            MakePanes();
        // From the second case on the panes already exist, and the reset makes the source pane
        // take up the changed text.
        source_->Reset();
        source_->SelectAll();
        EXPECT_EQ(Selected(*source_), c.selected) << c.first;
    }
}

TEST_F(TextPaneTest, ASelectionEndingAtASentenceStartCoversTheSentencesBefore) {
    Fill(Paragraphs({"Uno.", "Dos.", "Tres."}));
    MakePanes();
    // Offset 10 in sentence 2 is just behind its paragraph code, so none of its letters are
    // covered. The effective end falls back to offset 14 of sentence 1: 10 for the code and 4 for
    // "Uno.".
    source_->SetSelection(CTextRange(At(1, 11), At(2, 10)), false, false);
    EXPECT_TRUE(source_->IsSingleSentenceSelection());
    EXPECT_EQ(source_->GetEffectiveSelection().end, At(1, 14));
    // Offset 12 takes in "Do", so now two sentences are really covered.
    source_->SetSelection(CTextRange(At(1, 11), At(2, 12)), false, false);
    EXPECT_FALSE(source_->IsSingleSentenceSelection());
}

TEST_F(TextPaneTest, CopyAndCutNeedASelection) {
    // The literal is split after \xF1 because a hex escape takes every hex digit that follows, and
    // the "a" would be read as part of it.
    Fill({"La casa ni\xF1"
          "a."});
    MakePanes();
    // A known text on the clipboard shows whether a copy or cut without a selection overwrites it.
    svl::Clipboard::CopyString("antes");
    source_->Copy();
    source_->Cut();
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "antes");
    EXPECT_EQ(TextsOf(kTextSource), Texts({"La casa ni\xF1"
                                           "a."}));

    SelectWord(*source_, 1, "casa");
    source_->Copy();
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "casa");

    SelectWord(*source_, 1,
               "ni\xF1"
               "a");
    source_->Cut();
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "ni\xF1"
                                                     "a");
    // Only the selected word goes; the space before it stays, which leaves "casa" followed by a
    // space and the full stop.
    EXPECT_EQ(TextsOf(kTextSource), Texts({"La casa ."}));
}

TEST_F(TextPaneTest, PasteInsertsTheClipboardAtTheSelection) {
    Fill({"La casa."});
    MakePanes();
    SelectWord(*source_, 1, "casa");
    svl::Clipboard::CopyString("<perro>");
    source_->Paste();
    // The document escapes the markup characters.
    EXPECT_EQ(TextsOf(kTextSource), Texts({"La \\060perro\\062."}));
    EXPECT_FALSE(source_->HasSelection());
    // Offsets count the escaped form: 3 for "La ", then 4 + 5 + 4 = 13 for the two escapes around
    // "perro". Reading the range as text turns the escapes back into the characters.
    EXPECT_EQ(source_->GetSelectionRange().end, At(1, 3 + 13));
    EXPECT_EQ(Text(source_->GetRangeText(CTextRange(At(1, 0), At(1, 17)))), "La <perro>.");
}

TEST_F(TextPaneTest, TheWordCheckStopsAtUnknownWordsByTheOptions) {
    struct Case {
        bool ignore_capitals;
        bool ignore_digits;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        {false, false, {"ONU", "A", "iPhone", "Madrid", "r2d2", "gato"}},
        // Capitals, capitals inside and single capitals are passed over;
        // an initial capital alone is not.
        {true, false, {"Madrid", "r2d2", "gato"}},
        {true, true, {"Madrid", "gato"}},
    };
    // The pair knows "casa".
    Fill({"ONU A iPhone casa Madrid r2d2 gato."});
    MakePanes(LanguagePairRef(&knowing_engine_, 1));
    for (const Case& c : cases) {
        // The previous case left the selection further on in the text, so each pass is sent back
        // to the start before it begins.
        source_->SetSelection(CTextRange(At(1, 0), At(1, 0)), false, false);
        WordCheckRequest request;
        request.ignore_capitals = c.ignore_capitals;
        request.ignore_digits = c.ignore_digits;
        source_->BeginWordCheck(request);
        std::vector<std::string> found;
        // At most six words can be found; the bound of 10 ends the loop even if the check kept
        // finding words.
        for (int k = 0; k < 10; ++k) {
            source_->NextUnknownWord(request);
            if (request.status != WordCheckRequest::kFound)
                break;
            found.push_back(Text(request.word));
            // A found word is also selected in the pane, so that it can be seen and replaced
            // there.
            EXPECT_EQ(Selected(*source_), found.back());
        }
        EXPECT_EQ(found, c.found) << c.ignore_capitals << c.ignore_digits;
        EXPECT_EQ(request.status, WordCheckRequest::kPassComplete);
    }
}

TEST_F(TextPaneTest, ChangeWordAllKeepsEachWordsCase) {
    Fill({"CASA Casa casa, otra casa."});
    MakePanes();
    CStringArray ignored(true);
    WordCheckRequest request;
    request.ignore_list = &ignored;
    source_->SetSelection(CTextRange(At(1, 0), At(1, 0)), false, false);
    source_->BeginWordCheck(request);
    // The change works on the word that the request holds, so one word has to be found first.
    source_->NextUnknownWord(request);
    ASSERT_EQ(Text(request.word), "CASA");
    request.replacement = "perro";
    source_->ChangeWordAll(request);
    // All three forms of the word are changed, each in its own case, although the request was
    // found on "CASA" and the replacement was given in small letters.
    EXPECT_EQ(TextsOf(kTextSource), Texts({"PERRO Perro perro, otra perro."}));
    // The replacement itself joins the request's ignore list.
    EXPECT_TRUE(ignored.Contains("perro"));
}

TEST_F(TextPaneTest, LiteralMarkingCopiesTheSourceAndUnmarkingDropsIt) {
    Fill(Paragraphs({"Uno.", "Dos.", "Tres."}));
    MakePanes();
    source_->SetSelection(CTextRange(At(2, 11), At(3, 12)), false, false);
    // The selection only touches parts of sentences 2 and 3, yet both are marked whole and
    // counted.
    EXPECT_EQ(source_->MarkLiteral(), 2);
    EXPECT_EQ(TextsOf(kTextTranslation),
              Texts({"<pa1n1024>Uno.", "<pa1n1024>Dos.", "<pa1n1024>Tres."}));
    ASSERT_TRUE(document().Seek(3));
    EXPECT_EQ(document().Current()->kind, kSentenceKeptAsIs);
    EXPECT_EQ(source_->UnmarkLiteral(), 2);
    // Current() is read for the sentence that Seek() stands on, so the test seeks before it looks.
    ASSERT_TRUE(document().Seek(3));
    EXPECT_EQ(document().Current()->kind, kSentenceToTranslate);
    EXPECT_EQ(Text(document().Current()->translation), "");
}

TEST_F(TextPaneTest, ParagraphIndentsGoInAndComeBackInTenthsOfAnInch) {
    Fill(Paragraphs({"Uno.", "Dos."}));
    MakePanes();
    source_->SetSelection(CTextRange(At(2, 11), At(2, 12)), false, false);
    ParagraphMetrics tenths = source_->GetParagraphFormat();
    // Ten tenths: a margin of one inch. The indent of 5 set below is half an inch.
    EXPECT_EQ(tenths.left_margin, 10);
    EXPECT_EQ(tenths.left_indent, 0);
    tenths.left_indent = 5;
    tenths.first_line_indent = 2;
    source_->ApplyParagraphFormat(tenths);
    // Applying the format rewrites the paragraph's measures, but the selection must stay on the
    // same letters.
    EXPECT_EQ(source_->GetSelectionRange().anchor, At(2, 11));
    const ParagraphMetrics applied = source_->GetParagraphFormat();
    EXPECT_EQ(applied.left_indent, 5);
    EXPECT_EQ(applied.first_line_indent, 2);
    // The first paragraph keeps its measures.
    source_->SetSelection(CTextRange(At(1, 11), At(1, 11)), false, false);
    EXPECT_EQ(source_->GetParagraphFormat().left_indent, 0);
}

TEST_F(TextPaneTest, ACharacterFormatCoversTheSelectionOnly) {
    Fill({"La casa <cb1l1>blanca<cb1l0> y fea."});
    MakePanes();
    // The word to find includes the code, since the search runs over the raw text; the selected
    // text further down comes without it.
    SelectWord(*source_, 1, "casa <cb1l1>blanca");
    CharacterFormat bold;
    bold.weight = 3;
    bold.changes = CharacterFormat::kChangeWeight;
    ASSERT_TRUE(source_->ApplyCharacterFormat(bold));
    EXPECT_TRUE(document().CanUndo());
    // The text is unchanged, the selection covers it still.
    EXPECT_EQ(Selected(*source_), "casa blanca");
    const CTextRange selected(source_->GetSelectionRange().anchor,
                              source_->GetSelectionRange().end);
    EXPECT_EQ(source_->GetFontAtCaret().weight, 3);
    EXPECT_FALSE(source_->GetFontAtCaret().italic);
    // Behind the selection the text's own format comes back: italic, not
    // bold, until the text ends it.
    const std::string text = TextsOf(kTextSource)[0];
    // Whatever codes are put in stand at the selection or behind it; the text before it is
    // untouched.
    EXPECT_EQ(text.substr(0, 3), "La ");
    // The new codes have moved the old offsets, so the place where the italic ends is searched
    // from the back of the text.
    const std::int32_t italic_end = static_cast<std::int32_t>(text.rfind("<cb1l0>"));
    source_->SetSelectionRange({At(1, italic_end), At(1, italic_end)});
    EXPECT_EQ(source_->GetFontAtCaret().weight, 2) << text;
    EXPECT_TRUE(source_->GetFontAtCaret().italic) << text;

    // A collapsed selection: the caret stands between the two code runs.
    source_->SetSelection(CTextRange(At(1, 0), At(1, 0)), false, false);
    ASSERT_TRUE(source_->ApplyCharacterFormat(bold));
    EXPECT_FALSE(source_->HasSelection());
    EXPECT_EQ(source_->GetFontAtCaret().weight, 3);
}

TEST_F(TextPaneTest, DraggingTheThumbPositionsTheText) {
    Fill(Paragraphs(Numbered(80)));
    MakePanes();
    svl::GetResMgr().SetWindow(kBarId, {"", {{430, 0}, {10, 600}}});
    svl::ScrollBar bar(frame_.get(), kBarId);
    source_->SetVerticalScrollBar(&bar);
    EXPECT_EQ(bar.GetThumbPos(), 1);

    bar.SetThumbPos(500);
    // The test runs the scroll handler itself after moving the thumb, as a drag by the user would.
    bar.GetScrollHdl()(&bar);
    PaneLayout& layout = source_->GetLayout();
    EXPECT_EQ(layout.GetLine(layout.GetTopLine()).start.sentence,
              document().GetCount() * 500 / 1000);
    EXPECT_EQ(source_->GetThumb(), 500);

    // The ends are never shown: 0 becomes 1.
    bar.SetThumbPos(0);
    bar.GetScrollHdl()(&bar);
    EXPECT_EQ(bar.GetThumbPos(), 1);
    EXPECT_EQ(layout.GetLine(layout.GetTopLine()).start.sentence, 0);

    // The partner follows to the same top sentence.
    bar.SetThumbPos(250);
    bar.GetScrollHdl()(&bar);
    translation_->FollowPartnerScroll(*source_);
    PaneLayout& partner = translation_->GetLayout();
    EXPECT_EQ(partner.GetLine(partner.GetTopLine()).start.sentence,
              layout.GetLine(layout.GetTopLine()).start.sentence);
}

TEST_F(TextPaneTest, TheSharedHorizontalBarSpansTheCanvasBeyondThePane) {
    Fill({"Uno."});
    MakePanes();
    svl::GetResMgr().SetWindow(kBarId, {"", {{0, 600}, {440, 10}}});
    svl::ScrollBar bar(frame_.get(), kBarId);
    source_->FitHorizontalScrollBar(bar);
    // 11 inches of 96 pixels, less the pane's 440.
    EXPECT_TRUE(bar.IsEnabled());
    // 1056 - 440 leaves 616 pixels to scroll.
    EXPECT_EQ(bar.GetRangeMax(), 11 * 96 - 440);
    source_->ScrollHorizontallyTo(100);
    EXPECT_EQ(source_->GetLayout().GetContext().GetScrollOffset().x, 100);
    translation_->FollowPartnerScroll(*source_);
    EXPECT_EQ(translation_->GetLayout().GetContext().GetScrollOffset().x, 100);

    // A pane wider than the canvas: no bar, the canvas at its left edge.
    source_->SetOutputSizePixel({1200, 600});
    source_->FitHorizontalScrollBar(bar);
    EXPECT_FALSE(bar.IsEnabled());
    EXPECT_EQ(source_->GetLayout().GetContext().GetScrollOffset().x, 0);
}

TEST_F(TextPaneTest, FocusSwitchesTheSelectionMarksUnlessPaintingIsOff) {
    Fill(Paragraphs({"Uno.", "Dos."}));
    MakePanes();
    EXPECT_FALSE(source_->GetLayout().HasFocus());
    source_->GetFocus();
    EXPECT_TRUE(source_->GetLayout().HasFocus());
    EXPECT_TRUE(application_.commands.count(TextPane::kNextCommand) != 0);
    source_->LoseFocus();
    EXPECT_FALSE(source_->GetLayout().HasFocus());

    // While painting is off, nothing is drawn and the focus draws nothing.
    // Pixels are read at logical points: the scroll offset added back.
    const svl::Point offset = source_->GetLayout().GetContext().GetScrollOffset();
    // Adds back the offset that PointOf() took off and goes 4 pixels further down, to row 6 of the
    // line.
    auto logical = [&](svl::Point point) { return svl::Point{point.x + offset.x, point.y + 4}; };
    const svl::Point first = logical(PointOf(*source_, 1, 1));
    // "Dos." has four characters, so ten characters in lies 80 pixels from its start, on empty
    // background.
    const svl::Color background = source_->GetPixel(logical(PointOf(*source_, 2, 10)));
    EXPECT_NE(source_->GetPixel(first).GetRgbValue(), background.GetRgbValue());
    source_->SetNoPaint(true);
    source_->Invalidate();
    source_->Update();
    EXPECT_EQ(source_->GetPixel(first).GetRgbValue(), background.GetRgbValue());
    // Focus gained while painting is off is not taken into the layout.
    source_->GetFocus();
    EXPECT_FALSE(source_->GetLayout().HasFocus());
    source_->SetNoPaint(false);
    source_->Invalidate();
    source_->Update();
    EXPECT_NE(source_->GetPixel(first).GetRgbValue(), background.GetRgbValue());
}

TEST_F(TextPaneTest, ExtraLineBreaksGoFromTheCaretsParagraphOrTheSelection) {
    Fill({"<pa1n1024>Uno.", "<pa1n1024>Dos", "<pa1n1024>tres.", "<pa1n1024>Cuatro."});
    MakePanes();
    // The selection reaches from "Dos" into "tres.", so the breaks after "Uno." and before
    // "Cuatro." lie outside and stay.
    source_->SetSelection(CTextRange(At(2, 12), At(3, 12)), false, false);
    source_->RemoveExtraLineBreaks();
    // The paragraphs run on: "Dos" and "tres." joined, no sentence mark
    // parting them.
    EXPECT_EQ(TextsOf(kTextSource),
              Texts({"<pa1n1024>Uno.", "<pa1n1024>Dos tres.", "<pa1n1024>Cuatro."}));
    EXPECT_TRUE(document().CanUndo());

    // A caret alone: its paragraph, which is one paragraph already.
    source_->SetSelection(CTextRange(At(3, 12), At(3, 12)), false, false);
    source_->RemoveExtraLineBreaks();
    EXPECT_EQ(TextsOf(kTextSource),
              Texts({"<pa1n1024>Uno.", "<pa1n1024>Dos tres.", "<pa1n1024>Cuatro."}));
    // Offset 14 is the "t" of "tres.", the joined part, and the paragraph still starts and ends in
    // sentence 2.
    EXPECT_EQ(source_->ParagraphExtent(At(2, 14)).start.sentence, 2);
    EXPECT_EQ(source_->ParagraphExtent(At(2, 14)).end.sentence, 2);
}

TEST_F(TextPaneTest, PendingErrorsShowTheirBoxes) {
    // With no reporter set the errors come up as message boxes, whose texts are looked up as
    // resource strings and so must be registered first.
    svl::GetResMgr().SetString(15306, "Sin memoria");
    svl::GetResMgr().SetString(15295, "Queda poca memoria.");
    Fill({"Uno."});
    MakePanes();
    source_->SetMemoryError(0, 1);
    // There is no sentence 99, so the call fails and leaves an error in the document, next to the
    // one set in the pane: two errors, two boxes.
    EXPECT_FALSE(document().SetSentenceText(kTextSource, 99, CDynString("x")));
    EXPECT_TRUE(source_->ReportPendingErrors());
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_EQ(driver_.Boxes()[0].text.Bytes(), "Sin memoria");
    EXPECT_EQ(driver_.Boxes()[1].text.Bytes(), "Queda poca memoria.");
}

TEST_F(TextPaneTest, PendingErrorsGoToTheReporterOnce) {
    Fill({"Uno."});
    MakePanes();
    std::vector<std::pair<PaneErrorKind, std::int32_t>> shown;
    source_->SetErrorReporter(
        [&](PaneErrorKind kind, std::int32_t code) { shown.emplace_back(kind, code); });
    // Nothing is pending yet, so false comes back and the reporter is not called.
    EXPECT_FALSE(source_->ReportPendingErrors());
    source_->SetMemoryError(1, 2);
    EXPECT_TRUE(source_->ReportPendingErrors());
    // Reporting clears the error, so a second call finds none.
    EXPECT_FALSE(source_->ReportPendingErrors());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, PaneErrorKind::kMemory);
    EXPECT_EQ(shown[0].second, 2);

    // The document's error word is taken from it: it navigates again.
    EXPECT_FALSE(document().SetSentenceText(kTextSource, 99, CDynString("x")));
    EXPECT_TRUE(source_->ReportPendingErrors());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].first, PaneErrorKind::kDocument);
    EXPECT_EQ(shown[1].second, kDocumentNoSentence);
    EXPECT_FALSE(document().HasError());
    EXPECT_FALSE(source_->ReportPendingErrors());
}

} // namespace
