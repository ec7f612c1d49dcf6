/*
 * Reads the automation bus limits back from a settings store that the test controls, to pin down
 * the defaults and which stored values replace them. The fixture points the configuration
 * directory at a temporary one and fixes the environment variables that the default document roots
 * come from. Tests then write settings with Store and read them through ReadAutomationBusLimits,
 * both using the same server path, since the settings are kept under a key that contains it.
 */
#include "server/automation_bus_limits.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/registry_store.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

namespace {

constexpr const char* kServer = "/opt/lv/tessaline";

class AutomationBusLimitsTest : public testing::Test {
protected:
    // The body runs after config_ and guard_ are built, so the directory exists before its path
    // goes into the environment. Because config_ is declared first it is also destroyed last,
    // after guard_.
    AutomationBusLimitsTest()
        : guard_({"XDG_CONFIG_HOME", "HOME", "XDG_RUNTIME_DIR", "TEMP", "TMP", "TMPDIR"}) {
        ::setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
        ::setenv("HOME", "/home/someone", 1);
        ::setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
        ::unsetenv("TEMP");
        ::unsetenv("TMP");
        ::unsetenv("TMPDIR");
    }

    static void Store(const std::string& name, const std::string& value) {
        platform::RegistryStore store;
        ASSERT_EQ(store.Load(), platform::RegistryStatus::kOk);
        store.Write(platform::RegistryRoot::kClassesRoot,
                    std::string("MTAPI\\Servers\\") + kServer + "\\" + name, "", value);
        ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);
    }

    TempDirectory config_;
    EnvironmentGuard guard_;
};

TEST_F(AutomationBusLimitsTest, DefaultsWithoutSettings) {
    const AutomationBusLimits limits = ReadAutomationBusLimits(CWideString(kServer));
    EXPECT_EQ(limits.maxSessionsPerClient, 64);
    EXPECT_EQ(limits.maxSessions, 1024);
    EXPECT_EQ(limits.documentRoots,
              (std::vector<std::string>{"/home/someone", "/run/user/1000", "/tmp"}));
}

TEST_F(AutomationBusLimitsTest, SettingsReplaceTheDefaults) {
    struct Row {
        const char* perClient;
        std::int32_t expected;
    };
    // A refused value gives the default of 64 and is not clamped to the nearest bound: 0 is too
    // low, 2000 too high, and "12x" is not a number to its end. The bound 1024 itself is still
    // taken.
    const Row rows[] = {{"8", 8}, {"1024", 1024}, {"0", 64}, {"2000", 64}, {"12x", 64}};
    for (const Row& row : rows) {
        Store("MaxSessionsPerClient", row.perClient);
        EXPECT_EQ(ReadAutomationBusLimits(CWideString(kServer)).maxSessionsPerClient, row.expected)
            << row.perClient;
    }
    // The stored list replaces the three default roots and does not add to them. The empty piece
    // between the two colons yields no root.
    Store("DocumentRoots", "/srv/a::/srv/b");
    EXPECT_EQ(ReadAutomationBusLimits(CWideString(kServer)).documentRoots,
              (std::vector<std::string>{"/srv/a", "/srv/b"}));
}

} // namespace
