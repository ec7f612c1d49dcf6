#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary.h"
#include "dicttools/lif_tool_texts.h"
#include "dicttools/tool_apps/export_application.h"
#include "dicttools/tool_apps/import_application.h"
#include "dicttools/tool_apps/tool_start.h"
#include "dicttools/tool_dialogs/engine_message.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "model/simple_word_ref.h"
#include "platform/registry_store.h"
#include "platform/tests/temp_directory.h"
#include "platform/tests/viewer_stub.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kMain{ResType::kModelessDialog, kToolDialogResource};
constexpr ResId kProgress{ResType::kModelessDialog, kProgressDialogResource};

ResId In(ResId window, ResType type, std::uint16_t number) {
    return ResId{type, number}.In(window);
}

class ToolAppsTest : public ::testing::Test {
protected:
    ToolAppsTest() {
        InitFileAreas(CDynString(LV_RUN_DIR "/"));
        MessageHook = &ShowEngineMessage;
    }
    ~ToolAppsTest() override { MessageHook = nullptr; }

    std::string Path(const std::string& name) const { return work_ / name; }
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void Type(std::uint16_t field, const std::string& text) {
        driver_.TypeText(In(kMain, ResType::kEdit, field), svl::String(text));
    }
    // Presses the run button; the finished run's "Aceptar" is pressed
    // when the progress dialog, shown for the run, is shown again to wait
    // for it.
    void Run() {
        driver_.WhenShown(kProgress, [this] {
            driver_.WhenShown(kProgress, [this] {
                EXPECT_EQ(driver_.GetText(progress_button_), svl::String("Aceptar"));
                driver_.Click(progress_button_);
            });
        });
        driver_.Click(In(kMain, ResType::kOKButton, kRunButton));
        EXPECT_FALSE(driver_.Exists(kProgress));
    }

    TempDirectory work_;
    svl::Application application_;
    svl::testing::UiDriver driver_;
    ViewerStub viewer_{work_};
    const ResId progress_button_ = In(kProgress, ResType::kCancelButton, kProgressButton);
};

TEST_F(ToolAppsTest, TheImportDialogImportsAndShowsTheReport) {
    work_.Write("words.lif", "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n"
                             "tree\t\xE1rbol\t99\t\t\ttree\t0\t\t0\r\n");
    const auto dialog = ImportApplication::CreateDialog();
    Type(kDictionaryField, Path("es.cds"));
    Type(kLifField, Path("words.lif"));
    // Ticked, the report is named after the dictionary: "es.txt".
    driver_.Click(In(kMain, ResType::kCheckBox, kGenerateReportBox));
    driver_.Click(In(kMain, ResType::kCheckBox, kShowReportBox));
    Run();

    CIsamDictionary dictionary(kLangEnglish, kLangSpanish, CDynString(Path("es").c_str()),
                               CIsamDictionary::kOpenExisting, CDynString());
    ASSERT_EQ(dictionary.GetStatus(), 0);
    CSimpleWordRef word(1, kLangEnglish, kLangSpanish);
    EXPECT_TRUE(dictionary.FindEntry(CDynString("HOUSE"), &word));
    EXPECT_EQ(viewer_.Arguments(), (std::vector<std::string>{viewer_.Program(), Path("es.txt")}));
    EXPECT_NE(ReadBytes("es.txt").find("tree\t\xE1rbol\t99"), std::string::npos);
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(ToolAppsTest, AnExistingDictionaryIsKeptWhenTheUserSaysNo) {
    work_.Write("words.lif", "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n");
    work_.Write("es.cds", "old bytes");
    const auto dialog = ImportApplication::CreateDialog();
    Type(kDictionaryField, Path("es.cds"));
    Type(kLifField, Path("words.lif"));
    driver_.QueueAnswer(svl::kRetNo);
    driver_.Click(In(kMain, ResType::kOKButton, kRunButton));
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text, svl::String(kImportTextReplaceQuestion));
    EXPECT_EQ(driver_.Boxes()[0].bits & svl::kWbYesNo, svl::kWbYesNo);
    EXPECT_FALSE(driver_.Exists(kProgress));
    EXPECT_EQ(ReadBytes("es.cds"), "old bytes");
}

TEST_F(ToolAppsTest, TheExportDialogReplacesAnExistingLifFile) {
    work_.Write("words.lif", "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n");
    {
        const auto dialog = ImportApplication::CreateDialog();
        Type(kDictionaryField, Path("es.cds"));
        Type(kLifField, Path("words.lif"));
        Run();
    }
    work_.Write("out.lif", "old lines\r\n");
    const auto dialog = ExportApplication::CreateDialog();
    Type(kDictionaryField, Path("es.cds"));
    Type(kLifField, Path("out.lif"));
    Run();
    EXPECT_EQ(ReadBytes("out.lif"), "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n");
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(ToolAppsTest, ADictionaryThatCannotBeOpenedLeavesTheLifFile) {
    work_.Write("out.lif", "old lines\r\n");
    const auto dialog = ExportApplication::CreateDialog();
    Type(kDictionaryField, Path("none.cds"));
    Type(kLifField, Path("out.lif"));
    Run();
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text,
              svl::String(std::string(kLifTextCannotOpen) + Path("none.cds") + "."));
    EXPECT_EQ(ReadBytes("out.lif"), "old lines\r\n");
}

TEST_F(ToolAppsTest, StartUpTakesTheSharedDirectoryAndDeletesNothing) {
    work_.Write("prog/stale.lex", "x");
    work_.Write("shared/old.lex", "y");
    {
        platform::RegistryStore store;
        store.Load();
        store.Write(platform::RegistryRoot::kClassesRoot,
                    "MTAPI\\Servers\\" + Path("prog") + "/tessaline\\SharedPath", "",
                    Path("shared"));
        store.Save();
    }
    StartTool(Path("prog"), true);
    EXPECT_EQ(std::string(GetFileArea0().GetStr()), Path("prog") + "/");
    EXPECT_EQ(std::string(GetFileArea7().GetStr()), Path("shared") + "\\");
    EXPECT_EQ(ReadBytes("prog/stale.lex"), "x");
    EXPECT_EQ(ReadBytes("shared/old.lex"), "y");
}

} // namespace
