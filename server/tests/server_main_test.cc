/*
 * Starts the server with factories that return null and checks that each kind of start, with or
 * without a switch, ends with 0 and exactly one error message.
 */
#include "server/server_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_hook.h"

namespace {

// Kept at namespace scope because Record is a plain function and can capture nothing.
std::vector<std::string> reports;

void Record(const char* text) {
    reports.emplace_back(text);
}

TEST(ServerMainTest, WithoutAnEngineTheServerSaysSoAndEndsWithZero) {
    MessageHook = Record;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"/Automation"}, {"/install"}, {"/uninstall"}}) {
        reports.clear();
        ServerStart start;
        start.engine = [] { return static_cast<MTDocApi*>(nullptr); };
        start.description = [] { return static_cast<CServerDescription*>(nullptr); };
        EXPECT_EQ(ServerMain(arguments, start), 0) << testing::PrintToString(arguments);
        EXPECT_EQ(reports,
                  std::vector<std::string>{"OLE SERVER ERROR: Unable to activate server engine"});
    }
    // The hook is global, so it is cleared before other tests run.
    MessageHook = nullptr;
}

} // namespace
