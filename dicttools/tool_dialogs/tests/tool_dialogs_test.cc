/*
 * Drives the tools' dialogs through a UI driver that clicks, types and answers file dialogs, then
 * reads back the fields, titles and message boxes. The first tests cover the name rules and the
 * main dialogs alone. The later ones pass a fake job to RunToolJob and follow it through the
 * progress dialog to the report viewer. Answers and callbacks are queued before the step that
 * opens a modal dialog, since that step returns only when the dialog has closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/message_hook.h"
#include "dicttools/tool_dialogs/companion_names.h"
#include "dicttools/tool_dialogs/converter_dialog.h"
#include "dicttools/tool_dialogs/engine_message.h"
#include "dicttools/tool_dialogs/export_dialog.h"
#include "dicttools/tool_dialogs/import_dialog.h"
#include "dicttools/tool_dialogs/tests/tool_window_ids.h"
#include "dicttools/tool_dialogs/tool_progress_dialog.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "dicttools/tool_dialogs/tool_run.h"
#include "platform/tests/temp_directory.h"
#include "platform/tests/viewer_stub.h"
#include "platform/ui/application.h"
#include "platform/ui/help.h"
#include "platform/ui/message_box.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

TEST(CompanionNamesTest, ExtensionsAndConverterNames) {
    EXPECT_EQ(WithExtension("/d/esfoo.cds", "LIF"), svl::String("/d/esfoo.LIF"));
    // The dot in the directory "d.x" is not taken for the start of an extension.
    EXPECT_EQ(WithExtension("/d.x/name", "txt"), svl::String("/d.x/name.txt"));
    // Only the part after the last dot is replaced, and a backslash path works too.
    EXPECT_EQ(WithExtension("c:\\a.b\\x.y.z", "TXT"), svl::String("c:\\a.b\\x.y.TXT"));
    // The first two letters of a known pair's extension go in front of the name: "base.ESA" gives
    // "ES" + "base".
    EXPECT_EQ(ConverterLifName("/d/base.ESA"), svl::String("/d/ESbase.LIF"));
    // The extension is matched in either case, and the prefix comes out in capitals.
    EXPECT_EQ(ConverterLifName("/d/base.gea"), svl::String("/d/GEbase.LIF"));
    // An extension that is no known pair, is too short or is absent adds no prefix.
    EXPECT_EQ(ConverterLifName("/d/base.XYZ"), svl::String("/d/base.LIF"));
    EXPECT_EQ(ConverterLifName("/d/base.E"), svl::String("/d/base.LIF"));
    EXPECT_EQ(ConverterLifName("base"), svl::String("base.LIF"));
}

// Members are made in this order and destroyed in reverse, so the application exists for the whole
// life of the driver, and the directory outlives both.
class ToolDialogsTest : public ::testing::Test {
protected:
    svl::String Path(const std::string& name) const { return svl::String(work_ / name); }

    TempDirectory work_;
    svl::Application application_;
    svl::testing::UiDriver driver_;
};

TEST_F(ToolDialogsTest, TheImportDialogStartsWithTheReportOff) {
    ImportDialog dialog(nullptr, kMain);
    EXPECT_TRUE(driver_.IsVisible(kMain));
    EXPECT_EQ(driver_.GetTitle(kMain),
              svl::String("Importación del diccionario de Varnemont Lumivox"));
    EXPECT_EQ(driver_.GetText(In(kMain, ResType::kOKButton, kRunButton)), svl::String("~Importar"));
    EXPECT_TRUE(dialog.IsFilterHeadwords());
    // Each pass ticks the report box and unticks it again, so the next control is also checked
    // from the disabled state.
    for (ResId control :
         {In(kMain, ResType::kGroupBox, kReportGroup), In(kMain, ResType::kEdit, kReportField),
          In(kMain, ResType::kPushButton, kReportBrowse),
          In(kMain, ResType::kCheckBox, kShowReportBox)}) {
        EXPECT_FALSE(driver_.IsEnabled(control));
        driver_.Click(In(kMain, ResType::kCheckBox, kGenerateReportBox));
        EXPECT_TRUE(driver_.IsEnabled(control));
        driver_.Click(In(kMain, ResType::kCheckBox, kGenerateReportBox));
    }
}

TEST_F(ToolDialogsTest, ChoosingTheDictionaryNamesTheLifFileAndTheReport) {
    ImportDialog dialog(nullptr, kMain);
    // Ticked first, because choosing a file names the report only while a report is wanted.
    driver_.Click(In(kMain, ResType::kCheckBox, kGenerateReportBox));
    driver_.QueueFile(Path("esfoo.cds"));
    driver_.Click(In(kMain, ResType::kPushButton, kDictionaryBrowse));
    EXPECT_EQ(dialog.GetDictionaryPath(), Path("esfoo.cds"));
    EXPECT_EQ(dialog.GetLifPath(), Path("esfoo.LIF"));
    // Browsing gives the report the extension "TXT" in capitals, while ticking the box later gives
    // "txt".
    EXPECT_EQ(dialog.GetReportPath(), Path("esfoo.TXT"));
    ASSERT_EQ(driver_.FileDialogs().size(), 1u);
    EXPECT_EQ(driver_.FileDialogs()[0].title,
              svl::String("Guardar diccionario de Varnemont Lumivox como"));
    EXPECT_EQ(
        driver_.FileDialogs()[0].filters,
        (std::vector<svl::String>{"Diccionarios de Varnemont Lumivox", "Todos los archivos"}));
}

TEST_F(ToolDialogsTest, ChoosingTheLifFileNamesTheDictionary) {
    work_.Write("words.lif", "");
    ImportDialog dialog(nullptr, kMain);
    driver_.QueueFile(Path("words.lif"));
    driver_.Click(In(kMain, ResType::kPushButton, kLifBrowse));
    EXPECT_EQ(dialog.GetDictionaryPath(), Path("words.CDS"));
    // The report box is unticked, so its field stays empty although a file was chosen.
    EXPECT_EQ(dialog.GetReportPath(), svl::String());
    EXPECT_EQ(driver_.FileDialogs().at(0).title, svl::String("Abrir archivo LIF"));
}

TEST_F(ToolDialogsTest, TickingTheReportNamesItAfterTheDictionaryInLowerCase) {
    ExportDialog dialog(nullptr, kMain);
    // Typing a name derives nothing by itself. The tick that follows reads this field to name the
    // report.
    driver_.TypeText(In(kMain, ResType::kEdit, kDictionaryField), "x.cds");
    driver_.Click(In(kMain, ResType::kCheckBox, kGenerateReportBox));
    EXPECT_EQ(dialog.GetReportPath(), svl::String("x.txt"));
}

TEST_F(ToolDialogsTest, TheConverterNamesTheLifFileAfterThePair) {
    work_.Write("base.ESA", "");
    work_.Write("base.XYZ", "");
    ConverterDialog pair(nullptr, kConverter);
    const ResId run = In(kConverter, ResType::kOKButton, kRunButton);
    EXPECT_FALSE(driver_.IsEnabled(run));
    driver_.QueueFile(Path("base.ESA"));
    driver_.Click(In(kConverter, ResType::kPushButton, kDictionaryBrowse));
    // Only the source was chosen. The LIF name derived from it fills the second field, and that is
    // what enables the run button.
    EXPECT_EQ(pair.GetLifPath(), Path("ESbase.LIF"));
    EXPECT_TRUE(driver_.IsEnabled(run));
    // Eight language pairs and "*.*".
    EXPECT_EQ(driver_.FileDialogs().at(0).filters.size(), 9u);
    EXPECT_EQ(driver_.FileDialogs().at(0).filters.front(), svl::String("Inglés a español"));
}

TEST_F(ToolDialogsTest, TheConverterRunsOnlyWithBothFields) {
    work_.Write("base.XYZ", "");
    const ResId run = In(kConverter, ResType::kOKButton, kRunButton);
    {
        // The block destroys this dialog before another with the same resource number is made, so
        // the driver finds just one.
        ConverterDialog typed(nullptr, kConverter);
        driver_.TypeText(In(kConverter, ResType::kEdit, kLifField), "out.LIF");
        EXPECT_FALSE(driver_.IsEnabled(run));
        // One letter is enough: the button looks only at whether both fields hold text, not at
        // whether the file exists.
        driver_.TypeText(In(kConverter, ResType::kEdit, kDictionaryField), "s");
        EXPECT_TRUE(driver_.IsEnabled(run));
    }

    ConverterDialog plain(nullptr, kConverter);
    driver_.QueueFile(Path("base.XYZ"));
    driver_.Click(In(kConverter, ResType::kPushButton, kDictionaryBrowse));
    EXPECT_EQ(plain.GetLifPath(), Path("base.LIF"));
}

TEST_F(ToolDialogsTest, EngineMessagesShowOverTheMainDialog) {
    // The hook is a global, so it is saved here and put back below to keep later tests unaffected.
    const MessageHookFn previous = MessageHook;
    MessageHook = &ShowEngineMessage;
    {
        // While the dialog lives it is the parent for engine messages. Its destructor clears that,
        // so the second message has to show without a parent.
        ExportDialog dialog(nullptr, kMain);
        ReportMessage("Diccionario abierto");
    }
    ReportMessage("Sin diálogo");
    MessageHook = previous;
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_EQ(driver_.Boxes()[0].text, svl::String("Diccionario abierto"));
    EXPECT_EQ(driver_.Boxes()[0].bits & svl::kWbOk, svl::kWbOk);
    EXPECT_EQ(driver_.Boxes()[1].text, svl::String("Sin diálogo"));
}

// A run that reports the given counts and notes what the wrapper does
// with its report.
class FakeJob : public ToolJob {
public:
    explicit FakeJob(std::function<void(const ToolProgress&)> body) : body_(std::move(body)) {}
    void Run(const ToolProgress& progress) override { body_(progress); }
    // The report counts as open until the wrapper closes it, so a test can tell from the flag
    // whether the wrapper did.
    bool HasOpenReport() const override { return !closed; }
    void CloseReport() override { closed = true; }

    // Static because the job is handed over to RunToolJob by unique_ptr, and the tests read the
    // flag after that call, when they no longer own the job.
    static inline bool closed = false;

private:
    std::function<void(const ToolProgress&)> body_;
};

class ToolRunTest : public ToolDialogsTest {
protected:
    // The static flag would otherwise carry over from the test before.
    ToolRunTest() { FakeJob::closed = false; }

    // The order matters: the second box is disabled until the first is ticked.
    void TickBothReportBoxes() {
        driver_.Click(In(kMain, ResType::kCheckBox, kGenerateReportBox));
        driver_.Click(In(kMain, ResType::kCheckBox, kShowReportBox));
    }

    // Takes the directory of the base fixture, which is already made when this member is
    // initialised.
    ViewerStub viewer_{work_};
    const ResId button_ = In(kProgress, ResType::kCancelButton, kProgressButton);
};

TEST_F(ToolRunTest, AFinishedRunWaitsForAceptarThenShowsTheReport) {
    ImportDialog dialog(nullptr, kMain);
    TickBothReportBoxes();
    // The space and the semicolon check that the path reaches the viewer as one argument, not
    // split up.
    const std::string report = work_ / "my report; x.txt";
    driver_.TypeText(In(kMain, ResType::kEdit, kReportField), svl::String(report));
    bool waiting = false;
    RunToolJob(dialog, std::make_unique<FakeJob>([&](const ToolProgress& progress) {
                   EXPECT_TRUE(driver_.IsVisible(kProgress));
                   EXPECT_EQ(driver_.GetTitle(kProgress), svl::String("Estado de importación"));
                   // A false result tells the job to go on, and true that the user has cancelled.
                   EXPECT_FALSE(progress(12, 7));
                   EXPECT_EQ(driver_.GetText(In(kProgress, ResType::kFixedText, kReadCount)),
                             svl::String("12"));
                   EXPECT_EQ(driver_.GetText(In(kProgress, ResType::kFixedText, kWrittenCount)),
                             svl::String("7"));
                   // The wait shows the dialog again, modal.
                   driver_.WhenShown(kProgress, [&] {
                       // Set so that the test fails if the wait never happens, since the checks in
                       // this callback would then be skipped unnoticed.
                       waiting = true;
                       EXPECT_EQ(driver_.GetText(button_), svl::String("Aceptar"));
                       // The report is still open during the wait. It is closed only after the
                       // button is clicked, before the viewer starts.
                       EXPECT_FALSE(FakeJob::closed);
                       driver_.Click(button_);
                   });
               }));
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(FakeJob::closed);
    EXPECT_FALSE(driver_.Exists(kProgress));
    EXPECT_EQ(viewer_.Arguments(), (std::vector<std::string>{viewer_.Program(), report}));
    // The main dialog takes input again.
    driver_.Click(In(kMain, ResType::kCheckBox, kShowReportBox));
    // The click took effect: the box, ticked at the start, is now off.
    EXPECT_FALSE(dialog.IsReportShown());
}

TEST_F(ToolRunTest, ACancelledRunNeitherWaitsNorShowsTheReport) {
    ExportDialog dialog(nullptr, kMain);
    TickBothReportBoxes();
    driver_.TypeText(In(kMain, ResType::kEdit, kReportField), svl::String(work_ / "r.txt"));
    RunToolJob(dialog, std::make_unique<FakeJob>([&](const ToolProgress& progress) {
                   EXPECT_FALSE(progress(1, 1));
                   driver_.Click(button_);
                   // The click on the button is reported by the next progress call, not the one
                   // before it.
                   EXPECT_TRUE(progress(2, 1));
                   // Should the wrapper wait all the same, the dialog is
                   // closed rather than the test hanging.
                   driver_.WhenShown(kProgress, [&] {
                       ADD_FAILURE() << "waited after a cancelled run";
                       driver_.Close(kProgress);
                   });
               }));
    // After a cancel the wrapper leaves the report open, even with both boxes ticked.
    EXPECT_FALSE(FakeJob::closed);
    EXPECT_FALSE(viewer_.HasRun());
    EXPECT_FALSE(driver_.Exists(kProgress));
}

TEST_F(ToolRunTest, WithoutTheShowBoxTheReportStaysOpenAndUnshown) {
    ConverterDialog dialog(nullptr, kConverter);
    RunToolJob(dialog, std::make_unique<FakeJob>([&](const ToolProgress& progress) {
                   EXPECT_EQ(driver_.GetText(In(kProgress, ResType::kFixedText, kReadLabel)),
                             svl::String("Registros leídos:"));
                   progress(3, 3);
                   // Ends the modal wait; without this click the finished run would keep
                   // RunToolJob from returning.
                   driver_.WhenShown(kProgress, [&] { driver_.Click(button_); });
               }));
    // The run finished normally, but with the show box off the wrapper neither closes the report
    // nor starts the viewer.
    EXPECT_FALSE(FakeJob::closed);
    EXPECT_FALSE(viewer_.HasRun());
}

TEST_F(ToolRunTest, HelpShowsTheToolsPage) {
    work_.Write("doc/lexconv-import.html", "<html></html>");
    // A static setting, so it is emptied again after the click to keep it from reaching other
    // tests.
    svl::Help::SetDocumentationDirectory(work_ / "doc");
    ImportDialog dialog(nullptr, kMain);
    driver_.Click(In(kMain, ResType::kHelpButton, kToolHelpButton));
    svl::Help::SetDocumentationDirectory("");
    EXPECT_EQ(viewer_.Arguments(),
              (std::vector<std::string>{viewer_.Program(), work_ / "doc/lexconv-import.html"}));
    // A help page that is found opens in the viewer with no message box.
    EXPECT_TRUE(driver_.Boxes().empty());
}

} // namespace
