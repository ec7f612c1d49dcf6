/*
 * Drives the import, export and converter dialogs through a UI driver, then examines the files on
 * disk, the message boxes and the arguments a stub viewer was given. A dialog test writes its
 * input into a temporary directory, creates the dialog, fills the two fields with Type and lets
 * Run press the button and end the progress dialog. The click on the run button returns only when
 * the run is over, so handlers and answers have to be set up before it. Type and Run act on main_,
 * which a converter test must change before it calls either.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "dicttools/tool_apps/converter_application.h"
#include "dicttools/tool_apps/export_application.h"
#include "dicttools/tool_apps/import_application.h"
#include "dicttools/tool_apps/tool_start.h"
#include "dicttools/tool_dialogs/engine_message.h"
#include "dicttools/tool_dialogs/tests/tool_window_ids.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "engine/registry/oem_code_page_setting.h"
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

class ToolAppsTest : public ::testing::Test {
protected:
    // The file areas and the message hook are global, so every test sets them again. With this
    // hook an engine message becomes a box that driver_.Boxes() lists.
    ToolAppsTest() {
        InitFileAreas(CDynString(LV_RUN_DIR "/"));
        MessageHook = &ShowEngineMessage;
    }
    ~ToolAppsTest() override { MessageHook = nullptr; }

    std::string Path(const std::string& name) const { return work_ / name; }
    // Binary mode keeps "\r\n" and the accented bytes as they are in the file. A file that cannot
    // be opened reads as an empty string.
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void Type(std::uint16_t field, const std::string& text) {
        driver_.TypeText(In(main_, ResType::kEdit, field), svl::String(text));
    }
    // Presses the run button; the finished run's "Aceptar" is pressed
    // when the progress dialog, shown for the run, is shown again to wait
    // for it.
    void Run() {
        // Both steps are prepared before the click, which does not come back until the run has
        // ended. The inner handler is registered only at the first showing, so the button is
        // pressed at the second, when it reads "Aceptar".
        driver_.WhenShown(kProgress, [this] {
            driver_.WhenShown(kProgress, [this] {
                EXPECT_EQ(driver_.GetText(progress_button_), svl::String("Aceptar"));
                driver_.Click(progress_button_);
            });
        });
        driver_.Click(In(main_, ResType::kOKButton, kRunButton));
        EXPECT_FALSE(driver_.Exists(kProgress));
    }

    // The main dialog Type and Run work in: the import's and export's, or
    // the converter's.
    ResId main_ = kMain;
    // Declaration order matters: viewer_ is built from work_, and driver_ is made after
    // application_ and destroyed before it.
    TempDirectory work_;
    svl::Application application_;
    svl::testing::UiDriver driver_;
    ViewerStub viewer_{work_};
    const ResId progress_button_ = In(kProgress, ResType::kCancelButton, kProgressButton);
};

// The two lines differ in their third column, 1 for "house" and 99 for "tree". The "house" entry
// must be found in the dictionary, and the "tree" line must appear in the report with its bytes
// unchanged.
TEST_F(ToolAppsTest, TheImportDialogImportsAndShowsTheReport) {
    work_.Write("words.lif", "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n"
                             "tree\t\xE1rbol\t99\t\t\ttree\t0\t\t0\r\n");
    const auto dialog = ImportApplication::CreateDialog();
    Type(kDictionaryField, Path("es.cds"));
    Type(kLifField, Path("words.lif"));
    // Ticked, the report is named after the dictionary: "es.txt".
    driver_.Click(In(kMain, ResType::kCheckBox, kGenerateReportBox));
    // This second box has the report opened, which the viewer stub records: its own program first,
    // then the path of "es.txt".
    driver_.Click(In(kMain, ResType::kCheckBox, kShowReportBox));
    Run();

    // The result is opened directly, by its path without ".cds" and with kOpenExisting, so status
    // 0 means that the import left a usable dictionary. The lookup passes "HOUSE" although the LIF
    // line has "house".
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
    // The question is asked and answered within the click, so the answer has to be waiting. Run is
    // not used because a refused import must not show the progress dialog it waits for.
    driver_.QueueAnswer(svl::kRetNo);
    driver_.Click(In(kMain, ResType::kOKButton, kRunButton));
    ASSERT_EQ(driver_.Boxes().size(), 1u);
    EXPECT_EQ(driver_.Boxes()[0].text, svl::String(kImportTextReplaceQuestion));
    // Masking lets the box carry other bits as well, while the whole of kWbYesNo must be set.
    EXPECT_EQ(driver_.Boxes()[0].bits & svl::kWbYesNo, svl::kWbYesNo);
    EXPECT_FALSE(driver_.Exists(kProgress));
    EXPECT_EQ(ReadBytes("es.cds"), "old bytes");
}

// The dictionary file is the one named, in the case of letters given, or
// the existing one the user agreed to replace: never a second file beside
// it.
TEST_F(ToolAppsTest, TheImportWritesTheDictionaryFileItNamesOrReplaces) {
    // A row holds the name typed, the file already there and the file expected afterwards. In the
    // second row "es.cds" is typed but "ES.CDS" exists and keeps its capitals; in the third, "es"
    // without an extension leads to "es.cds".
    const struct {
        const char* given;
        const char* existing; // or null
        const char* written;
    } kNames[] = {
        {"es.cds", nullptr, "es.cds"},
        {"es.cds", "ES.CDS", "ES.CDS"},
        {"es", "es.cds", "es.cds"},
    };
    for (const auto& row : kNames) {
        SCOPED_TRACE(row.given);
        // The rows share one directory. Without emptying it, the "es.cds" of the first row would
        // still lie beside the "ES.CDS" of the second and spoil the list of names.
        for (const auto& entry : std::filesystem::directory_iterator(work_.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        work_.Write("words.lif", "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n");
        if (row.existing != nullptr) {
            work_.Write(row.existing, "old bytes");
            // Only a row with an existing file raises the replace question, so only such a row
            // queues an answer.
            driver_.QueueAnswer(svl::kRetYes);
        }
        const auto dialog = ImportApplication::CreateDialog();
        Type(kDictionaryField, Path(row.given));
        Type(kLifField, Path("words.lif"));
        Run();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(work_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so both lists are sorted. Comparing them
        // whole also catches an extra file beside the expected one.
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = {row.written, "words.lif"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        // Where a file existed before, this shows that its content was replaced and not merely its
        // name kept.
        EXPECT_NE(ReadBytes(row.written), "old bytes");
    }
}

TEST_F(ToolAppsTest, TheExportDialogReplacesAnExistingLifFile) {
    work_.Write("words.lif", "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n");
    {
        // The block ends the import dialog before the export dialog is made, since both are
        // reached through the same id, kMain.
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
    // The round trip gives back the imported line byte for byte. The old content is gone without a
    // question, unlike in the import, as the empty box list shows.
    EXPECT_EQ(ReadBytes("out.lif"), "house\tcasa\t1\t\t\thouse\t0\t\t0\r\n");
    EXPECT_TRUE(driver_.Boxes().empty());
}

// A failed run still goes through the progress dialog, so Run is used here too. The old lines
// survive, which requires that the LIF file is not emptied before the dictionary has been opened.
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
        // The setting is saved to the store, and the store closed, before StartTool reads it. The
        // key contains the program's directory, so it applies to a server in "prog" only.
        platform::RegistryStore store;
        store.Load();
        store.Write(platform::RegistryRoot::kClassesRoot,
                    "MTAPI\\Servers\\" + Path("prog") + "/tessaline\\SharedPath", "",
                    Path("shared"));
        store.Save();
    }
    StartTool(Path("prog"), true);
    EXPECT_EQ(std::string(GetFileArea0().GetStr()), Path("prog") + "/");
    // The shared path was stored without a closing separator and comes back with a backslash,
    // while the home directory has the "/" that StartTool appends.
    EXPECT_EQ(std::string(GetFileArea7().GetStr()), Path("shared") + "\\");
    EXPECT_EQ(ReadBytes("prog/stale.lex"), "x");
    EXPECT_EQ(ReadBytes("shared/old.lex"), "y");
}

// The source is in code page 850, where byte A2 is "ó"; the LIF file must have F3, the same letter
// in Windows-1252. The backslash after "truck" must not reach the LIF file, and the report must
// mention "(casa)".
TEST_F(ToolAppsTest, TheConverterDialogConvertsAndShowsTheReport) {
    work_.Write("base.ESA", "cami\xA2n\r\nNoun 1 truck\\\r\ncasa\r\nNoun\r\nNoun 1 house\r\n");
    main_ = kConverter;
    const auto dialog = ConverterApplication::CreateDialog(OemCodePage::Cp850);
    Type(kDictionaryField, Path("base.ESA"));
    Type(kLifField, Path("ESbase.LIF"));
    // Ticked, the report is named after the source: "base.txt".
    driver_.Click(In(main_, ResType::kCheckBox, kGenerateReportBox));
    driver_.Click(In(main_, ResType::kCheckBox, kShowReportBox));
    Run();

    const std::string lif = ReadBytes("ESbase.LIF");
    // Only the columns before the first "PMCONV" are compared. If that word were absent, find
    // would give npos, substr would take the whole file and the comparison would fail.
    EXPECT_EQ(lif.substr(0, lif.find("PMCONV")), "cami\xF3n\ttruck\t1\t\t\tcami\xF3n\t1\t");
    EXPECT_NE(lif.find("casa\thouse\t1\t\t\tcasa\t1\tPMCONV\t"), std::string::npos) << lif;
    EXPECT_EQ(viewer_.Arguments(), (std::vector<std::string>{viewer_.Program(), Path("base.txt")}));
    EXPECT_NE(ReadBytes("base.txt").find("(casa)"), std::string::npos) << ReadBytes("base.txt");
    EXPECT_TRUE(driver_.Boxes().empty());
}

// The boxes come in a fixed order, first the wrong suffix with the path, then the failure to open
// the source. No LIF file may be created.
TEST_F(ToolAppsTest, TheConverterRefusesASourceOfAnotherExtensionInTwoBoxes) {
    work_.Write("x.TXT", "casa\r\nNoun 1 house\r\n");
    main_ = kConverter;
    const auto dialog = ConverterApplication::CreateDialog(OemCodePage::Cp850);
    Type(kDictionaryField, Path("x.TXT"));
    Type(kLifField, Path("x.LIF"));
    Run();
    ASSERT_EQ(driver_.Boxes().size(), 2u);
    EXPECT_EQ(driver_.Boxes()[0].text,
              svl::String("Sufijo incorrecto para " + Path("x.TXT") + "."));
    EXPECT_EQ(driver_.Boxes()[1].text, svl::String("Error al abrir diccionario de Parlomate."));
    EXPECT_FALSE(std::filesystem::exists(Path("x.LIF")));
}

// The setting "OemCodePage" of the server in the program's directory: byte
// 155 is "ø" in code page 850 and "¢" in 437.
TEST_F(ToolAppsTest, TheSettingChoosesTheConvertersCodePage) {
    work_.Write("base.ESA", "x\r\nNoun 1 \x9B\r\n");
    const CDynString directory(work_.Path().c_str());
    // With nothing stored yet, the reading falls back to code page 850.
    EXPECT_EQ(ReadOemCodePageSetting(directory), OemCodePage::Cp850);
    platform::RegistryStore store;
    ASSERT_EQ(store.Load(), platform::RegistryStatus::kOk);
    store.Write(platform::RegistryRoot::kClassesRoot,
                "MTAPI\\Servers\\" + work_.Path() + "/tessaline\\OemCodePage", "", "437");
    ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);

    main_ = kConverter;
    const auto dialog = ConverterApplication::CreateDialog(ReadOemCodePageSetting(directory));
    Type(kDictionaryField, Path("base.ESA"));
    Type(kLifField, Path("base.LIF"));
    Run();
    // Read as code page 437, byte 9B becomes "¢", which is A2 in Windows-1252. Under 850 it would
    // be "ø", F8, so the result tells the two settings apart.
    EXPECT_EQ(ReadBytes("base.LIF").substr(0, 5), "x\t\xA2\t1");
}

} // namespace
