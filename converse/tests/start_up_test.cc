// How start-up lets the user pick a translator: the start mode over the
// installed translators, and the pair dialogs driven offscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "converse/conversation_strings.h"
#include "converse/pair_dialog.h"
#include "converse/start_mode.h"
#include "converse/tests/directory_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/testing/list_entries.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;

// Opens a directory made from `values` and returns the start mode chosen for it. The fixture is
// declared before the translator that uses its services, so it is destroyed after it.
StartMode ModeOf(DirectoryFixture::Values values) {
    DirectoryFixture fixture(std::move(values));
    const ConversationTranslator translator(fixture.Services());
    return ChooseStartMode(*translator.OpenDirectory());
}

TEST(StartModeTest, TheInstalledTranslatorsDecideHowTheUserPicksOne) {
    EXPECT_EQ(ModeOf({}), StartMode::kNone);
    // A direction and its reverse leave nothing to pick: 9to10 and 10to9 join the same two
    // languages.
    EXPECT_EQ(ModeOf(TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "10to9"})),
              StartMode::kSingle);
    // Two directions again, but 9to12 is not the reverse of 9to10, so the user has to choose.
    EXPECT_EQ(ModeOf(TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "9to12"})),
              StartMode::kPairs);
    EXPECT_EQ(
        ModeOf(TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "10to9", "9to12", "12to9"})),
        StartMode::kPairs);
    // With two translator names a pair alone no longer says who translates it, so the mode with
    // the translator in the list is expected.
    EXPECT_EQ(ModeOf(Joined(TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "10to9"}),
                            TranslatorRecord("Lumen.2", "Lumen", {"9to7"}, "/opt/lumen"))),
              StartMode::kServerPairs);
    // The records differ in ProgID number and path, yet the shared name is enough for the plain
    // pair list.
    EXPECT_EQ(ModeOf(Joined(TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "10to9"}),
                            TranslatorRecord("Tessaline.2", "Tessaline", {"9to7"}, "/opt/b"))),
              StartMode::kPairs);
    // A translator below API level 2 is neither counted nor listed.
    DirectoryFixture::Values old = TranslatorRecord("Lumen.2", "Lumen", {"9to7"}, "/opt/lumen");
    // Relies on TranslatorRecord putting the API level third; if its order changes, this line
    // alters another value.
    old[2].second = "1";
    // If the old record were counted, this would be the case of two names above and give
    // kServerPairs.
    EXPECT_EQ(ModeOf(Joined(TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "10to9"}), old)),
              StartMode::kSingle);
}

// Gives each test its own application and driver. The members are built in the order written and
// destroyed in reverse, so app_ and driver_ exist only while application_ does.
class PairDialogTest : public ::testing::Test {
protected:
    static ResId Dialog(int id) { return {ResType::kModalDialog, static_cast<std::uint16_t>(id)}; }
    // Both dialogs have a kPairList and an IDCANCEL button, so a control's id has to carry the
    // dialog it belongs to.
    static ResId Control(ResType type, int id, int dialog) {
        return ResId{type, static_cast<std::uint16_t>(id)}.In(Dialog(dialog));
    }

    svl::Application application_;
    mfc::CWinApp app_{"Conversaci\xF3n"};
    svl::testing::UiDriver driver_;
};

// In the workbench's order, English-Spanish first, whatever the order the
// translator registered them in.
TEST_F(PairDialogTest, ListsThePairsOfOneTranslatorByNameEnglishSpanishFirst) {
    DirectoryFixture fixture(
        TranslatorRecord("Tessaline.1", "Tessaline", {"12to9", "9to12", "10to9", "9to10"}));
    ConversationTranslator translator(fixture.Services());
    ConversationPairDialog dialog(translator, false);
    std::vector<svl::String> entries;
    // Set up before DoModal, which returns only once the dialog is closed; the callback therefore
    // has to end with a click that closes it.
    driver_.WhenShown(Dialog(kPairDialog), [&] {
        entries = mfc::testing::ListEntries(Control(ResType::kListBox, kPairList, kPairDialog));
        driver_.Click(Control(ResType::kPushButton, mfc::IDCANCEL, kPairDialog));
    });
    EXPECT_EQ(dialog.DoModal(), mfc::IDCANCEL);
    EXPECT_EQ(entries, (std::vector<svl::String>{"9to10", "10to9", "9to12", "12to9"}));
    // Listing the pairs and cancelling must not open a session.
    EXPECT_TRUE(fixture.connected.empty());
}

TEST_F(PairDialogTest, ListsEveryPairWithItsTranslatorsNameAndVersion) {
    DirectoryFixture fixture(Joined(TranslatorRecord("Tessaline.1", "Tessaline", {"9to10"}),
                                    TranslatorRecord("Lumen.2", "Lumen", {"9to7"}, "/opt/lumen")));
    ConversationTranslator translator(fixture.Services());
    // True asks for the list with translator names, shown as kServerPairDialog; the tests that
    // pass false wait for kPairDialog.
    ConversationPairDialog dialog(translator, true);
    std::vector<svl::String> entries;
    driver_.WhenShown(Dialog(kServerPairDialog), [&] {
        entries =
            mfc::testing::ListEntries(Control(ResType::kListBox, kPairList, kServerPairDialog));
        driver_.Click(Control(ResType::kPushButton, mfc::IDCANCEL, kServerPairDialog));
    });
    dialog.DoModal();
    // Newest ProgID number first.
    EXPECT_EQ(entries, (std::vector<svl::String>{"9to7 - Lumen 1.5", "9to10 - Tessaline 1.5"}));
}

// Runs two dialogs over one translator: the first picks 10to9 and connects, the second switches to
// 9to10 and must reuse that connection.
TEST_F(PairDialogTest, OkWithoutALineStaysOpenAndAPairOfTheSameTranslatorOnlyTurnsTheSession) {
    DirectoryFixture fixture(
        TranslatorRecord("Tessaline.1", "Tessaline", {"9to10", "10to9", "9to12", "12to9"}));
    ConversationTranslator translator(fixture.Services());
    const ResId list = Control(ResType::kListBox, kPairList, kPairDialog);
    const ResId ok = Control(ResType::kPushButton, mfc::IDOK, kPairDialog);
    // Both rows are found in the first callback and used again by the second dialog, so they live
    // outside the two blocks.
    int spanish_english = -1;
    int english_spanish = -1;
    {
        ConversationPairDialog dialog(translator, false);
        bool stayed = false;
        driver_.WhenShown(Dialog(kPairDialog), [&] {
            // Rows are looked up by their text, so this test does not depend on the order of the
            // list.
            const std::vector<svl::String> entries = mfc::testing::ListEntries(list);
            spanish_english = static_cast<int>(std::find(entries.begin(), entries.end(), "10to9") -
                                               entries.begin());
            english_spanish = static_cast<int>(std::find(entries.begin(), entries.end(), "9to10") -
                                               entries.begin());
            // Removes any selection, so that the first click on OK has no line to accept.
            dialog.GetListBox(kPairList)->SetCurSel(-1);
            driver_.Click(ok);
            // Read between the two clicks, while the answer still tells whether the first OK
            // closed the dialog; it is checked after DoModal.
            stayed = driver_.IsVisible(Dialog(kPairDialog));
            driver_.SelectEntry(list, spanish_english);
            driver_.Click(ok);
        });
        EXPECT_EQ(dialog.DoModal(), mfc::IDOK);
        EXPECT_TRUE(stayed);
    }
    // An ASSERT, because the client taken next is dereferenced and exists only after a connection.
    ASSERT_EQ(fixture.connected, (std::vector<std::int32_t>{0}));
    FakeConversationClient* client = fixture.last_client;
    EXPECT_FALSE(translator.failed);
    EXPECT_EQ(client->directions_set, (std::vector<std::int32_t>{1}));
    {
        ConversationPairDialog dialog(translator, false);
        driver_.WhenShown(Dialog(kPairDialog), [&] {
            // This is a new dialog object, so the earlier choice must have been kept by the
            // translator.
            EXPECT_EQ(driver_.GetSelectedEntry(list), spanish_english);
            // A double click both selects the line and accepts it, with no click on OK.
            driver_.DoubleClickEntry(list, english_spanish);
        });
        EXPECT_EQ(dialog.DoModal(), mfc::IDOK);
    }
    // Still one connection: the second choice only adds direction 0 after the 1 set before, on the
    // same client.
    EXPECT_EQ(fixture.connected.size(), 1u);
    EXPECT_EQ(client->directions_set, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(translator.list_row, english_spanish);
}

} // namespace
