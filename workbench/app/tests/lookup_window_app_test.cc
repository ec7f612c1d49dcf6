// The dictionary windows in the workbench, over the English-Spanish pair of
// a run directory of the test program's own.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"
#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/editing/lookup_window.h"
#include "workbench/shell/language_pair_dialog.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr std::uint16_t kDictionariesItem = 1701;
constexpr ResId kPairDialog{ResType::kModalDialog, LanguagePairDialog::kResource};

ResId Child(ResType type, std::uint16_t id) {
    return ResId{type, id}.In(kLookupWindowId);
}

const ResId kSearchBox = Child(ResType::kComboBox, kLookupWordListIds.search_box);
// The field of a translation line in the entry editor.
const ResId kTranslationField = Child(ResType::kEdit, 226);

constexpr std::uint16_t kAlt = svl::kKeyMod2;
constexpr std::uint16_t kCtrl = svl::kKeyMod1;

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The dictionary windows open in front of the workbench.
LookupWindow* FrontLookupWindow() {
    LookupWindow* found = nullptr;
    for (MdiChildBase* window : LiveDocWindows())
        if (window->GetWindowKind() == kLookupWindowKind)
            found = static_cast<LookupWindow*>(window);
    return found;
}

std::string Target(LookupWindow& window) {
    EntryPanelRecord record;
    std::int32_t kind = 0;
    window.Content().GetEntryPanel().GetSelectedEntry(record, kind);
    return Str(record.target);
}

// Every test of the program runs from its own run directory, as the
// engine of a process keeps the dictionaries it opened first: what one
// stores never reaches the build's.
class LookupWindowAppTest : public ProjectWindowFixture {
protected:
    LookupWindowAppTest() { UsePrivateRunDirectory(); }
};

TEST_F(LookupWindowAppTest, TheDictionariesItemOpensAWindowForThePairTheDialogGives) {
    std::uint32_t after_cancel = 1;
    std::string search;
    std::string title;
    Run([&](WorkbenchApplication&, MainWindow& main) {
        driver_->WhenShown(kPairDialog, [&] {
            driver_->Click(ResId{ResType::kCancelButton, 2}.In(kPairDialog));
        });
        main.Command(kDictionariesItem);
        after_cancel = CountLookupWindows();
        driver_->WhenShown(kPairDialog, [&] {
            driver_->Click(ResId{ResType::kOKButton, 1}.In(kPairDialog));
        });
        main.Command(kDictionariesItem);
        if (LookupWindow* window = FrontLookupWindow()) {
            search = window->Content().GetWordList().GetSearchBox().GetText().Bytes();
            title = window->GetText().Bytes();
        }
    });
    EXPECT_EQ(after_cancel, 0u);
    EXPECT_FALSE(search.empty()) << "the source language's own name";
    EXPECT_TRUE(title.starts_with("Diccionario ")) << title;
    EXPECT_EQ(boxes_, 0u);
}

TEST_F(LookupWindowAppTest, AWordTypedShowsItsTranslationAndTheOtherDirectionLeadsBack) {
    std::string english;
    std::string cat;
    std::string title;
    std::string gato;
    Run([&](WorkbenchApplication& application, MainWindow&) {
        LookupWindow* window =
            ShowInLookupWindow(EnglishSpanish(application), CDynString(), false, false);
        ASSERT_NE(window, nullptr);
        english = window->Content().GetWordList().GetSearchBox().GetText().Bytes();
        driver_->Activate(kLookupWindowId);
        driver_->TypeText(kSearchBox, "cat");
        driver_->PressKey(kSearchBox, svl::KeyCode(svl::kKeyReturn));
        cat = Target(*window);
        driver_->Click(Child(ResType::kFixedBitmap, LookupContent::kReverseButton));
        title = window->GetText().Bytes();
        gato = Target(*window);
    });
    EXPECT_EQ(english, "English");
    EXPECT_EQ(cat, "gato");
    EXPECT_EQ(title, "Diccionario espa\xF1ol / ingl\xE9s");
    EXPECT_EQ(gato, "cat");
    EXPECT_EQ(boxes_, 0u);
}

// The keys of the entry editor's accept and reject, both those of its key
// table (Alt+I, Alt+B) and the mnemonics of its buttons ("~Aceptar",
// "~Rechazar"), act one after another in the workbench's dictionary
// window: a line typed is stored, or dropped once the user agrees, and
// the editor's keys stay in force after each.
TEST_F(LookupWindowAppTest, TheEditorsAcceptAndRejectKeysActOneAfterAnother) {
    struct Row {
        char letter;
        bool stores;
    };
    const Row rows[] = {{'I', true}, {'A', true}, {'B', false}, {'R', false}};
    std::vector<std::string> seen;
    std::string boxes;
    Run([&](WorkbenchApplication& application, MainWindow&) {
        LookupWindow* window =
            ShowInLookupWindow(EnglishSpanish(application), CDynString("giraffe"), false, false);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(driver_->Activate(kLookupWindowId));
        ASSERT_TRUE(driver_->Click(Child(ResType::kFixedBitmap, LookupContent::kEditButton)));
        ASSERT_TRUE(window->IsEditMode());
        EntryEditor& editor = window->Content().GetEditor();
        for (const Row& row : rows) {
            const int lines = editor.GetLineCount();
            ASSERT_TRUE(driver_->Click(kTranslationField)) << row.letter;
            ASSERT_TRUE(
                driver_->PressKeyAtFocus(kLookupWindowId, svl::KeyCode(kCtrl | svl::kKeyReturn)));
            ASSERT_TRUE(driver_->TypeAtFocus(kLookupWindowId,
                                             svl::String(std::string("clave ") + row.letter)));
            if (!row.stores)
                driver_->QueueAnswer(svl::kRetYes);
            ASSERT_TRUE(driver_->PressKeyAtFocus(kLookupWindowId,
                                                 svl::KeyCode(kAlt | svl::LetterKey(row.letter))));
            seen.push_back(std::string(1, row.letter) + (editor.IsModified() ? " modified" : "") +
                           " " + std::to_string(editor.GetLineCount() - lines));
        }
        for (const svl::testing::ShownBox& box : driver_->Boxes())
            boxes += box.text.Bytes() + "\n";
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"I 1", "A 1", "B 0", "R 0"})) << boxes;
}

// The entry editor's lists on the line of a word (the dictionaries) and on
// the line of a section (the parts of speech, and the genders of a Spanish
// noun) drop down with their entries whole: the layout check finds no
// fault with each line current, and the pictures are left.
TEST_F(LookupWindowAppTest, TheEntryEditorsListsShowTheirEntriesOnTheirLines) {
    struct Line {
        int line;
        std::vector<std::uint16_t> lists;
        const char* picture;
    };
    // The editor opens on the word by "Editar palabra", or on a new word by
    // "Agregar palabra".
    struct Row {
        std::int32_t source;
        std::int32_t target;
        const char* word;
        LookupContent::Button button;
        std::vector<Line> lines;
    };
    const Row rows[] = {
        {kLangEnglish,
         kLangSpanish,
         "",
         LookupContent::kAddButton,
         {{0, {212}, "lvwin-entry-editor-new-word"}}},
        {kLangEnglish,
         kLangSpanish,
         "giraffe",
         LookupContent::kEditButton,
         {{1, {215}, "lvwin-entry-editor-section-line"}}},
        {kLangSpanish,
         kLangEnglish,
         "jirafa",
         LookupContent::kEditButton,
         {{1, {215, 216}, "lvwin-entry-editor-gender"}}},
    };
    std::vector<std::string> faults;
    std::vector<std::size_t> entries;
    Run([&](WorkbenchApplication& application, MainWindow&) {
        for (const Row& row : rows) {
            const LanguagePairRef pair = application.GetSession()->FindLanguagePair(
                static_cast<std::int16_t>(LangIdOfLanguage(row.source)),
                static_cast<std::int16_t>(LangIdOfLanguage(row.target)), CWideString(),
                CWideString());
            LookupWindow* window = ShowInLookupWindow(pair, CDynString(row.word), false, true);
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(driver_->Activate(kLookupWindowId));
            ASSERT_TRUE(driver_->Click(Child(ResType::kFixedBitmap, row.button)));
            EntryEditor& editor = window->Content().GetEditor();
            for (const Line& line : row.lines) {
                ASSERT_TRUE(
                    driver_->PressKeyAtFocus(kLookupWindowId, svl::KeyCode(kCtrl | svl::kKeyHome)));
                for (int tries = 0; tries < 12 && editor.GetCurrentLine() != line.line; ++tries)
                    ASSERT_TRUE(
                        driver_->PressKeyAtFocus(kLookupWindowId, svl::KeyCode(svl::kKeyTab)));
                ASSERT_EQ(editor.GetCurrentLine(), line.line) << line.picture;
                for (const std::string& fault : svl::testing::LayoutFaults(kLookupWindowId))
                    faults.push_back(std::string(line.picture) + ": " + fault);
                svl::testing::SaveWindowPicture(kLookupWindowId, line.picture);
                for (const std::uint16_t list : line.lists)
                    entries.push_back(
                        driver_->IsVisible(Child(ResType::kListBox, list))
                            ? driver_->GetEntries(Child(ResType::kListBox, list)).size()
                            : 0);
            }
            ASSERT_TRUE(driver_->PressKeyAtFocus(kLookupWindowId,
                                                 svl::KeyCode(kAlt | svl::LetterKey('B'))));
            ASSERT_FALSE(window->IsEditMode());
            // The next pair's window is the only one of its kind.
            ASSERT_TRUE(driver_->Close(kLookupWindowId));
            svl::GetpApp()->Reschedule();
        }
    });
    EXPECT_EQ(faults, std::vector<std::string>{});
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_GE(entries[0], 1u) << "the dictionaries";
    EXPECT_GE(entries[1], 5u) << "the parts of speech";
    EXPECT_GE(entries[3], 3u) << "the genders";
}

} // namespace
