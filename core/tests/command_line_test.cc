/*
 * Checks the numbered argument slots of CCommandLine through a subclass that exposes the array
 * behind them.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

namespace {

class SlotReader : public CCommandLine {
public:
    const CDynStringArray& Slots() const { return arguments_; }
};

TEST(CommandLineTest, SlotsGrowToTheHighestSetAndKeepTheLastValue) {
    SlotReader store;
    EXPECT_EQ(store.GetStatus(), 0);
    EXPECT_TRUE(store.ProcessArgs(0, nullptr));
    store.SetArg(14, "value");
    // Slots count from 0, so a store to slot 14 makes 15 of them, with 0 to 13 left empty.
    ASSERT_EQ(store.Slots().GetCount(), 15u);
    for (std::uint32_t slot = 0; slot < 14; ++slot) {
        EXPECT_EQ(store.Slots().GetAt(slot).GetLength(), 0u) << slot;
    }
    store.SetArg(14, "second");
    store.SetArg(255, "last");
    EXPECT_STREQ(store.Slots().GetAt(14).GetStr(), "second");
    EXPECT_STREQ(store.Slots().GetAt(255).GetStr(), "last");
    EXPECT_EQ(store.Slots().GetCount(), 256u);
}

} // namespace
