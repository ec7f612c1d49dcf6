/*
 * Checks how numeric error codes become messages and where those messages go. The first tests call
 * the lookups directly and compare string numbers, report texts and the output each report asks
 * for. The later ones call the Show functions and read the result from two places: the boxes the
 * UI driver recorded and the texts that reached MessageHook. The message strings have to be in the
 * resource manager before a report is built, so the fixture for boxes derives from the one that
 * loads them.
 */
#include "workbench/workspace/text_pane_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_hook.h"
#include "documents/sentence_document.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/workbench_command_line.h"
#include "workbench/workspace/mdf_error.h"

namespace {

constexpr const char kSlight[] = "Hubo un leve error en la conversión del archivo.";
constexpr const char kSerious[] = "Hubo un grave error en la conversión del archivo.";
constexpr const char kDeveloper[] =
    "Error en el formato (MDF) del documento de la máquina.\nCódigo:";
constexpr const char kUnknown[] = "Error desconocido";
constexpr const char kGraphics[] = "Demasiados gráficos incrustados.  El exceso será ignorado.";
constexpr const char kNoMemory[] = "Se quedó sin memoria durante la conversión.";
constexpr const char kInternal[] = "Error interno";
constexpr const char kUnrecognised[] =
    "No fue posible reconocer el archivo de entrada como\n escrito por un procesador de texto.";
constexpr const char kEndOfData[] = "Final inesperado de archivo mientras se leía.\n El archivo de "
                                    "entrada puede estar dañado o no ser válido.";
constexpr const char kConverter[] =
    "No fue posible instalar el archivo convertidor DLL correcto\n o el archivo DLL está dañado";
constexpr const char kCannotCreate[] =
    "No fue posible crear un nuevo archivo.\n Compruebe permisos y espacio en el disco.";
constexpr const char kNotProject[] = "Este no es un proyecto reconocido.";
constexpr const char kTooLong[] = "El proyecto es demasiado largo para continuar.";
constexpr const char kGeneral[] = "Hubo un error mientras se accedía\nal proyecto.";

// A report in the user form is a heading, a line break and an explanation; this builds the
// expected text the same way.
std::string Joined(const std::string& first, const std::string& second) {
    return first + "\n" + second;
}

class MdfErrorTextTest : public testing::Test {
protected:
    MdfErrorTextTest() {
        svl::ResMgr& resources = svl::GetResMgr();
        resources.SetString(19000, kSlight);
        resources.SetString(19001, kSerious);
        resources.SetString(19002, kDeveloper);
        resources.SetString(19003, kUnknown);
        resources.SetString(19010, kGraphics);
        resources.SetString(19020, kNoMemory);
        resources.SetString(19030, kInternal);
        resources.SetString(19040, kEndOfData);
        resources.SetString(19045, kUnrecognised);
        resources.SetString(19056, kCannotCreate);
        resources.SetString(19060, kConverter);
        resources.SetString(15296, kNotProject);
        resources.SetString(15307, kTooLong);
        resources.SetString(15300, kGeneral);
    }
};

TEST(TextPaneErrorStringTest, EachCodeHasItsMessageAndTheRestNone) {
    struct Case {
        std::int32_t code;
        std::uint16_t pane;
        std::uint16_t memory;
    };
    // A 0 in either column means that the code has no message. The row 0x10005 proves the masking
    // for the pane column only: its low 16 bits are 5, and 5 has no memory message either.
    const Case kCases[] = {
        {0, 0, 0},      {1, 15292, 15306},   {2, 15293, 15307}, {3, 15294, 0}, {4, 15295, 0},
        {5, 15296, 0},  {6, 15297, 0},       {7, 15298, 0},     {8, 15300, 0}, {9, 0, 0},
        {10, 15308, 0}, {11, 15309, 0},      {12, 15310, 0},    {13, 0, 0},    {-1, 0, 0},
        {19000, 0, 0},  {0x10005, 15296, 0}, // only the low 16 bits count for the pane
    };
    for (const Case& row : kCases) {
        EXPECT_EQ(TextPaneErrorString(row.code), row.pane) << row.code;
        EXPECT_EQ(MemoryErrorString(row.code), row.memory) << row.code;
    }
}

TEST_F(MdfErrorTextTest, TheUserFormHeadsByRangeAndExplainsByCode) {
    struct Case {
        std::int32_t code;
        std::string text;
        MdfErrorOutput output;
    };
    using O = MdfErrorOutput;
    // The heading depends on the range and the second line on the code. Codes 1 and 2 are headed
    // as slight and 500 to 569 as serious, while 499, 600 and -510 fall outside and get the bare
    // unknown text. A text does not imply that it is shown: code 2 has one, yet its output is
    // kNone.
    const Case kCases[] = {
        {0, "", O::kNone},
        {1, Joined(kSlight, kGraphics), O::kMessageHook},
        {2, Joined(kSlight, kUnknown), O::kNone},
        {500, Joined(kSerious, kEndOfData), O::kErrorBox},
        {501, Joined(kSerious, kNoMemory), O::kErrorBox},
        {510, Joined(kSerious, kInternal), O::kErrorBox},
        {512, Joined(kSerious, kUnknown), O::kErrorBox},
        // A file the selector recognises neither as a format nor as a
        // compound file, and a compound file of no format it reads.
        {533, Joined(kSerious, kUnrecognised), O::kErrorBox},
        {534, Joined(kSerious, kUnrecognised), O::kErrorBox},
        {563, Joined(kSerious, kConverter), O::kErrorBox},
        {568, Joined(kSerious, kCannotCreate), O::kErrorBox},
        {569, Joined(kSerious, kUnknown), O::kErrorBox},
        {499, kUnknown, O::kNone},
        {600, kUnknown, O::kNone},
        {-510, kUnknown, O::kNone},
    };
    for (const Case& row : kCases) {
        const MdfErrorReport report = MdfErrorText(row.code, false);
        EXPECT_EQ(std::string(report.text.GetStr()), row.text) << row.code;
        EXPECT_EQ(report.output, row.output) << row.code;
    }
}

TEST_F(MdfErrorTextTest, TheDeveloperFormNamesTheCode) {
    struct Case {
        std::int32_t code;
        const char* name;
        MdfErrorOutput output;
    };
    using O = MdfErrorOutput;
    // Unlike the user form, an unnamed slight code is reported here: 2 goes to the hook. The
    // ranges still decide the output, so 600 has a text but no place to go.
    const Case kCases[] = {
        {1, "MDF_TOOMANYGRAPHICS", O::kMessageHook},
        {2, kUnknown, O::kMessageHook},
        {500, "MDF_OUTOFDATA", O::kErrorBox},
        {510, "MDF_BADMDFFORMAT", O::kErrorBox},
        {512, kUnknown, O::kErrorBox},
        {514, "MDF_OLE_CANTALLOCBUFFER", O::kErrorBox},
        {527, "MDF_OLE_WR_DATA", O::kErrorBox},
        {568, "MDF_ERRORCREATINGOUTPUTFILE", O::kErrorBox},
        {569, kUnknown, O::kErrorBox},
        {600, kUnknown, O::kNone},
    };
    for (const Case& row : kCases) {
        const MdfErrorReport report = MdfErrorText(row.code, true);
        EXPECT_EQ(std::string(report.text.GetStr()), std::string(kDeveloper) + " " + row.name)
            << row.code;
        EXPECT_EQ(report.output, row.output) << row.code;
    }
    // Code 0 stands outside the table because the loop expects the developer heading on each row,
    // and 0 gives an empty text even in this form.
    EXPECT_EQ(MdfErrorText(0, true).output, O::kNone);
    EXPECT_EQ(std::string(MdfErrorText(0, true).text.GetStr()), "");
}

TEST(MdfErrorNameTest, EveryCodeFrom500To568But512HasAName) {
    for (std::int32_t code = 500; code <= 568; ++code) {
        const char* name = MdfErrorName(code);
        if (code == 512) {
            EXPECT_EQ(name, nullptr);
        } else {
            // The assertion has to stop the test on null, since the next line builds a std::string
            // from the pointer. Searching backwards from position 0 can match only at the start,
            // so 0 means that the name begins with "MDF_".
            ASSERT_NE(name, nullptr) << code;
            EXPECT_EQ(std::string(name).rfind("MDF_", 0), 0u) << code;
        }
    }
    EXPECT_EQ(MdfErrorName(0), nullptr);
    EXPECT_EQ(MdfErrorName(2), nullptr);
    EXPECT_EQ(MdfErrorName(569), nullptr);
}

// Collect is a free function and has no fixture to write to, so the texts live in a static. It
// outlasts a single test, which is why the fixture's constructor clears it.
std::vector<std::string>& Reported() {
    static std::vector<std::string> texts;
    return texts;
}

void Collect(const char* text) {
    Reported().emplace_back(text);
}

// The boxes over an application object whose message hook the test reads.
class PaneErrorBoxTest : public MdfErrorTextTest {
protected:
    // The members are constructed before this body runs, application_ before application_hook_.
    // The saved value is therefore the hook in force once the application object exists, and
    // Collect replaces it only after that.
    PaneErrorBoxTest() : application_hook_(MessageHook) {
        MessageHook = &Collect;
        Reported().clear();
    }
    // This body runs before the members are destroyed, so the application object goes down with
    // its own hook back in place.
    ~PaneErrorBoxTest() override { MessageHook = application_hook_; }

    // Switches the following Show calls to the developer form. The application is given the
    // address of the command line, which is a member so that it is still there after this returns.
    void Develop() {
        const char* const arguments[] = {"/opt/lv/lvwin", "DEVELOP"};
        command_line_.Parse(2, arguments, "/opt/lv/lvwin");
        application_.SetCommandLine(&command_line_);
    }

    // Reading the texts also checks the style bits of each box, so a test that calls this covers
    // both.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const svl::testing::ShownBox& box : driver_.Boxes()) {
            EXPECT_EQ(box.bits, 528);
            texts.push_back(box.text.Bytes());
        }
        return texts;
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    WorkbenchCommandLine command_line_;
    MessageHookFn application_hook_;
};

TEST_F(PaneErrorBoxTest, AConversionWarningGoesToTheHookAndAFailureToABox) {
    ShowMdfError(1);
    EXPECT_TRUE(driver_.Boxes().empty());
    EXPECT_EQ(Reported(), std::vector<std::string>{Joined(kSlight, kGraphics)});
    // Of these five codes only 510 and 512 open a box. 600, 2 and 0 have the output kNone, and the
    // unchanged hook count at the end shows that 2 did not slip through there.
    ShowMdfError(510);
    ShowMdfError(512);
    ShowMdfError(600);
    ShowMdfError(2);
    ShowMdfError(0);
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{Joined(kSerious, kInternal), Joined(kSerious, kUnknown)}));
    EXPECT_EQ(Reported().size(), 1u);
}

TEST_F(PaneErrorBoxTest, DevelopShowsTheDeveloperForm) {
    Develop();
    ShowMdfError(510);
    // The same code 2 that shows nothing in the user form reaches the hook here.
    ShowMdfError(2);
    ShowMdfError(600);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string(kDeveloper) + " MDF_BADMDFFORMAT"});
    EXPECT_EQ(Reported(), std::vector<std::string>{std::string(kDeveloper) + " " + kUnknown});
}

TEST_F(PaneErrorBoxTest, PaneAndMemoryCodesShowTheirMessageAndCode9Nothing) {
    ShowTextPaneError(9);
    ShowTextPaneError(0);
    ShowMemoryError(3);
    EXPECT_TRUE(driver_.Boxes().empty());
    // This status shows string 15296, the one the table above gives for pane code 5; memory code 2
    // shows 15307.
    ShowTextPaneError(kDocumentNotProject);
    ShowMemoryError(2);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kNotProject, kTooLong}));
    EXPECT_TRUE(Reported().empty());
}

TEST_F(PaneErrorBoxTest, ADocumentErrorGoesToItsReporterByItsStatus) {
    // The second argument matters for a failed filter: it is the conversion code, here 563, that
    // picks the text. In the other calls it is 0 and the status alone decides.
    ShowDocumentError(kDocumentFilterFailed, 563);
    ShowDocumentError(kDocumentNotProject, 0);
    // An MDF piece of a project that did not read.
    ShowDocumentError(510, 0);
    // The text form, 9 and 0 open no box, so the seven calls leave four boxes, in the order of the
    // calls.
    ShowDocumentError(kDocumentTextForm, 0);
    ShowDocumentError(9, 0);
    ShowDocumentError(0, 0);
    // A failure without a message of its own is not passed over.
    ShowDocumentError(3000, 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Joined(kSerious, kConverter), kNotProject,
                                                    Joined(kSerious, kInternal), kGeneral}));
}

} // namespace
