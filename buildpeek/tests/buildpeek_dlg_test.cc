// The version viewer's window, driven offscreen as a user drives it.
#include "buildpeek/buildpeek_dlg.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "buildpeek/buildpeek_automation.h"
#include "buildpeek/buildpeek_strings.h"
#include "buildpeek/tests/suite_directory.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/testing/menu_items.h"
#include "platform/ui/mfc/testing/report_rows.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/toolkit_language.h"
#include "platform/user_language.h"

namespace {

using svl::ResId;
using svl::ResType;
using svl::String;

// DoModal shows the dialog as a modal one, so the driver has to look for it under that type.
ResId Window() {
    return {ResType::kModalDialog, kBuildpeekDialog};
}
// The number is qualified with the viewer's window because IDOK is also a button of the About box.
ResId Control(ResType type, int id) {
    return ResId{type, static_cast<std::uint16_t>(id)}.In(Window());
}

// Each test registers its steps with WhenShown before it calls DoModal, since DoModal returns only
// once the window has ended. The steps therefore have to end the window themselves, by a click or
// by EndDialog.
class BuildpeekDlgTest : public testing::Test {
protected:
    // LANG belongs to the whole process, so a value set by one test would otherwise reach the next
    // one.
    void TearDown() override { ::unsetenv("LANG"); }

    // Members are built in this order and destroyed in reverse, so the application exists before
    // the others and outlives them.
    svl::Application application;
    mfc::CWinApp app{"Buildpeek"};
    svl::testing::UiDriver driver;
    buildpeek::testing::SuiteDirectory directory{"buildpeek-dialog"};
};

TEST_F(BuildpeekDlgTest, ListsTheSuitesFilesWithTheirVersions) {
    directory.FillAsInstalled();
    // 9 has no case of its own in LanguageBase and falls to the English block at 4000.
    CBuildpeekDlg dialog(directory.Path().string(), 9);
    driver.WhenShown(Window(), [&] {
        EXPECT_EQ(driver.GetTitle(Window()), String("Buildpeek"));
        const auto view = mfc::testing::ReportRows(Control(ResType::kListBox, kVersionList));
        EXPECT_EQ(view.titles, (std::vector<String>{"Name", "Version"}));
        // The sample directory also holds a script, a program without a version note, a damaged
        // library, a directory and a text file. Comparing all rows at once proves that none of
        // them is listed and that the names are sorted.
        const std::vector<std::vector<String>> rows{
            {"lexsrv", "1.4.0"}, {"libfltrtf32.so", "1.3.9"}, {"lvtrans", "1.4.2"}};
        EXPECT_EQ(view.rows, rows);
        EXPECT_EQ(driver.GetText(Control(ResType::kPushButton, mfc::IDOK)), String("Close"));
        // This click ends the modal loop, and its button number becomes the result of DoModal
        // checked below.
        EXPECT_TRUE(driver.Click(Control(ResType::kPushButton, mfc::IDOK)));
    });
    EXPECT_EQ(dialog.DoModal(), mfc::IDOK);
}

TEST_F(BuildpeekDlgTest, TextsFollowTheInterfaceLanguage) {
    const struct {
        const char* lang;
        const char* button;
        std::vector<String> titles;
        // The toolkit's own button, in the toolkit's words.
        const char* cancel;
        // The ampersand marks the menu's access key and is part of the text compared.
        const char* about_item;
    } cases[] = {
        {"it_IT.UTF-8", "Chiudi", {"Nome", "Versione"}, "Annulla", "&Informazioni su Buildpeek..."},
        {"es_ES.UTF-8", "Cerrar", {"Nombre", "Versi\xF3n"}, "Cancelar", "&Acerca de Buildpeek..."},
        {"de_DE.UTF-8",
         "Schliessen",
         {"Name", "Version"},
         "Abbrechen",
         "&Info \xFC"
         "ber Buildpeek..."},
        {"fr_FR.UTF-8", "Fermez", {"Nom", "Version"}, "Annuler", "\xC0 &propos de Buildpeek..."},
        {"pt_BR.UTF-8", "Fechar", {"Nome", "Vers\xE3o"}, "Cancelar", "&Sobre o Buildpeek..."},
        {"nl_NL.UTF-8", "Close", {"Name", "Version"}, "Cancel", "&About Buildpeek..."},
    };
    // LANG decides only when the two before it are unset.
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // Dutch has no block of texts, so its case checks the fallback to English.
    for (const auto& test : cases) {
        ::setenv("LANG", test.lang, 1);
        // The toolkit's language is set after LANG and before the dialog is built, because
        // Cancel's word comes from the toolkit and not from the viewer's table.
        svl::SetToolkitLanguage(platform::UserLanguageCode());
        CBuildpeekDlg dialog(directory.Path().string(), platform::UserInterfaceLanguage());
        driver.WhenShown(Window(), [&] {
            EXPECT_EQ(driver.GetText(Control(ResType::kPushButton, mfc::IDOK)), String(test.button))
                << test.lang;
            EXPECT_EQ(mfc::testing::ReportRows(Control(ResType::kListBox, kVersionList)).titles,
                      test.titles)
                << test.lang;
            EXPECT_EQ(driver.GetText(Control(ResType::kPushButton, mfc::IDCANCEL)),
                      String(test.cancel))
                << test.lang;
            const auto items = mfc::testing::MenuItems(Control(ResType::kPushButton, kMenuButton));
            // Calling back() on an empty vector is undefined, so an empty menu is compared as an
            // empty text and fails the check in the normal way.
            EXPECT_EQ(items.empty() ? String() : items.back().text, String(test.about_item))
                << test.lang;
            // Ends the loop without a click, so that DoModal returns and the next language can
            // start.
            dialog.EndDialog(mfc::IDOK);
        });
        dialog.DoModal();
    }
}

// Two windows are nested here: the About box opens while the steps of the main window are still
// running. Its own steps are registered first and close it with OK.
TEST_F(BuildpeekDlgTest, AboutComesFromTheMenuButton) {
    CBuildpeekDlg dialog(directory.Path().string(), 9);
    const ResId menu_button = Control(ResType::kPushButton, kMenuButton);
    const ResId about{ResType::kModalDialog, kAboutDialog};
    bool about_shown = false;
    driver.WhenShown(about, [&] {
        about_shown = true;
        EXPECT_EQ(driver.GetTitle(about), String("About Buildpeek"));
        EXPECT_TRUE(driver.Click(ResId{ResType::kPushButton, mfc::IDOK}.In(about)));
    });
    driver.WhenShown(Window(), [&] {
        const auto items = mfc::testing::MenuItems(menu_button);
        // The item texts are indexed below, so a wrong count has to stop these steps first.
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].command, 0);
        EXPECT_EQ(items[1].text, String("&About Buildpeek..."));
        // The flag is read right after the choice, so the box must have opened before
        // ChooseMenuItem returned.
        EXPECT_TRUE(mfc::testing::ChooseMenuItem(menu_button, kAboutCommand));
        EXPECT_TRUE(about_shown);
        dialog.EndDialog(mfc::IDCANCEL);
    });
    dialog.DoModal();
}

// The bus address set here names a socket that does not exist, so the proxy has no session bus to
// reach and the test depends only on the link between proxy and dialog.
TEST_F(BuildpeekDlgTest, WhileAProxyIsAttachedClosingOnlyHides) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    CBuildpeekDlg dialog(directory.Path().string(), 9);
    // Building the proxy is enough to attach it to the dialog, as the next check shows. It is held
    // by pointer so that it can be destroyed while the window is still open.
    auto proxy = std::make_unique<CBuildpeekDlgAutoProxy>(dialog);
    EXPECT_EQ(dialog.GetProxy(), proxy.get());
    driver.WhenShown(Window(), [&] {
        for (const int button : {mfc::IDOK, mfc::IDCANCEL}) {
            // The click of the previous round hid the window, so it has to be shown again before
            // the next button can be clicked.
            dialog.ShowWindow(mfc::SW_SHOW);
            EXPECT_TRUE(driver.Click(Control(ResType::kPushButton, button)));
            EXPECT_FALSE(dialog.IsWindowVisible()) << button;
        }
        // The client lets go: the window closes as usual.
        proxy.reset();
        // Destroying the proxy has cleared the dialog's pointer; left set, it would dangle and
        // closing would still only hide the window.
        EXPECT_EQ(dialog.GetProxy(), nullptr);
        dialog.ShowWindow(mfc::SW_SHOW);
        EXPECT_TRUE(driver.Click(Control(ResType::kPushButton, mfc::IDOK)));
    });
    // The two clicks made while the proxy was attached left the loop running; the click after its
    // release ends it.
    EXPECT_EQ(dialog.DoModal(), mfc::IDOK);
}

// The case 17 has no block and falls to 4000. The case 0x0410 carries sublanguage bits, and its
// low byte 0x10 is 16, hence 5000. The text number 4999 lies inside the English range but has no
// entry, so it reads as empty.
TEST(BuildpeekStringsTest, LanguageBasesAndTheirTexts) {
    const struct {
        std::int32_t language;
        int base;
    } cases[] = {{7, 3000},  {10, 1000}, {12, 2000}, {16, 5000},
                 {22, 6000}, {9, 4000},  {17, 4000}, {0x0410, 5000}};
    for (const auto& test : cases)
        EXPECT_EQ(buildpeek::LanguageBase(test.language), test.base) << test.language;
    EXPECT_EQ(buildpeek::LoadString(5300), "Chiudi");
    EXPECT_EQ(buildpeek::LoadString(1101), "Versi\xF3n");
    EXPECT_EQ(buildpeek::LoadString(4999), "");
}

} // namespace
