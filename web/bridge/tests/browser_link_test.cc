/*
 * Checks how CopyBridgeText cuts its text, and that a CBrowserLink made without a bridge library
 * passes notifications on only while a target is set.
 */
#include "web/bridge/browser_link.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(BrowserLinkTest, CopyBridgeTextCutsAndEnds) {
    char buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    CopyBridgeText("http://host/", buffer, 1);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'x') << "a size of 1 writes only the zero";
    CopyBridgeText("http://host/", buffer, 5);
    EXPECT_EQ(std::string(buffer), "http");
    CopyBridgeText("ab", buffer, 8);
    EXPECT_EQ(std::string(buffer), "ab");
    // Neither call may write; no expectation follows, so only a crash would show a failure.
    CopyBridgeText("ab", buffer, 0);
    CopyBridgeText("ab", nullptr, 8);
}

TEST(BrowserLinkTest, NotificationsGoToTheTargetSet) {
    BrowserLinkOperations operations{};
    CBrowserLink link(operations);
    std::vector<std::pair<std::int32_t, std::intptr_t>> received;
    // No target is set yet, so this one must not appear in the list.
    link.Notify(kBridgeBegin, 0);
    const WBNotifyTarget target{
        [](void* context, std::int32_t notification, std::intptr_t parameter) {
            // The list comes in through the context, because a lambda with captures would not
            // convert to a function pointer.
            static_cast<decltype(received)*>(context)->emplace_back(notification, parameter);
        },
        &received};
    link.SetNotifyTarget(&target);
    link.Notify(kBridgeBegin, 42);
    link.Notify(kBridgeEnd, 0);
    link.SetNotifyTarget(nullptr);
    link.Notify(kBridgeProgress, 0);
    EXPECT_EQ(received,
              (std::vector<std::pair<std::int32_t, std::intptr_t>>{{1224, 42}, {1226, 0}}));
    EXPECT_EQ(link.GetDdeObject(), nullptr);
}

} // namespace
