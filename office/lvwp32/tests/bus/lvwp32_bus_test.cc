// The add-in in the stand-in host, translating through the built
// translation server: run under a private session bus (dbus-run-session)
// with configuration and data directories of its own, where the bus starts
// the server installed there.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "office/lvwp32/addin_services.h"
#include "office/lvwp32/addin_state.h"
#include "office/lvwp32/addin_strings.h"
#include "office/lvwp32/progress_dialog.h"
#include "office/tests/fakehost/fake_word_host.h"
#include "office/word_link/word_link.h"
#include "platform/child_process.h"
#include "platform/registry_store.h"
#include "platform/ui/application.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"
#include "web/tests/server_home.h"

namespace {

namespace fs = std::filesystem;
using svl::ResId;
using svl::ResType;

constexpr char kSentence[] = "The black cat sleeps.";
// Key whose value gives the text of the list row to pick, so the test need not spell that text
// out.
constexpr char kEnglishSpanishPair[] = "MTAPI\\Translators\\Tessaline.English.Spanish.1\\9to10";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which the caller rules out with its own check.
std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// Loads the store afresh on each call. A failed load and a failed read both come back as empty
// text, so a caller cannot tell them apart.
std::string StoreValue(const std::string& key) {
    platform::RegistryStore store;
    std::string value;
    if (store.Load() != platform::RegistryStatus::kOk ||
        store.Read(platform::RegistryRoot::kClassesRoot, key, "", value) !=
            platform::RegistryStatus::kOk) {
        return {};
    }
    return value;
}

TEST(AddinBusTest, TheDocumentIsTranslatedThroughTheServer) {
    // The process id keeps runs that overlap in time apart, and the removal below clears what an
    // earlier process with the same id may have left.
    const fs::path scratch =
        fs::temp_directory_path() / ("lvwp32_bus_test-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    PrepareServerHome(TEST_SERVER, scratch / "documents", scratch);

    // The engine's own Spanish for the sentence.
    std::ofstream(scratch / "in.txt") << kSentence << "\n";
    platform::ChildRun lvtrans;
    ASSERT_TRUE(platform::RunMeasured(TEST_LVTRANS,
                                      {"--from", "en", "--to", "es", (scratch / "in.txt").string()},
                                      scratch / "out.txt", lvtrans));
    ASSERT_EQ(lvtrans.exitStatus, 0);
    std::string expected = FileText(scratch / "out.txt");
    // The input line ends in a newline that the document does not have, so trailing newlines and
    // spaces are dropped before the two translations are compared.
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == ' ')) {
        expected.pop_back();
    }
    ASSERT_FALSE(expected.empty());
    const std::string pair = StoreValue(kEnglishSpanishPair);
    ASSERT_FALSE(pair.empty());

    svl::Application application;
    mfc::CWinApp app{"Lvwp32"};
    svl::testing::UiDriver driver;
    fakeword::TheFakeWordHost().SetDocument(kSentence);
    AddinStrings strings;
    word::WordLink link(7, AddinLinkServices(strings));
    // The state is given the addresses of the link and the strings, so both are declared before it
    // and destroyed after it.
    AddinState state(&link, &strings);
    ASSERT_EQ(state.InstallMenus(), 0);

    // No pair chosen yet: the run asks for one first.
    const ResId list = ResId{ResType::kListBox, 1002}.In({ResType::kModalDialog, 1062});
    // Registered before DoModal, which does not return until the run is over. The row is found by
    // its text, so its place in the list does not matter.
    driver.WhenShown({ResType::kModalDialog, 1062}, [&] {
        const std::vector<svl::String> rows = driver.GetEntries(list);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].Bytes() == pair) {
                driver.SelectEntry(list, static_cast<int>(row));
            }
        }
        driver.Click(ResId{ResType::kPushButton, 1}.In({ResType::kModalDialog, 1062}));
    });
    ProgressDialog dialog(state, TranslationContext::kDocumentRun);
    driver.WhenShown({ResType::kModalDialog, 112}, [&] { driver.AdvanceClock(50); });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(fakeword::TheFakeWordHost().document, expected);
    // A sentence left out as too long or a translator error would have shown a box at the end of
    // the run.
    EXPECT_TRUE(driver.Boxes().empty());
    state.Remove();
    fs::remove_all(scratch);
}

} // namespace
