// The dictionary editor on an X server with a window manager, used as a
// user uses it: every window it opens is checked with the layout check
// (designed size, every control shown and inside, no overlaps, no text
// cut), its keys are pressed, and a picture of it is left in the build
// directory.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editorapp/editor_lookup_window.h"
#include "editorapp/editor_word_search_window.h"
#include "editorapp/tests/editor_fixture.h"
#include "platform/ui/help.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/window_picture.h"
#include "platform/ui/testing/window_walk.h"
#include "workbench/editing/attributes_dialog.h"
#include "workbench/editing/entry_panel.h"
#include "workbench/editing/specify_inflections_dialog.h"
#include "workbench/editing/word_list_panel.h"

namespace {

using svl::KeyCode;
using svl::ResId;
using svl::ResType;
using svl::testing::LayoutFaults;
using svl::testing::SaveWindowPicture;

constexpr ResId kLookup = EditorLookupWindow::kResource;
constexpr ResId kWordSearch = EditorWordSearchWindow::kResource;
constexpr ResId kMorphology{ResType::kModalDialog, SpecifyInflectionsDialog::kResource};
constexpr ResId kAttributes{ResType::kModalDialog, AttributesDialog::kResource};

constexpr std::uint16_t kAlt = svl::kKeyMod2;
constexpr std::uint16_t kCtrl = svl::kKeyMod1;

ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kLookup);
}

ResId Button(LookupContent::Button button) {
    return Child(ResType::kFixedBitmap, button);
}

const ResId kSearchBox = Child(ResType::kComboBox, kLookupWordListIds.search_box);
// The field of a translation line in the entry editor.
const ResId kTranslationField = Child(ResType::kEdit, 226);

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

std::string Target(EditorLookupWindow& window) {
    EntryPanelRecord record;
    std::int32_t kind = 0;
    window.Content().GetEntryPanel().GetSelectedEntry(record, kind);
    return Text(record.target);
}

// Every translation the entry panel shows, in order.
std::vector<std::string> Targets(EditorLookupWindow& window) {
    std::vector<std::string> targets;
    for (const EntryPanelRecord& record :
         window.Content().GetEntryPanel().GetTextPane().GetContents().records)
        targets.push_back(Text(record.target));
    return targets;
}

class EditorDisplayTest : public EditorFixture {
protected:
    // Every test edits, or may: the dictionaries are the program's own.
    EditorDisplayTest() {
        svl::Help::SetLauncher([](const std::string&) { return true; });
        UsePrivateRunDirectory();
    }
    ~EditorDisplayTest() override { svl::Help::SetLauncher({}); }

    // The window of `id` as the layout check sees it, with its picture.
    void Check(ResId id, const std::string& picture) {
        EXPECT_EQ(svl::testing::FaultLines(LayoutFaults(id)), "") << picture;
        SaveWindowPicture(id, picture);
    }

    // The texts of the message boxes shown so far, one a line.
    std::string BoxTexts() const {
        std::string texts;
        for (const svl::testing::ShownBox& box : driver_->Boxes())
            texts += box.text.Bytes() + "\n";
        return texts;
    }

    void Press(std::uint16_t key) {
        ASSERT_TRUE(driver_->PressKeyAtFocus(kLookup, KeyCode(key))) << key;
    }

    // Looks `word` up by keyboard: typed into the search box, which has the
    // focus when the window comes to the front, and Return.
    void LookUpByKeyboard(const std::string& word) {
        ASSERT_TRUE(driver_->Activate(kLookup));
        ResId focus;
        ASSERT_TRUE(driver_->GetFocus(focus));
        ASSERT_EQ(focus, kSearchBox);
        ASSERT_TRUE(driver_->TypeAtFocus(kLookup, svl::String(word)));
        Press(svl::kKeyReturn);
    }

    // "Editar palabra": the entry editor opens on the word looked up, the
    // keys in the field of its first translation line.
    void OpenEditor(EditorLookupWindow& window) {
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kEditButton)));
        ASSERT_TRUE(window.Content().IsEditMode());
        ResId focus;
        ASSERT_TRUE(driver_->GetFocus(focus));
        ASSERT_EQ(focus, kTranslationField);
    }

    // Tab through the editor's lines until `line` is the current one.
    void TabToLine(EntryEditor& editor, int line) {
        Press(kCtrl | svl::kKeyHome);
        for (int tries = 0; tries < 12 && editor.GetCurrentLine() != line; ++tries)
            Press(svl::kKeyTab);
        ASSERT_EQ(editor.GetCurrentLine(), line);
    }
};

// Every command of the dictionary window, its buttons and its keys, on
// "giraffe", and the entry editor's keys on its lines: each window one
// opens is checked, pictured, has its keys pressed and is closed, and
// none ends the program.
TEST_F(EditorDisplayTest, EveryCommandOfTheDictionaryWindowOpensItsWindowWhole) {
    // The attributes dialog's grid scrolls in its frame: the boxes below
    // it lie outside the dialog until scrolled to.
    svl::testing::WindowWalk walk(
        "lexedit", [](ResId id) { return id == kLookup; },
        [](ResId id, const std::string& fault) {
            return id == kAttributes && fault.find(" TriStateBox ") != std::string::npos &&
                   fault.ends_with(" runs out of its window");
        });
    walk.VisitWith(kWordSearch, [this](ResId id) {
        for (const std::uint16_t key : {svl::kKeyTab, svl::kKeyTab, svl::kKeyReturn,
                                        static_cast<std::uint16_t>(svl::kKeyShift | svl::kKeyTab)})
            EXPECT_TRUE(driver_->PressKeyAtFocus(id, KeyCode(key))) << key;
    });
    walk.VisitWith(kMorphology, [this](ResId id) {
        for (const std::uint16_t key : {svl::kKeyDown, svl::kKeyTab, svl::kKeyUp})
            EXPECT_TRUE(driver_->PressKeyAtFocus(id, KeyCode(key))) << key;
    });
    std::string giraffe;
    const int status = RunEditor([&](EditorApplication& application, EditorLookupWindow& window) {
        Check(kLookup, "lexedit-dictionary-window");
        LookUpByKeyboard("giraffe");
        giraffe = Target(window);
        Check(kLookup, "lexedit-dictionary-window-entry");
        walk.Start(*driver_);

        // "Buscar" hides the word list and shows it again.
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kSearchButton)));
        Check(kLookup, "lexedit-dictionary-window-entries-only");
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kSearchButton)));
        // The other direction, and back.
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kReverseButton)));
        Check(kLookup, "lexedit-dictionary-window-reversed");
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kReverseButton)));
        LookUpByKeyboard("giraffe");
        // The inflections open in a window of their own.
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kInflectButton)));
        application.Reschedule();
        ASSERT_TRUE(driver_->Activate(kLookup));
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kCopyButton)));
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kHelpButton)));
        // The window's own keys, from the search box.
        for (const std::uint16_t key :
             {static_cast<std::uint16_t>(kCtrl | svl::LetterKey('C')),
              static_cast<std::uint16_t>(kCtrl | svl::LetterKey('V')),
              static_cast<std::uint16_t>(kCtrl | svl::LetterKey('X')), svl::kKeyTab,
              static_cast<std::uint16_t>(svl::kKeyShift | svl::kKeyTab)})
            Press(key);
        LookUpByKeyboard("giraffe");

        // The entry editor takes the entry panel's place; its keys on each
        // kind of line: the root word, the section, the translation.
        OpenEditor(window);
        Check(kLookup, "lexedit-entry-editor");
        EntryEditor& editor = window.Content().GetEditor();
        for (const int line : {1, 2, 0}) {
            TabToLine(editor, line);
            for (const std::uint16_t key :
                 {svl::FunctionKey(5), svl::FunctionKey(6), svl::kKeyPageDown, svl::kKeyPageUp,
                  static_cast<std::uint16_t>(kCtrl | svl::kKeyEnd),
                  static_cast<std::uint16_t>(kCtrl | svl::kKeyRight),
                  static_cast<std::uint16_t>(kCtrl | svl::kKeyLeft),
                  static_cast<std::uint16_t>(kCtrl | svl::kKeyDown),
                  static_cast<std::uint16_t>(kCtrl | svl::kKeyUp),
                  static_cast<std::uint16_t>(kCtrl | svl::kKeyDelete)}) {
                TabToLine(editor, line);
                Press(key);
            }
        }
        // The keys changed nothing (each change they tried was refused or
        // cancelled): Alt+B leaves the editor at once.
        ASSERT_TRUE(driver_->Click(kTranslationField));
        Press(kAlt | svl::LetterKey('B'));
        EXPECT_FALSE(window.Content().IsEditMode()) << BoxTexts();
        // A new word, given up at once.
        ASSERT_TRUE(driver_->Click(Button(LookupContent::kAddButton)));
        EXPECT_TRUE(window.Content().IsEditMode());
        Check(kLookup, "lexedit-entry-editor-new-word");
        Press(kAlt | svl::LetterKey('R'));
        EXPECT_FALSE(window.Content().IsEditMode());
        walk.Stop();
        Check(kLookup, "lexedit-dictionary-window-at-the-end");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(giraffe, "jirafa");
    const std::vector<std::string>& opened = walk.Opened();
    for (const ResId id : {kWordSearch, kMorphology, kAttributes})
        EXPECT_NE(std::find(opened.begin(), opened.end(), svl::ResIdName(id)), opened.end())
            << svl::ResIdName(id) << " in " << ::testing::PrintToString(opened);
    for (const auto& [name, faults] : walk.Faults())
        ADD_FAILURE() << name << ":\n" << svl::testing::FaultLines(faults);
}

// F5 on the section of a noun: the morphology window names the models by
// an English word and its forms, no English word of explanation in the
// Spanish interface, and shows the forms of the model chosen.
TEST_F(EditorDisplayTest, TheMorphologyWindowShowsTheModelsByTheirFormsAlone) {
    const ResId models = ResId{ResType::kListBox, 5}.In(kMorphology);
    const ResId forms = ResId{ResType::kMultiLineEdit, 6}.In(kMorphology);
    std::vector<svl::String> entries;
    std::string shown;
    std::string title;
    const int status = RunEditor([&](EditorApplication&, EditorLookupWindow& window) {
        LookUpByKeyboard("giraffe");
        OpenEditor(window);
        TabToLine(window.Content().GetEditor(), 1);
        driver_->WhenShown(kMorphology, [&] {
            Check(kMorphology, "lexedit-morphology-window");
            entries = driver_->GetEntries(models);
            shown = driver_->GetText(forms).Bytes();
            title = driver_->GetTitle(kMorphology).Bytes();
            driver_->Close(kMorphology);
        });
        Press(svl::FunctionKey(5));
        Press(kAlt | svl::LetterKey('B'));
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(title, "Especificar inflexiones");
    EXPECT_EQ(entries, (std::vector<svl::String>{"book (-s)", "knife (-ves)", "advice (\x97)",
                                                 "sheep (sheep)"}));
    EXPECT_EQ(shown, "giraffe, giraffes, giraffe's, giraffes'");
}

// F1 opens the help window on the page of what the user is doing, from
// the help pages of the run directory, whatever browser the desktop has:
// the dictionary window's page, the entry editor's page in edit mode.
// Alt+Left goes back a page; Escape closes the window.
TEST_F(EditorDisplayTest, F1OpensTheHelpWindowOnThePageOfTheWindow) {
    svl::Help::SetLauncher({});
    svl::Help::SetDocumentationDirectory(std::string(LV_RUN_DIR) + "/help");
    std::vector<std::string> titles;
    const int status = RunEditor([&](EditorApplication&, EditorLookupWindow& window) {
        const auto help = [&](const std::string& picture) {
            Press(svl::FunctionKey(1));
            ASSERT_TRUE(driver_->IsVisible(svl::kHelpWindow)) << BoxTexts();
            ASSERT_TRUE(driver_->Activate(svl::kHelpWindow));
            titles.push_back(driver_->GetTitle(svl::kHelpWindow).Bytes());
            Check(svl::kHelpWindow, picture);
            EXPECT_TRUE(driver_->PressKeyAtFocus(svl::kHelpWindow, KeyCode(kAlt | svl::kKeyLeft)));
            EXPECT_TRUE(driver_->PressKeyAtFocus(svl::kHelpWindow, KeyCode(svl::kKeyEscape)));
            EXPECT_FALSE(driver_->IsVisible(svl::kHelpWindow));
        };
        LookUpByKeyboard("giraffe");
        help("lexedit-help");
        LookUpByKeyboard("giraffe");
        OpenEditor(window);
        help("lexedit-help-editing");
        ASSERT_TRUE(driver_->Click(kTranslationField));
        Press(kAlt | svl::LetterKey('B'));
    });
    svl::Help::SetDocumentationDirectory("");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(boxes_, 0u);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"La ventana del diccionario", "Editar las entradas"}));
}

// The keys of the editor's accept and reject, both those of its key table
// and the mnemonics of its buttons ("~Aceptar", "~Rechazar"), act as the
// buttons: a line typed is stored, or dropped once the user agrees.
TEST_F(EditorDisplayTest, TheAcceptAndRejectKeysActAsTheirButtons) {
    struct Row {
        char letter;
        bool stores;
    };
    const Row rows[] = {{'I', true}, {'A', true}, {'B', false}, {'R', false}};
    std::vector<std::string> seen;
    std::string boxes;
    const int status = RunEditor([&](EditorApplication&, EditorLookupWindow& window) {
        LookUpByKeyboard("giraffe");
        OpenEditor(window);
        EntryEditor& editor = window.Content().GetEditor();
        for (const Row& row : rows) {
            const int lines = editor.GetLineCount();
            ASSERT_TRUE(driver_->Click(kTranslationField));
            Press(kCtrl | svl::kKeyReturn);
            ASSERT_TRUE(
                driver_->TypeAtFocus(kLookup, svl::String(std::string("clave ") + row.letter)));
            ASSERT_TRUE(editor.IsModified() || editor.GetLineCount() == lines + 1);
            if (!row.stores)
                driver_->QueueAnswer(svl::kRetYes);
            Press(kAlt | svl::LetterKey(row.letter));
            seen.push_back(std::string(1, row.letter) + (editor.IsModified() ? " modified" : "") +
                           " " + std::to_string(editor.GetLineCount() - lines));
        }
        boxes = BoxTexts();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"I 1", "A 1", "B 0", "R 0"})) << boxes;
}

// "giraffe" looked up, the editor opened, a translation typed on a new
// line and moved first, accepted with Alt+I and the editor left; the
// program closed and started again shows the translation first.
TEST_F(EditorDisplayTest, AnEntryEditedByKeyboardIsThereWhenTheDictionaryOpensAgain) {
    std::vector<std::string> before;
    std::vector<std::string> after;
    EXPECT_EQ(RunEditor([&](EditorApplication&, EditorLookupWindow& window) {
                  LookUpByKeyboard("giraffe");
                  before = Targets(window);
                  OpenEditor(window);
                  Press(kCtrl | svl::kKeyReturn);
                  ASSERT_TRUE(driver_->TypeAtFocus(kLookup, svl::String("camelopardo")));
                  Press(kCtrl | svl::kKeyUp);
                  Check(kLookup, "lexedit-entry-editor-typed");
                  Press(kAlt | svl::LetterKey('I'));
                  EXPECT_FALSE(window.Content().GetEditor().IsModified());
                  ASSERT_TRUE(driver_->Click(Button(LookupContent::kEditButton)));
                  EXPECT_FALSE(window.Content().IsEditMode());
              }),
              0);
    EXPECT_EQ(RunEditor([&](EditorApplication&, EditorLookupWindow& window) {
                  LookUpByKeyboard("giraffe");
                  after = Targets(window);
                  Check(kLookup, "lexedit-dictionary-window-edited-entry");
              }),
              0);
    EXPECT_EQ(boxes_, 0u);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), "jirafa");
    std::vector<std::string> expected = {"camelopardo"};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(after, expected);
}

} // namespace
