#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/language_table.h"
#include "documents/project_document.h"
#include "engine/startup_sources.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/app/main_window.h"
#include "workbench/app/project_window_maker.h"
#include "workbench/app/workbench_application.h"
#include "workbench/shell/tests/private_run_directory.h"
#include "workbench/shell/translation_session.h"
#include "workbench/workspace/project_window.h"

// The Spanish workbench of the run directory, its settings in a directory
// of the test's own, with the real project window maker.
class ProjectWindowFixture : public testing::Test {
protected:
    // The documents' working files go to one directory for the whole
    // process, which takes it once.
    static void SetUpTestSuite() {
        StartupSources().program_file_name = &RunDirectoryProgram;
        temp_ = new TempDirectory;
        setenv("TEMP", temp_->Path().c_str(), 1);
    }
    static void TearDownTestSuite() {
        unsetenv("TEMP");
        delete temp_;
        temp_ = nullptr;
    }

    ProjectWindowFixture() {
        setenv("XDG_CONFIG_HOME", config_home_.Path().c_str(), 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "es_ES.UTF-8", 1);
    }
    ~ProjectWindowFixture() override {
        unsetenv("XDG_CONFIG_HOME");
        ProgramDirectory() = LV_RUN_DIR;
    }

    // The workbench runs from a run directory of the test program's own
    // (private_run_directory.h), so that the entries it stores stay there.
    void UsePrivateRunDirectory() {
        const std::string run = PrivateRunDirectory(LV_RUN_DIR, "lvwin");
        ASSERT_FALSE(run.empty());
        ProgramDirectory() = run;
    }

    // Runs the workbench with the program arguments after "lvwin"; `step`
    // runs once the main window shows, then the main window is closed.
    void Run(const std::function<void(WorkbenchApplication&, MainWindow&)>& step,
             const std::vector<std::string>& arguments = {}) {
        WorkbenchApplication application(ProgramDirectory(),
                                         [] { return std::make_unique<TranslationSession>(); });
        application.SetProjectWindowMaker(MakeProjectWindow);
        svl::testing::UiDriver driver;
        driver_ = &driver;
        driver.WhenShown(kMainWindowId, [&] {
            step(application, *application.GetMainWindow());
            driver.Close(kMainWindowId);
        });
        std::vector<const char*> argv = {"lvwin"};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        EXPECT_EQ(application.Main(static_cast<int>(argv.size()), const_cast<char**>(argv.data())),
                  0);
        boxes_ = driver.Boxes().size();
        driver_ = nullptr;
    }

    // The English-Spanish pair of the run directory.
    static LanguagePairRef EnglishSpanish(WorkbenchApplication& application) {
        return application.GetSession()->FindLanguagePair(
            static_cast<std::int16_t>(LangIdOfLanguage(kLangEnglish)),
            static_cast<std::int16_t>(LangIdOfLanguage(kLangSpanish)), CWideString(),
            CWideString());
    }

    // Saves an English-Spanish project of one paragraph per sentence as
    // `name` in the test's directory; translations (by sentence number,
    // each in its sentence's paragraph, as a translation run writes them)
    // where given. Answers its path.
    std::string SaveProject(const std::string& name, const std::vector<std::string>& sentences,
                            const std::vector<std::pair<int, std::string>>& translations = {}) {
        CProjectDocument document;
        // A new project holds sentence 1, empty: the first sentence fills
        // it, so that translation k goes with sentence k.
        for (std::size_t k = 0; k < sentences.size(); ++k) {
            const CDynString text(("<pa1n1024>" + sentences[k]).c_str());
            EXPECT_TRUE(k == 0 ? document.SetSentenceText(kTextSource, 1, text)
                               : document.AppendSentence(text));
        }
        for (const auto& [number, text] : translations)
            EXPECT_TRUE(
                document.SetSentenceText(kTextTranslation, number, ("<pa1n1024>" + text).c_str()));
        document.SetLanguagePair(kLangEnglish, kLangSpanish);
        const std::string path = work_ / name;
        EXPECT_TRUE(document.Save(path.c_str()));
        return path;
    }

    static std::string Shown(TextPane& pane) {
        pane.SelectAll();
        return pane.GetSelectedText().GetStr();
    }

    // The lines a pane shows, without the blanks and line ends that end them.
    static std::vector<std::string> ShownLines(TextPane& pane) {
        std::vector<std::string> lines;
        std::istringstream text(Shown(pane));
        for (std::string line; std::getline(text, line);) {
            line.erase(line.find_last_not_of(" \r") + 1);
            lines.push_back(line);
        }
        return lines;
    }

    svl::testing::UiDriver* driver_ = nullptr;
    std::size_t boxes_ = 0;
    TempDirectory config_home_;
    inline static TempDirectory* temp_ = nullptr;
    TempDirectory work_;

private:
    static std::string& ProgramDirectory() {
        static std::string directory = LV_RUN_DIR;
        return directory;
    }
    static CDynString RunDirectoryProgram() {
        return CDynString((ProgramDirectory() + "/lvwin").c_str());
    }
};
