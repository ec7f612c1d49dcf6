/*
 * Checks the placing arithmetic of CenteredPosition from a table of sizes, so no window needs to
 * be opened.
 */
#include "dicttools/tool_dialogs/center_window.h"

#include <gtest/gtest.h>

namespace {

TEST(CenterWindowTest, CentresOnTheParentOrScreenAndStaysOnTheScreen) {
    struct Case {
        const char* what;
        svl::Size window;
        std::optional<svl::Rectangle> parent;
        svl::Point expected;
    };
    const svl::Size screen{1024, 768};
    // On the parent, x = 100 + (400 - 200) / 2 = 200. Off the right edge, 900 + 100 = 1000 is
    // pulled back to 1024 - 200 = 824. A window larger than its parent starts at the parent's
    // corner, and one larger than the screen at 0, 0.
    const Case cases[] = {
        {"on the parent", {200, 100}, svl::Rectangle{{100, 50}, {400, 300}}, {200, 150}},
        {"larger than its parent", {400, 300}, svl::Rectangle{{100, 100}, {200, 100}}, {100, 100}},
        {"parent partly off the right and bottom",
         {200, 100},
         svl::Rectangle{{900, 700}, {400, 300}},
         {824, 668}},
        {"parent partly off the top and left",
         {100, 100},
         svl::Rectangle{{-300, -200}, {400, 300}},
         {0, 0}},
        {"no parent", {200, 100}, std::nullopt, {412, 334}},
        {"no parent, larger than the screen", {2000, 1000}, std::nullopt, {0, 0}},
        {"parent wider than the screen",
         {300, 100},
         svl::Rectangle{{0, 0}, {3000, 300}},
         {724, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CenteredPosition(c.window, c.parent, screen), c.expected) << c.what;
    }
}

} // namespace
