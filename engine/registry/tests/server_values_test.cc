/*
 * Checks the reading of server settings against a real store file in a temporary directory. Each
 * test writes values through the store, reads them back through ReadMtApiServerValue, and looks at
 * the collected reports where silence or a message matters. The report list is shared by the whole
 * file, so the fixture empties it before each test.
 */
#include "engine/registry/server_values.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/message_hook.h"
#include "platform/registry_store.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

namespace {

std::vector<std::string> reports;

// Copies the text, because the caller's string is local and gone once ReportUnreadStore returns.
void Collect(const char* text) {
    reports.emplace_back(text);
}

std::string Narrow(const CWideString& text) {
    const CDynString narrow = WideToDynString(text);
    return std::string(narrow.GetStr(), narrow.GetLength());
}

// A registry store under a temporary configuration directory, and the
// message hook collecting reports.
class ServerValuesTest : public testing::Test {
protected:
    ServerValuesTest() : guard_({"XDG_CONFIG_HOME", "HOME"}) {
        ::setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
        reports.clear();
        MessageHook = Collect;
    }
    // Unhooks Collect, so that messages after the test do not land in the list.
    ~ServerValuesTest() override { MessageHook = nullptr; }

    static void Store(const std::string& key, const std::string& value) {
        platform::RegistryStore store;
        // Loading first keeps the values of earlier calls, as Save writes the store back. A failed
        // assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(store.Load(), platform::RegistryStatus::kOk);
        store.Write(platform::RegistryRoot::kClassesRoot, key, "", value);
        ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);
    }

    static std::string Read(const std::string& server, const char* value) {
        return Narrow(ReadMtApiServerValue(CWideString(server.c_str()), CWideString(value)));
    }

    TempDirectory config_;
    EnvironmentGuard guard_;
};

TEST_F(ServerValuesTest, APathBecomesOneKeyLevel) {
    const CDynString name = RegistryKeyName("c:\\prog\\tessaline");
    EXPECT_STREQ(name.GetStr(), "c:/prog/tessaline");
}

TEST_F(ServerValuesTest, AStoredValueIsReadBackUnderTheServersKey) {
    // Keys are written with "/" already in place, while the reads below use "\", so a match proves
    // the replacement. The byte \xE9 checks that a character above 0x7F survives widening and
    // narrowing.
    Store("MTAPI\\Servers\\c:/prog/tessaline\\SharedPath", "/srv/shared \xE9");
    Store("MTAPI\\Servers\\c:/prog/tessaline\\DictionaryOrder", std::string(255, 'x'));
    Store("MTAPI\\Servers\\c:/prog/tessaline\\Long", std::string(256, 'x'));
    Store("MTAPI\\Servers\\c:/prog/tessaline\\Longer", std::string(300, 'x'));

    EXPECT_EQ(Read("c:\\prog\\tessaline", "SharedPath"), "/srv/shared \xE9");
    EXPECT_EQ(Read("c:\\prog\\tessaline", "DictionaryOrder"), std::string(255, 'x'));
    EXPECT_EQ(Read("c:\\prog\\tessaline", "Long"), "") << "no room for the terminator";
    EXPECT_EQ(Read("c:\\prog\\tessaline", "Longer"), "");
    EXPECT_EQ(Read("c:\\prog\\tessaline", "Missing"), "");
    EXPECT_EQ(Read("c:\\prog\\other", "SharedPath"), "");
    // Missing and over-long values are ordinary results and must stay silent.
    EXPECT_TRUE(reports.empty());
}

TEST_F(ServerValuesTest, AServerNameTooLongForAKeyIsRefused) {
    const std::string server(259, 's');
    Store("MTAPI\\Servers\\" + server + "\\SharedPath", "kept");
    // The 260-character name is really stored, so the empty result below comes from the length
    // limit and not from a missing key.
    Store("MTAPI\\Servers\\" + server + "s\\SharedPath", "too long");
    EXPECT_EQ(Read(server, "SharedPath"), "kept");
    EXPECT_EQ(Read(server + "s", "SharedPath"), "");
}

TEST_F(ServerValuesTest, AStoreOthersMayWriteIsNotReadAndIsReported) {
    Store("MTAPI\\Servers\\c:/prog/tessaline\\SharedPath", "/srv/shared");
    ::chmod(platform::RegistryStoreFileName().c_str(), 0620);
    EXPECT_EQ(Read("c:\\prog\\tessaline", "SharedPath"), "");
    // Stops the test here if the count is wrong, since the lines below index reports[0].
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(platform::RegistryStoreFileName()), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("other users may write it"), std::string::npos) << reports[0];
}

} // namespace
