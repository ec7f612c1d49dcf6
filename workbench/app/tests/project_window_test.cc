#include "workbench/workspace/project_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "workbench/app/tests/project_window_fixture.h"
#include "workbench/shell/message_box.h"

namespace {

// A saved English-Spanish project of three sentences, two translated.
class ProjectWindowTest : public ProjectWindowFixture {
protected:
    std::string SaveStory() {
        return SaveProject("story.mtp", {"One dog.", "Two cats.", "Three."},
                           {{1, "Un perro."}, {2, "Dos gatos."}});
    }
};

TEST_F(ProjectWindowTest, AnOpenedProjectShowsItsSentencesInBothPanesUnderThePairsName) {
    bool opened = false;
    std::string title;
    std::string pair_name;
    std::string source;
    std::string translation;
    int accelerators = 0;
    std::int32_t moved = 0;
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        opened = window.OpenProject(kLangEnglish, kLangSpanish, SaveStory().c_str());
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        title = project->GetText().Bytes();
        pair_name = WideToDynString(project->GetLanguagePair().GetName()).GetStr();
        source = Shown(project->GetSourcePane());
        translation = Shown(project->GetTranslationPane());
        accelerators = application.GetAcceleratorKind();
        project->GetSourcePane().GoToSentence(1);
        EXPECT_TRUE(project->Command(TextPane::kNextCommand));
        moved = project->GetCurrentSentence();
    });
    EXPECT_TRUE(opened);
    EXPECT_NE(pair_name.find(" / "), std::string::npos) << pair_name;
    EXPECT_EQ(title, pair_name + " story.mtp");
    for (const char* sentence : {"One dog.", "Two cats.", "Three."})
        EXPECT_NE(source.find(sentence), std::string::npos) << source;
    for (const char* sentence : {"Un perro.", "Dos gatos."})
        EXPECT_NE(translation.find(sentence), std::string::npos) << translation;
    EXPECT_EQ(accelerators, ProjectWindow::kAccelerators);
    EXPECT_EQ(moved, 2);
}

// A changed project closed with "No" is asked about once: when the main
// window closes afterwards it does not ask again, and the workbench ends.
TEST_F(ProjectWindowTest, AChangedProjectClosedWithNoIsNotAskedAgain) {
    bool closed = false;
    Run([&](WorkbenchApplication&, MainWindow& window) {
        ASSERT_TRUE(window.OpenProject(kLangEnglish, kLangSpanish, SaveStory().c_str()));
        auto* project = dynamic_cast<ProjectWindow*>(window.GetLastProjectWindow());
        ASSERT_NE(project, nullptr);
        project->GetDocument().SetModified();
        // A second question would take the second answer, so that the
        // workbench still ends and the count shows it.
        driver_->QueueAnswer(kAnswerNo);
        driver_->QueueAnswer(kAnswerNo);
        closed = project->Close();
        EXPECT_TRUE(project->Close()) << "a closed window agrees at once";
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(boxes_, 1u);
}

TEST_F(ProjectWindowTest, UnnamedProjectsTakeTheNextRunningNumber) {
    std::vector<std::string> titles;
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        const LanguagePairRef pair = EnglishSpanish(application);
        ASSERT_FALSE(pair.IsEmpty());
        for (int k = 0; k < 2; ++k) {
            MdiChildBase* made =
                MakeProjectWindow(window, pair, std::make_unique<CProjectDocument>());
            ASSERT_NE(made, nullptr);
            titles.push_back(made->GetText().Bytes());
        }
    });
    ASSERT_EQ(titles.size(), 2u);
    const std::string untitled = "Sin título ";
    const std::size_t cut = titles[0].rfind(untitled);
    ASSERT_NE(cut, std::string::npos) << titles[0];
    const int first = std::stoi(titles[0].substr(cut + untitled.size()));
    EXPECT_EQ(titles[1], titles[0].substr(0, cut) + untitled + std::to_string(first + 1));
}

TEST_F(ProjectWindowTest, SaveAsNamesTheProjectAndItsTitle) {
    std::string title;
    std::string name;
    const std::string path = work_ / "named.mtp";
    Run([&](WorkbenchApplication& application, MainWindow& window) {
        auto document = std::make_unique<CProjectDocument>();
        auto* project = static_cast<ProjectWindow*>(
            MakeProjectWindow(window, EnglishSpanish(application), std::move(document)));
        ASSERT_NE(project, nullptr);
        driver_->QueueFile(path.c_str());
        EXPECT_TRUE(project->Command(ProjectWindow::kSaveAsCommand));
        title = project->GetText().Bytes();
        name = project->GetDocumentPath().GetStr();
    });
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(name, path);
    EXPECT_EQ(title.substr(title.size() - 10), " named.mtp");
}

} // namespace
