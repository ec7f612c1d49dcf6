/*
 * Checks how bridge objects are named, how conversations open and close, and how topic names map
 * to indexes and back.
 */
#include <gtest/gtest.h>

#include "web/pvnns/dde_object.h"
#include "web/pvnns/www_topics.h"

namespace {

TEST(DdeObjectTest, EachObjectTakesTheNextServerName) {
    // The expected numbers need these to be the first two objects made in the process, since the
    // counter is never reset.
    const CDDEObject first;
    const CDDEObject second;
    EXPECT_EQ(first.ServerName(), "NSTEST1");
    EXPECT_EQ(second.ServerName(), "NSTEST2");
    EXPECT_EQ(second.ObjectPath(), "/org/varnemont/WwwTopics/NSTEST2");
}

TEST(DdeObjectTest, APeerHasOneConversationUntilItLeaves) {
    CDDEObject object;
    object.Connect(":1.7");
    object.Connect(":1.7");
    object.Connect(":1.9");
    ASSERT_EQ(object.Conversations().size(), 2u);
    object.Disconnect(":1.7");
    ASSERT_EQ(object.Conversations().size(), 1u);
    EXPECT_EQ(object.Conversations()[0].Peer(), ":1.9");
}

TEST(WwwTopicsTest, TopicsHaveTheirFixedIndexAndOthersMinusOne) {
    // The lookup respects case, so WWW_openurl is unknown although WWW_OpenURL is 9.
    const std::pair<const char*, int> cases[] = {
        {"WWW_Activate", 0},      {"WWW_EndProgress", 4}, {"WWW_OpenURL", 9},
        {"WWW_QueryViewer", 12},  {"WWW_ShowFile", 18},   {"WWW_URLEcho", 23},
        {"WWW_WindowChange", 26}, {"WWW_openurl", -1},    {"", -1},
    };
    for (const auto& [name, index] : cases) {
        EXPECT_EQ(WwwTopicIndex(name), index) << name;
    }
    EXPECT_EQ(kWwwTopicCount, 27);
    // Each index from 0 to 26 must survive the trip to its name and back.
    for (int index = 0; index < kWwwTopicCount; ++index) {
        EXPECT_EQ(WwwTopicIndex(WwwTopicName(static_cast<WwwTopic>(index))), index);
    }
}

} // namespace
