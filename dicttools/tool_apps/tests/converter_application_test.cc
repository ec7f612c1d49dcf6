/*
 * Drives the converter's dialog as a user would and checks the files, message boxes and viewer
 * call that result. Each test writes a small source into a temporary directory, creates the dialog
 * with a code page, types the paths and calls Run, which returns when the progress dialog is gone.
 * The expected bytes show the path from the source's OEM code page to the Windows-1252 of the LIF
 * file.
 */
#include "dicttools/tool_apps/converter_application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_hook.h"
#include "dicttools/tool_dialogs/engine_message.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "engine/registry/oem_code_page_setting.h"
#include "platform/registry_store.h"
#include "platform/tests/temp_directory.h"
#include "platform/tests/viewer_stub.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kConverter{ResType::kModelessDialog, kConverterDialogResource};
constexpr ResId kProgress{ResType::kModelessDialog, kProgressDialogResource};

// Names a control by its window as well as its type and number, so that the same number in another
// dialog is not meant.
ResId In(ResId window, ResType type, std::uint16_t number) {
    return ResId{type, number}.In(window);
}

class ConverterApplicationTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so work_ already has its path. The hook turns
    // engine messages into boxes, which the tests read back through driver_.Boxes().
    ConverterApplicationTest() {
        InitFileAreas(CDynString((work_.Path() + "/").c_str()));
        MessageHook = &ShowEngineMessage;
    }
    // The hook is a global pointer and would otherwise stay set after the fixture.
    ~ConverterApplicationTest() override { MessageHook = nullptr; }

    std::string Path(const std::string& name) const { return work_ / name; }
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void Type(std::uint16_t field, const std::string& text) {
        driver_.TypeText(In(kConverter, ResType::kEdit, field), svl::String(text));
    }
    // Presses "~Exportar"; the finished run's "Aceptar" is pressed when the
    // progress dialog is shown again to wait for it.
    void Run() {
        // Both steps are registered before the click, because the click returns only after the
        // whole run. The outer one answers the first showing and registers the inner one for the
        // second, when the button must read "Aceptar".
        driver_.WhenShown(kProgress, [this] {
            driver_.WhenShown(kProgress, [this] {
                EXPECT_EQ(driver_.GetText(progress_button_), svl::String("Aceptar"));
                driver_.Click(progress_button_);
            });
        });
        driver_.Click(In(kConverter, ResType::kOKButton, kRunButton));
        EXPECT_FALSE(driver_.Exists(kProgress));
    }

    TempDirectory work_;
    svl::Application application_;
    svl::testing::UiDriver driver_;
    // Needs work_, which therefore has to be declared earlier.
    ViewerStub viewer_{work_};
    const ResId progress_button_ = In(kProgress, ResType::kCancelButton, kProgressButton);
};

TEST_F(ConverterApplicationTest, TheDialogConvertsAndShowsTheReport) {
    // Byte A2 is "ó" in code page 850 and becomes F3 in the LIF file. The backslash after "truck"
    // does not reach the translation, and "casa" has a "Noun" line without a number or translation
    // before its complete one.
    work_.Write("base.ESA", "cami\xA2n\r\nNoun 1 truck\\\r\ncasa\r\nNoun\r\nNoun 1 house\r\n");
    const auto dialog = ConverterApplication::CreateDialog(OemCodePage::Cp850);
    Type(kDictionaryField, Path("base.ESA"));
    Type(kLifField, Path("ESbase.LIF"));
    // Ticked, the report is named after the source: "base.txt".
    driver_.Click(In(kConverter, ResType::kCheckBox, kGenerateReportBox));
    driver_.Click(In(kConverter, ResType::kCheckBox, kShowReportBox));
    Run();

    const std::string lif = ReadBytes("ESbase.LIF");
    // The comparison stops before the origin field, which leaves out the time field behind it.
    EXPECT_EQ(lif.substr(0, lif.find("PMCONV")), "cami\xF3n\ttruck\t1\t\t\tcami\xF3n\t1\t");
    EXPECT_NE(lif.find("casa\thouse\t1\t\t\tcasa\t1\tPMCONV\t"), std::string::npos) << lif;
    // The viewer is started once the run is over, with the report's path as its one argument.
    EXPECT_EQ(viewer_.Arguments(), (std::vector<std::string>{viewer_.Program(), Path("base.txt")}));
    // The report names the headword "casa", although its complete line was still converted, as the
    // check of the LIF text shows.
    EXPECT_NE(ReadBytes("base.txt").find("(casa)"), std::string::npos) << ReadBytes("base.txt");
    EXPECT_TRUE(driver_.Boxes().empty());
}

TEST_F(ConverterApplicationTest, ASourceOfAnotherExtensionIsRefusedInTwoBoxes) {
    work_.Write("x.TXT", "casa\r\nNoun 1 house\r\n");
    const auto dialog = ConverterApplication::CreateDialog(OemCodePage::Cp850);
    Type(kDictionaryField, Path("x.TXT"));
    Type(kLifField, Path("x.LIF"));
    Run();
    // The order counts: first the reason with the full path, then the general failure to open the
    // source.
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_EQ(driver_.Boxes()[0].text,
              svl::String("Sufijo incorrecto para " + Path("x.TXT") + "."));
    EXPECT_EQ(driver_.Boxes()[1].text, svl::String("Error al abrir diccionario de Parlomate."));
    EXPECT_FALSE(std::filesystem::exists(Path("x.LIF")));
}

// The setting "OemCodePage" of the server in the program's directory: byte
// 155 is "ø" in code page 850 and "¢" in 437.
TEST_F(ConverterApplicationTest, TheSettingChoosesTheCodePage) {
    work_.Write("base.ESA", "x\r\nNoun 1 \x9B\r\n");
    const CDynString directory(work_.Path().c_str());
    // Before a setting is stored, the answer is code page 850; this makes sure that the 437 below
    // comes from the store.
    EXPECT_EQ(ReadOemCodePageSetting(directory), OemCodePage::Cp850);
    platform::RegistryStore store;
    ASSERT_EQ(store.Load(), platform::RegistryStatus::kOk);
    // The key contains the directory's own path, so the value belongs to the server of this
    // directory. It has to be saved before the setting is read again for the dialog.
    store.Write(platform::RegistryRoot::kClassesRoot,
                "MTAPI\\Servers\\" + work_.Path() + "/tessaline\\OemCodePage", "", "437");
    ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);

    const auto dialog = ConverterApplication::CreateDialog(ReadOemCodePageSetting(directory));
    Type(kDictionaryField, Path("base.ESA"));
    Type(kLifField, Path("base.LIF"));
    Run();
    // A2 is "¢" in Windows-1252, so 437 was used; under 850 the byte would be F8, "ø". The five
    // bytes are the headword, a tab, the translation, a tab and the part of speech.
    EXPECT_EQ(ReadBytes("base.LIF").substr(0, 5), "x\t\xA2\t1");
}

} // namespace
