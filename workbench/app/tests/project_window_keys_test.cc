#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/key_event.h"
#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/shell/message_box.h"
#include "workbench/workspace/mdf_debug_view.h"

namespace {

constexpr svl::ResId kWindow{svl::ResType::kMDIWindow, ProjectWindow::kResource};
constexpr svl::ResId kSourcePane =
    svl::ResId{svl::ResType::kControl, ProjectWindow::kSourcePaneId}.In(kWindow);
constexpr svl::ResId kTranslationPane =
    svl::ResId{svl::ResType::kControl, ProjectWindow::kTranslationPaneId}.In(kWindow);
constexpr svl::ResId kTablesView{svl::ResType::kModalDialog, MdfDebugView::kResource};

using ProjectWindowKeysTest = ProjectWindowFixture;

// The panes of a real project window get the keys before the accelerator
// tables; keys they do not use reach the tables.
TEST_F(ProjectWindowKeysTest, ThePanesTakeTheirKeysBeforeTheAccelerators) {
    std::vector<std::string> sources;
    std::vector<std::string> boxes;
    bool tables_shown = false;
    bool translation_active = false;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        const std::string path =
            SaveProject("keys.mtp", {"One dog.", "Two cats."}, {{1, "Un perro."}});
        ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, path.c_str()));
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        driver_->Activate(kWindow);
        TextPane& source = project->GetSourcePane();
        source.SetSelection(CTextRange({1, 14, 2}, {1, 14, 2}), false, false);
        // Return is the default button's key of other tables: here it edits.
        driver_->TypeText(kSourcePane, "big ");
        driver_->PressKey(kSourcePane, svl::KeyCode(svl::kKeyReturn));
        for (std::int32_t k = 1; k < project->GetDocument().GetCount(); ++k) {
            CDynString text;
            project->GetDocument().GetSentenceText(kTextSource, k, text);
            sources.push_back(text.GetStr());
        }

        TextPane& translation = project->GetTranslationPane();
        translation.SetSelection(CTextRange({1, 12, 2}, {1, 12, 2}), false, false);
        driver_->PressKey(kTranslationPane, svl::KeyCode(svl::kKeyReturn));
        for (const svl::testing::ShownBox& box : driver_->Boxes())
            boxes.push_back(box.text.Bytes());

        driver_->WhenShown(kTablesView, [&] {
            tables_shown = true;
            driver_->Close(kTablesView);
        });
        driver_->PressKey(kSourcePane,
                          svl::KeyCode(svl::LetterKey('T') | svl::kKeyMod1 | svl::kKeyShift));
        // F6 is no key of the pane's: the window's table swaps the panes.
        driver_->PressKey(kSourcePane, svl::KeyCode(svl::FunctionKey(6)));
        translation_active = &project->GetActivePane() == &project->GetTranslationPane();
        // The changed project is closed without saving.
        driver_->QueueAnswer(kAnswerNo);
    });
    // Return made the rest a paragraph in a style of its own.
    EXPECT_EQ(sources, (std::vector<std::string>{"<pa1n1024>One big ", "<pa1n1025>dog.",
                                                 "<pa1n1024>Two cats."}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "No se permiten p\xE1rrafos nuevos\nen la ventana de traducci\xF3n. "
                        "Cambios en la ventana de traducci\xF3n\nse deben limitar a una "
                        "oraci\xF3n.");
    EXPECT_TRUE(tables_shown);
    EXPECT_TRUE(translation_active);
}

} // namespace
