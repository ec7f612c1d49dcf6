/*
 * Installs collecting functions in the global MessageHook and checks which texts reach them from
 * ReportMessage, ReportMessageText and WarnLowMemory. The hook is a plain function pointer that
 * carries no state, so the collectors share the list in Received, which SetUp empties before each
 * test.
 */
#include "core/message_hook.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string>& Received() {
    static std::vector<std::string> texts;
    return texts;
}

void Collect(const char* text) {
    Received().emplace_back(text);
}
void CollectTagged(const char* text) {
    Received().push_back(std::string("second:") + text);
}

class MessageHookTest : public ::testing::Test {
protected:
    void SetUp() override { Received().clear(); }
    // The hook is global and outlives the fixture; left set, it would go on collecting from other
    // tests in the same program.
    void TearDown() override { MessageHook = nullptr; }
};

TEST_F(MessageHookTest, WithoutHookReportsAreDropped) {
    MessageHook = nullptr;
    ReportMessage("lost");
    ReportMessageText("lost too");
    WarnLowMemory();
    EXPECT_TRUE(Received().empty());
}

TEST_F(MessageHookTest, HookReceivesTextsUnchangedAndInOrder) {
    MessageHook = Collect;
    ReportMessage("ERROR in CBlockDyn object: ");
    ReportMessageText("caf\xE9");
    WarnLowMemory();
    EXPECT_EQ(Received(), (std::vector<std::string>{
                              "ERROR in CBlockDyn object: ", "caf\xE9",
                              "Memory is dangerously low.  Save all work and close some windows"}));
}

TEST_F(MessageHookTest, ReplacingTheHookTakesEffectForTheNextCall) {
    MessageHook = Collect;
    ReportMessage("a");
    MessageHook = CollectTagged;
    ReportMessage("b");
    EXPECT_EQ(Received(), (std::vector<std::string>{"a", "second:b"}));
}

} // namespace
