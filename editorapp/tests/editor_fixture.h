#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editorapp/editor_application.h"
#include "editorapp/editor_lookup_window.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "engine/startup_sources.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/language_pair_dialog.h"
#include "workbench/shell/language_pair_directory.h"
#include "workbench/shell/tests/private_run_directory.h"
#include "workbench/shell/translation_session.h"

// The dictionary editor over the run directory the build made, its
// settings in a configuration directory of the test's own, in the Spanish
// interface.
class EditorFixture : public testing::Test {
protected:
    static constexpr svl::ResId kPairDialog{svl::ResType::kModalDialog,
                                            LanguagePairDialog::kResource};
    static constexpr svl::ResId kPairOk = svl::ResId{svl::ResType::kOKButton, 1}.In(kPairDialog);
    static constexpr svl::ResId kPairCancel =
        svl::ResId{svl::ResType::kCancelButton, 2}.In(kPairDialog);
    static constexpr svl::ResId kLookup = EditorLookupWindow::kResource;

    static void SetUpTestSuite() { StartupSources().program_file_name = &RunDirectoryProgram; }

    EditorFixture() {
        setenv("XDG_CONFIG_HOME", config_home_.Path().c_str(), 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "es_ES.UTF-8", 1);
    }
    ~EditorFixture() override {
        unsetenv("XDG_CONFIG_HOME");
        ProgramDirectory() = LV_RUN_DIR;
    }

    // The program runs from a run directory of the test program's own
    // (private_run_directory.h), so that what it stores stays there.
    void UsePrivateRunDirectory() {
        const std::string run = PrivateRunDirectory(LV_RUN_DIR, "lexedit");
        ASSERT_FALSE(run.empty());
        ProgramDirectory() = run;
    }

    std::string SettingsFile() const { return config_home_ / "varnemont/Ledit.cfg"; }
    void WriteSettings(const std::string& content) const {
        config_home_.Write("varnemont/Ledit.cfg", content);
    }
    std::string SettingsBytes() const {
        std::ifstream file(SettingsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static EditorApplication::SessionFactory RunDirectorySessions() {
        return [] { return std::make_unique<TranslationSession>(); };
    }

    // Starts the editor on the run directory, chooses the first pair of
    // the dialog (English-Spanish) and runs `step` once the dictionary
    // window shows; the window is then closed, which ends the program.
    int RunEditor(const std::function<void(EditorApplication&, EditorLookupWindow&)>& step) {
        EditorApplication application(ProgramDirectory(), RunDirectorySessions());
        svl::testing::UiDriver driver;
        driver_ = &driver;
        driver.WhenShown(kPairDialog, [&] { driver.Click(kPairOk); });
        driver.WhenShown(kLookup, [&] {
            auto* window =
                dynamic_cast<EditorLookupWindow*>(application.GetWindows().front().get());
            ASSERT_NE(window, nullptr);
            step(application, *window);
            driver.Close(kLookup);
        });
        const char* argv[] = {"lexedit"};
        const int status = application.Main(1, const_cast<char**>(argv));
        boxes_ = driver.Boxes().size();
        driver_ = nullptr;
        return status;
    }

    svl::testing::UiDriver* driver_ = nullptr;
    std::size_t boxes_ = 0;
    TempDirectory config_home_;

private:
    static std::string& ProgramDirectory() {
        static std::string directory = LV_RUN_DIR;
        return directory;
    }
    static CDynString RunDirectoryProgram() {
        return CDynString((ProgramDirectory() + "/lexedit").c_str());
    }
};
