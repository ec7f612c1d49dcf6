/*
 * Checks how command-line arguments become server switches, using tables of argument lists with
 * the expected result. One table covers the three action switches and the starting lock count, the
 * other the help request and the first argument not recognised.
 */
#include "server/server_switches.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerSwitchesTest, SwitchesAreFoundAsPlainSubstringsInAnyCase) {
    struct Case {
        std::vector<std::string> arguments;
        bool automation, install, uninstall;
        std::int32_t locks;
    };
    const Case cases[] = {
        {{}, false, false, false, 1},
        {{"/automation"}, true, false, false, 0},
        {{"-Embedding", "/Automation"}, true, false, false, 0},
        {{"/install"}, false, true, false, 0},
        {{"/Install", "/UNINSTALL"}, false, true, false, 0},
        {{"/UnInstall"}, false, false, true, 0},
        {{"x/installer"}, false, true, false, 0},
        // The words are joined by blanks, so no switch forms across them.
        {{"/AUTO", "MATION"}, false, false, false, 1},
        {{"/automation/uninstall"}, true, false, true, 0},
        {{"/AUTOMAT\xC4\xB0ON"}, false, false, false, 1},
    };
    for (const Case& c : cases) {
        const ServerSwitches switches = ReadServerSwitches(c.arguments);
        const std::string row = testing::PrintToString(c.arguments);
        EXPECT_EQ(switches.automation, c.automation) << row;
        EXPECT_EQ(switches.install, c.install) << row;
        EXPECT_EQ(switches.uninstall, c.uninstall) << row;
        EXPECT_EQ(switches.initialLocks, c.locks) << row;
    }
}

// Every argument holds a switch, or asks for the usage; the first that
// does neither is the program's to refuse.
TEST(ServerSwitchesTest, HelpAndArgumentsThatHoldNoSwitch) {
    struct Case {
        std::vector<std::string> arguments;
        bool help;
        std::optional<std::string> unknown;
    };
    // Help is matched in its exact case, so "--HELP" is unknown, and the words after it are not
    // reported. An empty argument is unknown too, which is why the field is optional: "" differs
    // from no value.
    const Case cases[] = {
        {{}, false, std::nullopt},
        {{"--help"}, true, std::nullopt},
        {{"/install", "-h"}, true, std::nullopt},
        {{"x/installer", "-Embedding", "/EMBEDDING"}, false, std::nullopt},
        {{"--frob"}, false, "--frob"},
        {{"/automation", "--HELP", "two", "three"}, false, "--HELP"},
        {{"/AUTO", "MATION"}, false, "/AUTO"},
        {{""}, false, ""},
    };
    for (const Case& c : cases) {
        const ServerSwitches switches = ReadServerSwitches(c.arguments);
        const std::string row = testing::PrintToString(c.arguments);
        EXPECT_EQ(switches.help, c.help) << row;
        EXPECT_EQ(switches.unknown, c.unknown) << row;
    }
}

} // namespace
