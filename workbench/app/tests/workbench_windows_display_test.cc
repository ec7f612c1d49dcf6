// The workbench on a real X server with a window manager, as a user meets
// it: a document imported into a project, every command of the project
// window's menus chosen, each window it opens checked with the layout
// check, pictured and closed; the keys the menus show pressed in the
// project window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/help.h"
#include "platform/ui/key_event.h"
#include "platform/ui/menu.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/window_picture.h"
#include "platform/ui/testing/window_walk.h"
#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/app/tool_bar.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/open_project_dialog.h"
#include "workbench/workspace/find_dialog.h"
#include "workbench/workspace/interactive_dialog.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kWindow{ResType::kMDIWindow, ProjectWindow::kResource};
constexpr ResId kSourcePane = ResId{ResType::kControl, ProjectWindow::kSourcePaneId}.In(kWindow);
constexpr ResId kFindDialog{ResType::kModelessDialog, CFindUI::kResource};
constexpr std::uint16_t kTranslateDocumentCommand = 1601;
constexpr ResId kOpenDialog{ResType::kModalDialog, OpenProjectDialog::kResource};
constexpr ResId kInteractiveDialog{ResType::kModalDialog, InteractiveDialog::kResource};

// The project window's menu bar items, in order.
constexpr std::uint16_t kBarItems[] = {1101, 1102, 1106, 1104, 1105, 1108, 1109};

// Commands the walk leaves alone: they close the project or the program,
// or start another program.
bool Walked(std::uint16_t id) {
    constexpr std::uint16_t kLeft[] = {1203, 1220, 1906, 1620};
    return std::find(std::begin(kLeft), std::end(kLeft), id) == std::end(kLeft) &&
           !(id > 1213 && id < 1220); // the recent files
}

// The words of a pane of the interactive dialog as they read.
std::string Words(SentenceWordPane& pane) {
    std::string shown;
    for (const WordStripItem& item : pane.GetItems())
        shown +=
            (item.blank_before ? " " : "") + std::string(item.text.GetStr(), item.text.GetLength());
    return shown;
}

// The interactive dialog's entry panel lays its text against its bar's
// edge, as the dictionary window's does.
bool Accepted(ResId, const std::string& fault) {
    return fault == "ModalDialog 1258 Control 302 overlaps ModalDialog 1258 ScrollBar 304";
}

// A resource text as it reads, without its mnemonic mark.
std::string Shown(const svl::String& text) {
    std::string shown = text.Bytes();
    std::erase(shown, '~');
    return shown;
}

// The texts of the workbench's English interface that its interface in
// `language` has otherwise, the toolkit's English words of its buttons
// among them: a window of that interface that shows one shows English.
std::set<std::string> EnglishOnlyTexts(const std::string& language) {
    svl::ResMgr english;
    svl::ResMgr other;
    std::string error;
    EXPECT_TRUE(english.Load(LV_RUN_DIR "/LVWIN.RES", "en", error)) << error;
    EXPECT_TRUE(other.Load(LV_RUN_DIR "/LVWIN.RES", language, error)) << error;
    std::set<std::string> texts = {"Cancel", "Close", "Yes", "Apply", "Save", "Open", "Delete"};
    std::set<std::string> own;
    for (std::uint32_t id = 0; id <= 0xFFFF; ++id) {
        const auto key = static_cast<std::uint16_t>(id);
        if (other.HasString(key))
            own.insert(Shown(other.GetString(key)));
        if (english.HasString(key) && other.HasString(key) &&
            english.GetString(key).Bytes() != other.GetString(key).Bytes())
            texts.insert(Shown(english.GetString(key)));
    }
    for (const svl::ResId& id : english.GetWindowIds()) {
        const svl::WindowResource* window = other.FindWindow(id);
        if (window != nullptr)
            own.insert(Shown(window->title));
        if (window != nullptr && english.FindWindow(id)->title.Bytes() != window->title.Bytes())
            texts.insert(Shown(english.FindWindow(id)->title));
    }
    std::erase_if(texts,
                  [&](const std::string& text) { return text.size() < 3 || own.count(text) != 0; });
    return texts;
}

class WorkbenchWindowsDisplayTest : public ProjectWindowFixture {
protected:
    WorkbenchWindowsDisplayTest() {
        svl::Help::SetLauncher([](const std::string&) { return true; });
    }
    ~WorkbenchWindowsDisplayTest() override { svl::Help::SetLauncher({}); }

    // Writes the text file `name` in the test's directory; answers its path.
    std::string WriteText(const std::string& name, const std::string& text) {
        const std::string path = work_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Imports "flecha.txt", a UTF-8 text whose sentence holds the arrow
    // "\u2192" that Windows-1252 lacks, as "Aceptar" in the import dialog
    // does; answers its project window, null when none opened.
    ProjectWindow* ImportArrowText(MainWindow& window) {
        const std::string notes =
            WriteText("flecha.txt", "The arrow \xE2\x86\x92 shows the door.\n");
        driver_->WhenShown(kOpenDialog,
                           [&] { driver_->PressKey(kOpenDialog, svl::KeyCode(svl::kKeyReturn)); });
        if (!window.OpenProject(kLangEnglish, kLangSpanish, notes.c_str()))
            return nullptr;
        return dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
    }

    // Chooses the item of the popup as a click does.
    static void Choose(svl::PopupMenu& popup, std::uint16_t id) {
        popup.Activate();
        popup.Select(id);
        popup.Deactivate();
        svl::GetpApp()->Reschedule();
    }

    // Chooses every item of the popup and of the popups below it that the
    // walk takes, the project window active before each.
    void WalkPopup(svl::PopupMenu& popup, std::vector<std::uint16_t>& chosen) {
        for (std::uint16_t pos = 0; pos < popup.GetItemCount(); ++pos) {
            const std::uint16_t id = popup.GetItemId(pos);
            if (id == 0 || !Walked(id))
                continue;
            if (svl::PopupMenu* nested = popup.GetPopupMenu(id)) {
                WalkPopup(*nested, chosen);
                continue;
            }
            driver_->Activate(kWindow);
            Choose(popup, id);
            chosen.push_back(id);
            // A modeless window closes once the events after it are handled.
            svl::GetpApp()->Reschedule();
        }
    }

    // Every command of the project window's menu bar chosen while `walk`
    // watches.
    void WalkMenus(svl::testing::WindowWalk& walk, std::vector<std::uint16_t>& chosen) {
        walk.Start(*driver_);
        svl::MenuBar* bar = svl::GetAppMenu();
        ASSERT_NE(bar, nullptr);
        for (const std::uint16_t item : kBarItems) {
            svl::PopupMenu* popup = bar->GetPopupMenu(item);
            ASSERT_NE(popup, nullptr) << item;
            WalkPopup(*popup, chosen);
        }
        walk.Stop();
    }

    // Every window that shows while it watches, but the main and the
    // project window, checked, pictured and closed.
    svl::testing::WindowWalk walk_{
        "lvwin", [](ResId id) { return id == kMainWindowId || id == kWindow; }, Accepted};
};

// "lvwin notas.txt", Aceptar: the imported document is titled by its name;
// every command of the project window's menus runs without a crash, and
// every window one opens is laid out whole.
TEST_F(WorkbenchWindowsDisplayTest, EveryMenuCommandOfAProjectOpensItsWindowWhole) {
    const std::string notes = WriteText("notas.txt", "The black cat sleeps.\nThe dog eats.\n");
    std::vector<std::uint16_t> chosen;
    std::string title;
    std::vector<std::string> toolbar = {"not shown"};
    std::vector<std::size_t> entries;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        // The import dialog's default button: "Aceptar".
        driver_->WhenShown(kOpenDialog, [&] {
            svl::testing::SaveWindowPicture(kOpenDialog, "lvwin-import-dialog");
            driver_->PressKey(kOpenDialog, svl::KeyCode(svl::kKeyReturn));
        });
        ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, notes.c_str()));
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        title = driver_->GetTitle(kWindow).Bytes();
        svl::testing::SaveWindowPicture(kMainWindowId, "lvwin-main-window");
        // The toolbar's font lists, filled for the text at the caret, show
        // each of their entries whole.
        toolbar = svl::testing::LayoutFaults(kToolBarId);
        for (const std::uint16_t list : {11, 12})
            entries.push_back(
                driver_->GetEntries(ResId{ResType::kListBox, list}.In(kToolBarId)).size());
        WalkMenus(walk_, chosen);
        // The changed project is closed without saving.
        driver_->QueueAnswer(kAnswerNo);
    });
    EXPECT_NE(title.find("notas.txt"), std::string::npos) << title;
    EXPECT_TRUE(toolbar.empty()) << ::testing::PrintToString(toolbar);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_GE(entries[0], 2u) << "the font names";
    EXPECT_GE(chosen.size(), 50u);
    EXPECT_GE(walk_.Opened().size(), 15u) << ::testing::PrintToString(walk_.Opened());
    for (const auto& [window, faults] : walk_.Faults())
        ADD_FAILURE() << window << ":\n" << ::testing::PrintToString(faults);
}

// "lvwin notas.txt" in the German, French, Italian and Portuguese
// interfaces: every window a command of the project window's menus opens
// is laid out whole and shows no English text.
TEST_F(WorkbenchWindowsDisplayTest, EveryWindowOfTheMenusShowsTheInterfaceLanguage) {
    const std::string notes = WriteText("notas.txt", "The black cat sleeps.\nThe dog eats.\n");
    for (const std::string language : {"de", "fr", "it", "pt"}) {
        const std::string locale = language + "_" + static_cast<char>(std::toupper(language[0])) +
                                   static_cast<char>(std::toupper(language[1])) + ".UTF-8";
        setenv("LANG", locale.c_str(), 1);
        const std::set<std::string> english = EnglishOnlyTexts(language);
        ASSERT_GT(english.size(), 100u) << "the resources' texts besides the toolkit's words";
        svl::testing::WindowWalk walk(
            "lvwin-" + language, [](ResId id) { return id == kMainWindowId || id == kWindow; },
            Accepted);
        std::vector<std::string> found;
        walk.VisitEach([&](ResId id) {
            for (const svl::String& text : svl::testing::ShownTexts(id))
                if (english.count(text.Bytes()) != 0)
                    found.push_back(svl::ResIdName(id) + ": " + text.Bytes());
        });
        std::vector<std::uint16_t> chosen;
        Run([&](WorkbenchApplication&, MainWindow& window) {
            driver_->WhenShown(kOpenDialog, [&] {
                driver_->PressKey(kOpenDialog, svl::KeyCode(svl::kKeyReturn));
            });
            ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, notes.c_str()));
            svl::testing::SaveWindowPicture(kMainWindowId, "lvwin-" + language + "-main-window");
            WalkMenus(walk, chosen);
            driver_->QueueAnswer(kAnswerNo);
        });
        EXPECT_GE(walk.Opened().size(), 15u)
            << language << ": " << ::testing::PrintToString(walk.Opened());
        EXPECT_EQ(found, std::vector<std::string>{}) << language;
        for (const auto& [name, faults] : walk.Faults())
            ADD_FAILURE() << language << " " << name << ":\n" << ::testing::PrintToString(faults);
    }
}

// The keys the menus show work with the project window focused: Ctrl+B
// opens the find dialog, Ctrl+D translates the document.
TEST_F(WorkbenchWindowsDisplayTest, TheMenusKeysWorkInTheProjectWindow) {
    bool find_shown = false;
    std::string translated;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        const std::string path = SaveProject("keys.mtp", {"The dog eats."});
        ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, path.c_str()));
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        driver_->Activate(kWindow);
        driver_->PressKey(kSourcePane, svl::KeyCode(svl::LetterKey('B') | svl::kKeyMod1));
        find_shown = driver_->IsVisible(kFindDialog);
        driver_->Close(kFindDialog);
        driver_->Activate(kWindow);
        driver_->PressKey(kSourcePane, svl::KeyCode(svl::LetterKey('D') | svl::kKeyMod1));
        translated = Shown(project->GetTranslationPane());
        driver_->QueueAnswer(kAnswerNo);
    });
    EXPECT_TRUE(find_shown);
    EXPECT_NE(translated.find("perro"), std::string::npos) << translated;
}

// "~Interactivo" right after the project opens, before any click in its
// text: the current sentence moves to sentence 1 and the dialog shows its
// words and their translation.
TEST_F(WorkbenchWindowsDisplayTest, InteractiveTranslationRightAfterOpeningShowsSentenceOne) {
    std::string source;
    std::string target;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        const std::string path = SaveProject("cat.mtp", {"The black cat sleeps.", "I eat."});
        ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, path.c_str()));
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        driver_->WhenShown(kInteractiveDialog, [&] {
            svl::testing::SaveWindowPicture(kInteractiveDialog, "lvwin-interactive-dialog");
            InteractiveDialog* dialog = project->GetInteractiveDialog();
            ASSERT_NE(dialog, nullptr);
            source = Words(dialog->GetSourcePane());
            target = Words(dialog->GetTargetPane());
            driver_->Close(kInteractiveDialog);
        });
        EXPECT_TRUE(project->Command(ProjectWindow::kInteractiveCommand));
        driver_->QueueAnswer(kAnswerNo);
    });
    EXPECT_EQ(source, "The black cat sleeps.");
    EXPECT_NE(target.find("gato"), std::string::npos) << target;
}

// A character Windows-1252 lacks, imported from a UTF-8 text, shows in
// the source pane and in the translation, which keeps it in its place.
TEST_F(WorkbenchWindowsDisplayTest, TheArrowOfAnImportedTextShowsInBothPanes) {
    std::vector<std::u32string> shown;
    std::string translation;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        ProjectWindow* project = ImportArrowText(window);
        ASSERT_NE(project, nullptr);
        EXPECT_TRUE(project->Command(kTranslateDocumentCommand));
        svl::testing::SaveWindowPicture(kMainWindowId, "lvwin-unicode-character");
        for (TextPane* pane : {&project->GetSourcePane(), &project->GetTranslationPane()}) {
            std::u32string characters;
            PaneLayout& layout = pane->GetLayout();
            for (std::size_t k = 0; k < layout.GetLineCount(); ++k)
                for (const auto& run : layout.GetLine(k).runs)
                    if (run->kind == LayoutRunKind::kCharacter)
                        characters += run->character;
            shown.push_back(characters);
        }
        CDynString text;
        EXPECT_TRUE(project->GetDocument().GetSentenceText(kTextTranslation, 1, text));
        translation = std::string(text.View());
        driver_->QueueAnswer(kAnswerNo);
    });
    EXPECT_EQ(shown, (std::vector<std::u32string>{U"\u2192", U"\u2192"}));
    EXPECT_NE(translation.find("La flecha <eu0v+00008594> muestra la puerta."), std::string::npos)
        << translation;
}

// The interactive dialog on the imported sentence with the arrow: both
// word strips show the arrow in its place, not the byte that stands in
// for it, and their picture is left.
TEST_F(WorkbenchWindowsDisplayTest, TheInteractiveDialogShowsTheArrowInBothWordStrips) {
    std::vector<std::u32string> source;
    std::vector<std::u32string> target;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        ProjectWindow* project = ImportArrowText(window);
        ASSERT_NE(project, nullptr);
        driver_->WhenShown(kInteractiveDialog, [&] {
            InteractiveDialog* dialog = project->GetInteractiveDialog();
            ASSERT_NE(dialog, nullptr);
            svl::testing::SaveWindowPicture(kInteractiveDialog, "lvwin-interactive-arrow");
            for (const WordStripItem& item : dialog->GetSourcePane().GetItems())
                if (!item.characters.empty())
                    source.push_back(item.characters);
            for (const WordStripItem& item : dialog->GetTargetPane().GetItems())
                if (!item.characters.empty())
                    target.push_back(item.characters);
            driver_->Close(kInteractiveDialog);
        });
        EXPECT_TRUE(project->Command(ProjectWindow::kInteractiveCommand));
        driver_->QueueAnswer(kAnswerNo);
    });
    EXPECT_EQ(source, std::vector<std::u32string>{U"\u2192"});
    EXPECT_EQ(target, std::vector<std::u32string>{U"\u2192"});
}

} // namespace
