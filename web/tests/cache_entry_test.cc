#include "web/cache_entry.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// A table read, written and read again is the table first read: what the
// first read keeps of a line is what the written line gives back.
TEST(CacheTableTest, ATableReadsBackAsItWasRead) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        const char* address; // of the first entry as read
        const char* title;
        std::size_t pending;
    };
    const Case cases[] = {
        // A zero byte once cut the address to "e\x01", whose \x01 the next
        // read trimmed away.
        {"PVCache\n9\n\n\ne\x01\0m"s, "e\x01m", "", 0},
        {"PVCache\r\n1\r\n9\r\n10\r\n  http://h/a\0 \r\n Ti\0tle \r\n5\r\n/c/cche1.htm\r\n"
         "true\r\ncacheNames\r\n1\r\n /c/cche\0002.htm \r\n"s,
         "http://h/a", " Title ", 1},
        {"PVCache\r\n1\r\n9\r\n10\r\na\rb\r\nt\r\n"s, "ab", "t", 0},
        {"PVCache\r\n2\r\n1\r\n2\r\nx\r\ny\r\n3\r\nf\r\nfalse\r\n"s, "x", "y", 0},
    };
    for (const Case& c : cases) {
        CacheTable table;
        ASSERT_TRUE(ParseCacheTable(c.text, table)) << c.text;
        ASSERT_FALSE(table.entries.empty()) << c.text;
        EXPECT_EQ(Text(table.entries[0].address), c.address) << c.text;
        EXPECT_EQ(Text(table.entries[0].title), c.title) << c.text;
        EXPECT_EQ(table.pending.size(), c.pending) << c.text;
        const std::string written = FormatCacheTable(table);
        CacheTable again;
        ASSERT_TRUE(ParseCacheTable(written, again)) << written;
        EXPECT_EQ(FormatCacheTable(again), written) << c.text;
    }
}

TEST(CacheTableTest, TextsLoseTheirLineBreaksAndZeroBytesWhenWritten) {
    CacheTable table;
    CacheEntry entry;
    entry.address = "http://h/";
    for (const char c : std::string("One\r\ntwo\0three", 14)) {
        entry.title.AppendChar(c);
    }
    entry.file = "/c/cche1.htm";
    table.entries.push_back(entry);
    EXPECT_EQ(FormatCacheTable(table), "PVCache\r\n1\r\n0\r\n0\r\nhttp://h/\r\nOnetwothree\r\n0\r\n"
                                       "/c/cche1.htm\r\nfalse\r\ncacheNames\r\n0\r\n");
}

} // namespace
