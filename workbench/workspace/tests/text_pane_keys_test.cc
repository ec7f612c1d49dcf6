/*
 * Drives the source and translation panes of a project with simulated keys and checks what the
 * document, the selection and the layout hold afterwards. A test fills the document, creates the
 * panes with MakePanes, places a selection, and lets Run send its steps through the UI driver to
 * one pane. Results are read back from the document with TextsOf, from the pane with Caret and
 * GetSelectionRange, and from the driver's list of boxes. Positions are pairs of sentence and
 * offset; sentence 0 is the head record, and offsets count the bytes of codes as well as of text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/language_table.h"
#include "documents/tests/project_document_fixture.h"
#include "platform/ui/key_event.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/shell/application_base.h"
#include "workbench/workspace/mdf_debug_view.h"
#include "workbench/workspace/text_pane.h"

namespace {

using svl::KeyCode;

constexpr svl::ResId kFrame{svl::ResType::kWorkWindow, 702};
constexpr svl::ResId kSourceId = svl::ResId{svl::ResType::kControl, 1}.In(kFrame);
constexpr svl::ResId kTranslationId = svl::ResId{svl::ResType::kControl, 2}.In(kFrame);
constexpr svl::ResId kTablesView{svl::ResType::kModalDialog, MdfDebugView::kResource};

// Accented letters are written as single Windows-1252 bytes, E1 for á and F3 for ó, not as UTF-8.
constexpr char kNoParagraphs[] = "No se permiten p\xE1rrafos nuevos";
constexpr char kTranslationTooLong[] = "Esta traducci\xF3n es demasiado larga.";
constexpr char kNoMemory[] = "Memoria insuficiente.";

// Notes the menu wording the panes ask for.
class RecordingApplication : public ApplicationBase {
public:
    // Each call is appended, so a test sees how often the wording was asked for as well as which
    // one.
    void SetSentenceItemTexts(bool one) override { one_sentence.push_back(one); }
    std::vector<bool> one_sentence;
};

// One step of a key sequence: text typed key by key, or one key pressed.
struct Step {
    // The text counts only while key is 0; Run looks at the key first.
    std::string text;
    std::uint16_t key = 0;
};
Step Typed(const std::string& text) {
    return {text, 0};
}
Step Pressed(std::uint16_t key) {
    return {"", key};
}

// The two partnered panes of a project in a frame, driven through the
// window layer's key dispatch as a user's keys are.
class TextPaneKeysTest : public ProjectDocumentTest {
protected:
    // The resources for the frame and both panes are registered before any window is created from
    // them. The panes themselves wait for MakePanes, so that a test can fill the document first.
    void SetUp() override {
        ProjectDocumentTest::SetUp();
        svl::ResMgr& resources = svl::GetResMgr();
        resources.SetWindow(kFrame, {"Proyecto", {{0, 0}, {900, 400}}});
        resources.SetWindow(kSourceId, {"", {{0, 0}, {440, 300}}});
        resources.SetWindow(kTranslationId, {"", {{450, 0}, {440, 300}}});
        resources.SetString(502, std::string(kNoParagraphs) + "\nen la ventana de traducci\xF3n.");
        resources.SetString(15310, kTranslationTooLong);
        resources.SetString(15306, kNoMemory);
        frame_ = std::make_unique<svl::WorkWindow>(nullptr, kFrame);
        application_.SetAppWindow(frame_.get());
    }
    // Takes things down in the reverse of their creation: the panes before the frame that is their
    // parent, the application's pointer to the frame before the frame itself, and the base fixture
    // last, because the panes work on its document.
    void TearDown() override {
        translation_.reset();
        source_.reset();
        application_.SetAppWindow(nullptr);
        frame_.reset();
        ProjectDocumentTest::TearDown();
    }

    // Both panes have to exist before either can be given its partner. Call this once the document
    // is filled.
    void MakePanes() {
        source_ = std::make_unique<TextPane>(frame_.get(), kSourceId, LanguagePairRef(), document(),
                                             kTextSource);
        translation_ = std::make_unique<TextPane>(frame_.get(), kTranslationId, LanguagePairRef(),
                                                  document(), kTextTranslation);
        source_->SetPartner(translation_.get());
        translation_->SetPartner(source_.get());
        frame_->Show();
        source_->Update();
        translation_->Update();
    }

    // The paragraph code is 10 characters long, so the first letter of such a sentence is at
    // offset 10. With "Hola" the caret after the last letter is at 14.
    static Texts Paragraphs(const Texts& texts) {
        Texts paragraphs;
        for (const std::string& text : texts)
            paragraphs.push_back("<pa1n1024>" + text);
        return paragraphs;
    }

    // Equal positions give a bare caret. Otherwise the anchor stays fixed and the end is where the
    // caret stands.
    void Place(TextPane& pane, CTextPosition anchor, CTextPosition end) {
        pane.SetSelection(CTextRange(anchor, end), false, false);
    }

    void Run(TextPane& pane, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (step.key != 0)
                driver_.PressKey(pane.GetResId(), KeyCode(step.key));
            else
                driver_.TypeText(pane.GetResId(), step.text);
        }
    }

    // The driver keeps the boxes of the whole test, so a later call returns the earlier texts
    // again. An unchanged size means that no new box came up.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const svl::testing::ShownBox& box : driver_.Boxes())
            texts.push_back(box.text.Bytes());
        return texts;
    }

    static CTextPosition Caret(TextPane& pane) { return pane.GetSelectionRange().end; }

    RecordingApplication application_;
    svl::testing::UiDriver driver_;
    std::unique_ptr<svl::WorkWindow> frame_;
    std::unique_ptr<TextPane> source_;
    std::unique_ptr<TextPane> translation_;
};

TEST_F(TextPaneKeysTest, EditingKeysChangeTheSourceThroughTheDocument) {
    struct Case {
        const char* name;
        Texts sources;
        CTextPosition anchor;
        CTextPosition end;
        std::vector<Step> steps;
        Texts expected;
        CTextPosition caret;
    };
    // Offsets follow from the 10 characters of the paragraph code. In "uno dos tres" the range 14
    // to 22 is "dos tres", and one typed letter in its place leaves the caret at 15. The tab case
    // splits the sentence: the rest, "Hola", becomes sentence 2 without a paragraph code, so the
    // caret is at offset 0 there and not at 10.
    const std::vector<Case> cases = {
        {"typing into an empty sentence",
         Paragraphs({""}),
         At(1, 10),
         At(1, 10),
         {Typed("Hola")},
         Paragraphs({"Hola"}),
         At(1, 14)},
        {"Backspace twice",
         Paragraphs({"Hola"}),
         At(1, 14),
         At(1, 14),
         {Pressed(svl::kKeyBackspace), Pressed(svl::kKeyBackspace)},
         Paragraphs({"Ho"}),
         At(1, 12)},
        {"Delete at a sentence's end joins the next",
         {"<pa1n1024>Hola", " amigos"},
         At(1, 14),
         At(1, 14),
         {Pressed(svl::kKeyDelete)},
         Paragraphs({"Hola amigos"}),
         At(1, 14)},
        {"a tab ends its sentence",
         Paragraphs({"Hola"}),
         At(1, 10),
         At(1, 10),
         {Pressed(svl::kKeyTab)},
         {"<pa1n1024>\t", "Hola"},
         At(2, 0)},
        {"typing over two selected words",
         Paragraphs({"uno dos tres"}),
         At(1, 14),
         At(1, 22),
         {Typed("x")},
         Paragraphs({"uno x"}),
         At(1, 15)},
        {"Shift+Left selects backwards, typing replaces it",
         Paragraphs({"uno dos"}),
         At(1, 17),
         At(1, 17),
         {Pressed(svl::kKeyLeft | svl::kKeyShift), Pressed(svl::kKeyLeft | svl::kKeyShift),
          Pressed(svl::kKeyLeft | svl::kKeyShift), Typed("s")},
         Paragraphs({"uno s"}),
         At(1, 15)},
        {"letters with Ctrl or Alt alone are no typing",
         Paragraphs({"uno"}),
         At(1, 13),
         At(1, 13),
         {Pressed(svl::LetterKey('B') | svl::kKeyMod1),
          Pressed(svl::LetterKey('B') | svl::kKeyMod2)},
         Paragraphs({"uno"}),
         At(1, 13)},
        {"Escape and Shift+Return insert nothing",
         Paragraphs({"uno"}),
         At(1, 13),
         At(1, 13),
         {Pressed(svl::kKeyEscape), Pressed(svl::kKeyReturn | svl::kKeyShift)},
         Paragraphs({"uno"}),
         At(1, 13)},
    };
    for (const Case& c : cases) {
        Fill(c.sources);
        // The cases share one document, and one with more sentences may leave records behind. They
        // are deleted from the end until the head record and the case's own sentences remain,
        // hence the + 1. The comma expression drops the result of DeleteCurrent, so only a failed
        // Seek stops the test.
        while (document().GetCount() > static_cast<std::int32_t>(c.sources.size()) + 1)
            ASSERT_TRUE(document().Seek(document().GetCount() - 1) &&
                        (document().DeleteCurrent(), true));
        if (source_ == nullptr)
            MakePanes();
        // The document was refilled behind the pane's back, so the pane is reset before a position
        // in the new text is selected.
        source_->Reset();
        Place(*source_, c.anchor, c.end);
        Run(*source_, c.steps);
        EXPECT_EQ(TextsOf(kTextSource), c.expected) << c.name;
        EXPECT_EQ(Caret(*source_), c.caret) << c.name;
        EXPECT_FALSE(source_->HasSelection()) << c.name;
    }
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(TextPaneKeysTest, ReturnInTheSourceStartsAParagraphWithTheCodesInForce) {
    Fill(Paragraphs({"Hola <ca1l1>amigos"}));
    MakePanes();
    // Offset 22 lies between the bold code and "amigos": 10 for the paragraph code, 5 for "Hola "
    // and 7 for "<ca1l1>". The code therefore stays in the first paragraph, and the second can get
    // its bold only from its own style.
    Place(*source_, At(1, 22), At(1, 22));
    Run(*source_, {Pressed(svl::kKeyReturn)});
    const Texts texts = TextsOf(kTextSource);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "<pa1n1024>Hola <ca1l1>");
    // The new paragraph's style holds the bold in force at the break.
    EXPECT_EQ(texts[1].rfind("<pa1n", 0), 0u) << texts[1];
    EXPECT_NE(texts[1], "<pa1n1024>amigos");
    EXPECT_EQ(texts[1].substr(texts[1].size() - 6), "amigos");
    EXPECT_EQ(Caret(*source_), At(2, 10));
    // One undo step puts the paragraph back.
    int kind = -1;
    CTextRange before;
    ASSERT_TRUE(document().Undo(kind, before));
    EXPECT_EQ(TextsOf(kTextSource), Paragraphs({"Hola <ca1l1>amigos"}));
}

TEST_F(TextPaneKeysTest, TheTranslationPaneRefusesNewParagraphs) {
    Fill(Paragraphs({"Uno.", "Dos."}));
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1, CDynString("<pa1n1024>One.")));
    MakePanes();
    Place(*translation_, At(1, 12), At(1, 12));
    Run(*translation_, {Pressed(svl::kKeyReturn)});
    ASSERT_EQ(BoxTexts().size(), 1u);
    // The message goes on with a second line, so only its beginning is compared.
    EXPECT_EQ(BoxTexts()[0].rfind(kNoParagraphs, 0), 0u) << BoxTexts()[0];
    // Shift+Return is not Return: no box, and nothing typed.
    Run(*translation_, {Pressed(svl::kKeyReturn | svl::kKeyShift)});
    EXPECT_EQ(BoxTexts().size(), 1u);
    // Sentence 2 was given no translation, and its translation text reads as the source's "Dos.".
    EXPECT_EQ(TextsOf(kTextTranslation), Texts({"<pa1n1024>One.", "<pa1n1024>Dos."}));
    EXPECT_EQ(document().GetCount(), 3);
    EXPECT_EQ(Caret(*translation_), At(1, 12));
}

TEST_F(TextPaneKeysTest, TranslationEditsBeyondTheLimitShowTheTranslationsError) {
    Fill(Paragraphs({"Uno."}));
    // The code's 10 characters and the letters together make exactly kMaxSentenceLength, so a
    // single further letter is one too many. The edit has to be refused whole, leaving the old
    // text.
    const std::string full =
        "<pa1n1024>" + std::string(CProjectDocument::kMaxSentenceLength - 10, 'a');
    ASSERT_TRUE(document().SetSentenceText(kTextTranslation, 1, CDynString(full.c_str())));
    MakePanes();
    Place(*translation_, At(1, 12), At(1, 12));
    Run(*translation_, {Typed("b")});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kTranslationTooLong});
    EXPECT_EQ(TextsOf(kTextTranslation), Texts({full}));
}

TEST_F(TextPaneKeysTest, PendingErrorsAreShownAndTheKeyDropped) {
    Fill(Paragraphs({"Uno."}));
    MakePanes();
    Place(*source_, At(1, 10), At(1, 10));
    // Memory code 1 stands for the out-of-memory message. It waits in the pane until the next key,
    // which brings up the box and is used up by it, so the first "x" does not reach the text.
    source_->SetMemoryError(0, 1);
    Run(*source_, {Typed("x")});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kNoMemory});
    EXPECT_EQ(TextsOf(kTextSource), Paragraphs({"Uno."}));
    // The next key acts again.
    Run(*source_, {Typed("x")});
    EXPECT_EQ(TextsOf(kTextSource), Paragraphs({"xUno."}));
}

TEST_F(TextPaneKeysTest, CharactersBeyondAsciiLandAsTheirWindows1252Bytes) {
    Fill(Paragraphs({""}));
    MakePanes();
    Place(*source_, At(1, 10), At(1, 10));
    // Typed takes Windows-1252 bytes, F1 for ñ and 80 for the euro sign, while CommitText below
    // takes UTF-8: C3 A9 is é and lands as the one byte E9.
    Run(*source_, {Typed("ni\xF1o \x80")});
    EXPECT_EQ(TextsOf(kTextSource), Paragraphs({"ni\xF1o \x80"}));
    // An input method's composed character lands the same way.
    driver_.CommitText(kSourceId, "\xC3\xA9");
    EXPECT_EQ(TextsOf(kTextSource), Paragraphs({"ni\xF1o \x80\xE9"}));

    // Characters Windows-1252 lacks beep and type nothing.
    const std::uint32_t beeps = driver_.BeepCount();
    // C4 85 is the letter ą and the four bytes after it are a single emoji. Each character gives
    // one beep however many bytes it has, which makes two.
    driver_.TypeUnicode(kSourceId, "\xC4\x85");
    driver_.CommitText(kSourceId, "\xF0\x9F\x98\x80");
    EXPECT_EQ(driver_.BeepCount(), beeps + 2);
    EXPECT_EQ(TextsOf(kTextSource), Paragraphs({"ni\xF1o \x80\xE9"}));
}

TEST_F(TextPaneKeysTest, CaretKeysMoveThroughTheLayout) {
    // Short paragraphs of one line each.
    Fill(Paragraphs({"uno dos tres", "cuatro cinco", "seis"}));
    MakePanes();
    struct Case {
        const char* name;
        CTextPosition from;
        std::uint16_t key;
        CTextPosition anchor;
        CTextPosition end;
    };
    // The lines of sentences 1 and 2 end at offset 22 and that of sentence 3 at 14, so Down from
    // (2, 20) is held back to 14. A word move goes to a word's start: from 10 over "uno " to 14,
    // or from 16 inside "dos" back to 14. Ctrl+End stops at offset 0 of the last sentence, in
    // front of its paragraph code.
    const std::vector<Case> cases = {
        {"Right", At(1, 10), svl::kKeyRight, At(1, 11), At(1, 11)},
        {"Right at a line's end", At(1, 22), svl::kKeyRight, At(2, 10), At(2, 10)},
        {"Left at a line's start", At(2, 10), svl::kKeyLeft, At(1, 22), At(1, 22)},
        {"End", At(1, 12), svl::kKeyEnd, At(1, 22), At(1, 22)},
        {"Shift+Home", At(1, 14), svl::kKeyHome | svl::kKeyShift, At(1, 14), At(1, 10)},
        {"Ctrl+Right", At(1, 10), svl::kKeyRight | svl::kKeyMod1, At(1, 14), At(1, 14)},
        {"Ctrl+Shift+Left", At(1, 16), svl::kKeyLeft | svl::kKeyMod1 | svl::kKeyShift, At(1, 16),
         At(1, 14)},
        {"Down keeps the column", At(1, 14), svl::kKeyDown, At(2, 14), At(2, 14)},
        {"Down past a short line's end", At(2, 20), svl::kKeyDown, At(3, 14), At(3, 14)},
        // The head record's line is the text's first.
        {"Up to the first line", At(1, 12), svl::kKeyUp, At(0, 0), At(0, 0)},
        {"Up on the first line stays", At(0, 0), svl::kKeyUp, At(0, 0), At(0, 0)},
        {"Down on the last line stays", At(3, 12), svl::kKeyDown, At(3, 12), At(3, 12)},
        {"Ctrl+Home", At(2, 12), svl::kKeyHome | svl::kKeyMod1, At(0, 0), At(0, 0)},
        {"Ctrl+End goes to the last sentence's start", At(1, 12), svl::kKeyEnd | svl::kKeyMod1,
         At(3, 0), At(3, 0)},
    };
    for (const Case& c : cases) {
        // Each case places its own caret, so none depends on where the one before it ended.
        Place(*source_, c.from, c.from);
        Run(*source_, {Pressed(c.key)});
        EXPECT_EQ(source_->GetSelectionRange().anchor, c.anchor) << c.name;
        EXPECT_EQ(Caret(*source_), c.end) << c.name;
    }
}

TEST_F(TextPaneKeysTest, VerticalMovesStartFromTheCaretsColumnAfterOtherChanges) {
    Fill(Paragraphs({"uno dos tres", "cuatro cinco", "seis siete"}));
    MakePanes();
    // The goal column of Right is left behind by typing and by a click.
    Place(*source_, At(1, 10), At(1, 10));
    // Right moves to 11 and the two letters to 13, and Down has to start from there. A column kept
    // from Right would put the caret at 11 on the next line.
    Run(*source_, {Pressed(svl::kKeyRight), Typed("ab"), Pressed(svl::kKeyDown)});
    EXPECT_EQ(Caret(*source_), At(2, 13));
    Place(*source_, At(2, 17), At(2, 17));
    Run(*source_, {Pressed(svl::kKeyDown)});
    EXPECT_EQ(Caret(*source_), At(3, 17));
    // An extended selection keeps its end's column too.
    Place(*source_, At(1, 10), At(1, 10));
    // Two steps right take the end from 10 to 12. Down then moves the end alone, and the anchor
    // stays at 10.
    Run(*source_,
        {Pressed(svl::kKeyRight | svl::kKeyShift), Pressed(svl::kKeyRight | svl::kKeyShift),
         Pressed(svl::kKeyDown | svl::kKeyShift)});
    EXPECT_EQ(source_->GetSelectionRange().anchor, At(1, 10));
    EXPECT_EQ(Caret(*source_), At(2, 12));
}

TEST_F(TextPaneKeysTest, PageDownMovesAPageAndCtrlDownTheNextUntranslatedSentence) {
    Texts sources;
    for (int k = 1; k <= 60; ++k)
        sources.push_back("Frase " + std::to_string(k) + ".");
    Fill(Paragraphs(sources));
    // Sentences 1 to 30 get a translation, which makes 31 the first one without.
    for (int k = 1; k <= 30; ++k)
        ASSERT_TRUE(
            document().SetSentenceText(kTextTranslation, k, CDynString("<pa1n1024>Hecho.")));
    MakePanes();
    Place(*source_, At(1, 12), At(1, 12));
    PaneLayout& layout = source_->GetLayout();
    // Measured before the key is pressed, since the page moves both lines. Each short sentence
    // takes one line and the head record the first, so a line's index is also its sentence number
    // and the two can be compared below.
    const std::size_t shown = layout.GetBottomLine() - layout.GetTopLine();
    Run(*source_, {Pressed(svl::kKeyPageDown)});
    // The line that was last shown is now near the top; the caret keeps
    // its place on the screen and its column.
    const std::int32_t top = layout.GetLine(layout.GetTopLine()).start.sentence;
    EXPECT_GE(top, static_cast<std::int32_t>(shown));
    EXPECT_LE(top, static_cast<std::int32_t>(shown) + 1);
    // The caret began one line below the top line, so it is again one below the new top.
    EXPECT_EQ(Caret(*source_), At(top + 1, 12));
    EXPECT_GT(source_->GetThumb(), 250);
    // Back at the top the head record's taller line lies under the caret's
    // point.
    Run(*source_, {Pressed(svl::kKeyPageUp)});
    EXPECT_EQ(layout.GetTopLine(), 0u);
    EXPECT_EQ(layout.GetLine(0).start.sentence, 0);
    EXPECT_EQ(Caret(*source_), At(0, 0));
    // Shift extends by a page.
    Place(*source_, At(2, 12), At(2, 12));
    Run(*source_, {Pressed(svl::kKeyPageDown | svl::kKeyShift)});
    EXPECT_EQ(source_->GetSelectionRange().anchor, At(2, 12));
    EXPECT_GT(Caret(*source_).sentence, top);
    Place(*source_, At(1, 12), At(1, 12));

    // The jump also selects the text of the sentence it finds: "Frase 31." has 9 characters, so
    // the selection runs from 10, just past the paragraph code, to 19.
    Run(*source_, {Pressed(svl::kKeyDown | svl::kKeyMod1)});
    EXPECT_EQ(source_->GetSelectionRange().anchor, At(31, 10));
    EXPECT_EQ(Caret(*source_), At(31, 19));
    // From an untranslated sentence, the next one after it.
    Run(*source_, {Pressed(svl::kKeyDown | svl::kKeyMod1)});
    EXPECT_EQ(Caret(*source_).sentence, 32);
}

TEST_F(TextPaneKeysTest, MenuTextsFollowTheSelectionAfterKeysWithoutACharacter) {
    Fill(Paragraphs({"Uno.", "Dos."}));
    MakePanes();
    Place(*source_, At(1, 12), At(1, 12));
    Run(*source_, {Typed("a"), Pressed(svl::kKeyRight), Pressed(svl::kKeyDown | svl::kKeyShift)});
    // Three keys give only two entries. The typed letter asks for no wording, Right leaves the
    // caret in one sentence, and Shift+Down stretches the selection over two.
    EXPECT_EQ(application_.one_sentence, std::vector<bool>({true, false}));
}

TEST_F(TextPaneKeysTest, CtrlShiftACyclesTheAccentBeforeTheCaret) {
    Fill(Paragraphs({"mama"}));
    document().SetLanguagePair(kLangSpanish, kLangEnglish);
    MakePanes();
    const std::uint16_t accent = svl::LetterKey('A') | svl::kKeyMod1 | svl::kKeyShift;
    // At the sentence's start and over a selection nothing changes.
    Place(*source_, At(1, 0), At(1, 0));
    Run(*source_, {Pressed(accent)});
    Place(*source_, At(1, 12), At(1, 14));
    Run(*source_, {Pressed(accent)});
    EXPECT_EQ(TextsOf(kTextSource), Paragraphs({"mama"}));

    // Offset 14 is right behind the last "a" of "mama". The accented letter is again one byte, E1,
    // so the caret keeps its offset.
    Place(*source_, At(1, 14), At(1, 14));
    Run(*source_, {Pressed(accent)});
    EXPECT_EQ(TextsOf(kTextSource), Paragraphs({"mam\xE1"}));
    EXPECT_EQ(Caret(*source_), At(1, 14));
}

TEST_F(TextPaneKeysTest, CtrlShiftKeysSwitchTheDisplaysAndShowTheTables) {
    Fill(Paragraphs({"uno\tdos"}));
    MakePanes();
    PaneLayout& layout = source_->GetLayout();
    // Counts the runs of one kind over all the lines of the layout, not just those on the screen.
    const auto runs = [&](LayoutRunKind kind) {
        int count = 0;
        for (std::size_t k = 0; k < layout.GetLineCount(); ++k)
            for (const auto& run : layout.GetLine(k).runs)
                count += run->kind == kind ? 1 : 0;
        return count;
    };
    // The pane is updated after the key, so that the counts are taken from a layout that has
    // caught up with the switch.
    const auto press = [&](char letter) {
        Run(*source_, {Pressed(svl::LetterKey(letter) | svl::kKeyMod1 | svl::kKeyShift)});
        source_->Update();
    };
    press('U');
    EXPECT_TRUE(layout.IsShowingCodes());
    EXPECT_GE(runs(LayoutRunKind::kCode), 2); // the paragraph code and "<T>"
    press('S');
    EXPECT_EQ(runs(LayoutRunKind::kNumber), 2);
    press('R');
    EXPECT_TRUE(layout.IsShowingAreas());
    // The three keys are toggles: pressing each a second time takes its display away again, and
    // the document's text is the same throughout.
    press('U');
    press('S');
    press('R');
    EXPECT_EQ(runs(LayoutRunKind::kCode), 0);
    EXPECT_EQ(runs(LayoutRunKind::kNumber), 0);
    EXPECT_FALSE(layout.IsShowingAreas());
    EXPECT_EQ(TextsOf(kTextSource), Paragraphs({"uno\tdos"}));

    bool shown = false;
    // The dialog is modal, so the key press does not return while it is open. The handler that
    // closes it has to be in place before T is pressed.
    driver_.WhenShown(kTablesView, [&] {
        shown = true;
        driver_.Close(kTablesView);
    });
    press('T');
    EXPECT_TRUE(shown);
}

TEST_F(TextPaneKeysTest, BackspaceAtTheTopLinesStartJoinsTheSentenceAboveIntoView) {
    Texts sources;
    for (int k = 1; k <= 40; ++k)
        sources.push_back("Frase " + std::to_string(k) + ".");
    Fill(Paragraphs(sources));
    MakePanes();
    PaneLayout& layout = source_->GetLayout();
    layout.PositionAt(At(20, 0));
    Place(*source_, At(20, 10), At(20, 10));
    // The test means something only if sentence 20 really is the top line, with sentence 19 out of
    // view above it.
    ASSERT_EQ(layout.GetLine(layout.GetTopLine()).start.sentence, 20);
    Run(*source_, {Pressed(svl::kKeyBackspace)});
    // TextsOf leaves out the head record, so index 18 is sentence 19. The joined sentence keeps
    // only the first paragraph code, and the caret stands at the seam: 10 for the code and 9 for
    // "Frase 19." make 19.
    EXPECT_EQ(TextsOf(kTextSource)[18], "<pa1n1024>Frase 19.Frase 20.");
    EXPECT_EQ(Caret(*source_), At(19, 19));
    EXPECT_EQ(layout.GetLine(layout.GetTopLine()).start, At(19, 0));
}

} // namespace
