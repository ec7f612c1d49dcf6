// The interchange tools on an X server with a window manager, used as a
// user uses them: each tool's dialog as it starts, the help its Help
// button opens and the progress dialog of a run are checked with the
// layout check and pictured; the dialog and the help window have their
// keys pressed, and each window is closed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_hook.h"
#include "dicttools/tool_apps/converter_application.h"
#include "dicttools/tool_apps/export_application.h"
#include "dicttools/tool_apps/import_application.h"
#include "dicttools/tool_dialogs/engine_message.h"
#include "dicttools/tool_dialogs/tests/tool_window_ids.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "platform/tests/temp_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/help.h"
#include "platform/ui/help_window.h"
#include "platform/ui/key_event.h"
#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"
#include "platform/ui/testing/window_walk.h"

namespace {

using svl::KeyCode;
using svl::ResId;
using svl::ResType;

struct Tool {
    const char* name;
    ResId main;
    // Makes the tool's dialog as the tool's start does.
    std::function<std::shared_ptr<void>()> start;
    // The files of the dialog's two fields, in the test's directory, and
    // the text of the one the run reads where the test writes it.
    const char* dictionary;
    const char* lif;
    const char* dictionary_text;
    const char* lif_text;
    const char* help_title;
    // The key that answers the finished run's progress dialog.
    std::uint16_t progress_key;
};

class ToolAppsDisplayTest : public ::testing::Test {
protected:
    ToolAppsDisplayTest() {
        InitFileAreas(CDynString(LV_RUN_DIR "/"));
        MessageHook = &ShowEngineMessage;
        svl::Help::SetDocumentationDirectory(LV_RUN_DIR "/help");
    }
    ~ToolAppsDisplayTest() override {
        svl::Help::SetDocumentationDirectory("");
        MessageHook = nullptr;
    }

    TempDirectory work_;
    svl::Application application_;
    svl::testing::UiDriver driver_;
};

// Each tool: its dialog whole; Tab through its controls and back; Help
// opens the tool's page in the help window (no box saying the help was
// not shown); a run shows the progress dialog, whose "Aceptar" ends it
// by Return or Space, or Escape closes it;
// Escape closes the dialog.
TEST_F(ToolAppsDisplayTest, EveryToolsWindowsOpenWholeAndTakeTheirKeys) {
    // The export reads the dictionary the import made.
    const Tool kTools[] = {
        {"leximp", kMain, [] { return std::shared_ptr<void>(ImportApplication::CreateDialog()); },
         "es.cds", "words.lif", nullptr, "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n",
         "Importar un diccionario", svl::kKeyReturn},
        {"lexexp", kMain, [] { return std::shared_ptr<void>(ExportApplication::CreateDialog()); },
         "es.cds", "again.lif", nullptr, nullptr, "Exportar un diccionario", svl::kKeyEscape},
        {"pmconv", kConverter,
         [] {
             return std::shared_ptr<void>(ConverterApplication::CreateDialog(OemCodePage::Cp850));
         },
         "base.ESA", "ESbase.LIF", "casa\r\nNoun\r\nNoun 1 house\r\n", nullptr,
         "Exportar un diccionario", svl::kKeySpace},
    };
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        if (tool.dictionary_text != nullptr)
            work_.Write(tool.dictionary, tool.dictionary_text);
        if (tool.lif_text != nullptr)
            work_.Write(tool.lif, tool.lif_text);
        svl::testing::WindowWalk walk(tool.name, [&tool](ResId id) { return id == tool.main; });
        std::string help_title;
        walk.VisitWith(svl::kHelpWindow, [&](ResId id) {
            help_title = driver_.GetTitle(id).Bytes();
            EXPECT_TRUE(driver_.PressKeyAtFocus(id, KeyCode(svl::kKeyPageDown)));
        });
        bool progress_checked = false;
        driver_.WhenShown(kProgress, [&] {
            driver_.WhenShown(kProgress, [&] {
                EXPECT_EQ(svl::testing::FaultLines(svl::testing::LayoutFaults(kProgress)), "");
                svl::testing::SaveWindowPicture(kProgress,
                                                std::string(tool.name) + "-progress-dialog");
                progress_checked = true;
                EXPECT_EQ(driver_.GetText(In(kProgress, ResType::kCancelButton, kProgressButton)),
                          svl::String("Aceptar"));
                // Finished, the dialog comes to the front active, its button
                // with the keys: the tool's key ends the wait.
                if (!driver_.IsActive(kProgress)) {
                    ADD_FAILURE() << "the finished run's dialog is not the active window";
                    driver_.Click(In(kProgress, ResType::kCancelButton, kProgressButton));
                    return;
                }
                svl::ResId focus;
                EXPECT_TRUE(driver_.GetFocus(focus));
                EXPECT_EQ(svl::ResIdName(focus),
                          svl::ResIdName(In(kProgress, ResType::kCancelButton, kProgressButton)));
                EXPECT_TRUE(driver_.PressKeyAtFocus(kProgress, KeyCode(tool.progress_key)));
            });
        });
        {
            const std::shared_ptr<void> dialog = tool.start();
            ASSERT_TRUE(driver_.IsVisible(tool.main));
            ASSERT_TRUE(driver_.Activate(tool.main));
            EXPECT_EQ(svl::testing::FaultLines(svl::testing::LayoutFaults(tool.main)), "");
            svl::testing::SaveWindowPicture(tool.main, std::string(tool.name) + "-dialog");
            for (const std::uint16_t key :
                 {svl::kKeyTab, svl::kKeyTab, svl::kKeyTab, svl::kKeyTab,
                  static_cast<std::uint16_t>(svl::kKeyShift | svl::kKeyTab),
                  static_cast<std::uint16_t>(svl::kKeyShift | svl::kKeyTab)})
                EXPECT_TRUE(driver_.PressKeyAtFocus(tool.main, KeyCode(key))) << key;
            walk.Start(driver_);
            ASSERT_TRUE(driver_.Click(In(tool.main, ResType::kHelpButton, kToolHelpButton)));
            // The walk meets the help window from the event loop.
            for (int tries = 0; tries < 50 && walk.Opened().empty(); ++tries)
                application_.Reschedule();
            walk.Stop();
            EXPECT_EQ(help_title, tool.help_title);
            ASSERT_TRUE(driver_.TypeText(In(tool.main, ResType::kEdit, kDictionaryField),
                                         svl::String(work_ / tool.dictionary)));
            ASSERT_TRUE(driver_.TypeText(In(tool.main, ResType::kEdit, kLifField),
                                         svl::String(work_ / tool.lif)));
            ASSERT_TRUE(driver_.Click(In(tool.main, ResType::kOKButton, kRunButton)));
            EXPECT_TRUE(progress_checked);
            EXPECT_FALSE(driver_.Exists(kProgress));
            // Escape closes the dialog as its "Cerrar" does.
            EXPECT_TRUE(driver_.PressKeyAtFocus(tool.main, KeyCode(svl::kKeyEscape)));
            EXPECT_FALSE(driver_.IsVisible(tool.main));
        }
        EXPECT_EQ(walk.Opened(), (std::vector<std::string>{svl::ResIdName(svl::kHelpWindow)}));
        for (const auto& [name, faults] : walk.Faults())
            ADD_FAILURE() << name << ":\n" << svl::testing::FaultLines(faults);
    }
    EXPECT_EQ(driver_.Boxes().size(), 0u);
}

} // namespace
