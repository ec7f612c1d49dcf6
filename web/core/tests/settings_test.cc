// The web core's settings and simple exports: the cache count kept in the
// settings store, the page addresses by language, the copies into the
// caller's buffers.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "platform/registry_store.h"
#include "web/core/pv_exports.h"
#include "web/core/registry_key.h"
#include "web/core/web_core_app.h"
#include "web/core/web_core_strings.h"
#include "web/page_cache.h"

namespace {

namespace fs = std::filesystem;

// Every test works in its own home directory, named by the process id so that test processes
// running side by side don't share one. Both XDG variables point below it, which keeps whatever
// resolves its paths through them away from the user's own settings and cache.
class WebCoreSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("web_core_settings-" + std::to_string(::getpid()));
        // Process ids are reused, so a run that ended before TearDown could have left a directory
        // of this name with stored values in it.
        fs::remove_all(home_);
        fs::create_directories(home_);
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
        // The count is static in CPageCache and outlives a test; without this a test would start
        // with the count the last one set.
        CPageCache::SetCacheCount(CPageCache::kDefaultCacheCount);
    }
    void TearDown() override { fs::remove_all(home_); }

    // The read's result is dropped, so a value that can't be read and a stored empty one both give
    // "".
    static std::string StoredCount() {
        std::string text;
        ReadProductSetting(platform::RegistryRoot::kLocalMachine, "CacheCount", text);
        return text;
    }

    fs::path home_;
};

TEST_F(WebCoreSettingsTest, CacheCountOnlyFromThreeTo999IsKeptAndStored) {
    struct Case {
        std::int32_t count;
        std::int32_t answer;
        const char* stored;
    };
    // 2 and 1000 lie just outside the range, 3 and 999 are its ends. Answer 0 means kept, 1
    // refused.
    const Case cases[] = {{2, 1, ""}, {1000, 1, ""}, {3, 0, "3"}, {999, 0, "999"}};
    for (const Case& row : cases) {
        // Emptying the value first keeps the rows independent of their order: "" afterwards proves
        // that a refused count wasn't written.
        WriteProductSetting(platform::RegistryRoot::kLocalMachine, "CacheCount", "");
        EXPECT_EQ(PVSetCacheCount(row.count), row.answer) << row.count;
        EXPECT_EQ(StoredCount(), row.stored) << row.count;
    }
    std::int32_t count = 0;
    // The count in force is the last row's 999. A null pointer is answered with 1.
    EXPECT_EQ(PVGetCacheCount(&count), 0);
    EXPECT_EQ(count, 999);
    EXPECT_EQ(PVGetCacheCount(nullptr), 1);
}

TEST_F(WebCoreSettingsTest, StoredCacheCountIsTakenOnlyInRange) {
    struct Case {
        const char* stored;
        std::int32_t count;
    };
    // Text must be a number as a whole: "12abc" isn't taken as 12. The 8 in the refused rows is
    // the default set before each load.
    const Case cases[] = {{"2", 8}, {"1000", 8}, {"abc", 8},   {"12abc", 8},
                          {"", 8},  {"3", 3},    {"999", 999}, {"42", 42}};
    for (const Case& row : cases) {
        // Loading leaves the count alone when it refuses a value, so without this reset a refused
        // row would show the count of the row before.
        CPageCache::SetCacheCount(CPageCache::kDefaultCacheCount);
        ASSERT_TRUE(
            WriteProductSetting(platform::RegistryRoot::kLocalMachine, "CacheCount", row.stored));
        LoadCoreSettings();
        EXPECT_EQ(CPageCache::GetCacheCount(), row.count) << row.stored;
    }
    // A value out of range leaves the last count, not the default.
    WriteProductSetting(platform::RegistryRoot::kLocalMachine, "CacheCount", "2");
    // The 42 expected here comes from the table's last row, so a row added after it changes this
    // result.
    LoadCoreSettings();
    EXPECT_EQ(CPageCache::GetCacheCount(), 42);
}

TEST_F(WebCoreSettingsTest, RegistryKeyReadsWithinItsBufferAndWritesOnlyWhenOpen) {
    CRegistryKey key;
    EXPECT_FALSE(key.WriteString("Name", "value"));
    ASSERT_TRUE(key.Open(platform::RegistryRoot::kLocalMachine, "Software\\Test", true));
    ASSERT_TRUE(key.WriteString("Name", "value"));
    std::string text = "before";
    // The limit counts the terminator: "value" has 5 characters and needs 6. A refused read leaves
    // the caller's text as it was.
    EXPECT_FALSE(key.ReadString("Name", text, 5));
    EXPECT_EQ(text, "before");
    EXPECT_TRUE(key.ReadString("Name", text, 6));
    EXPECT_EQ(text, "value");
    key.Close();
    EXPECT_FALSE(key.ReadString("Name", text, 6));
    // Reopened in lower case and read as "name": neither key paths nor value names depend on case,
    // and the value outlives Close.
    ASSERT_TRUE(key.Open(platform::RegistryRoot::kLocalMachine, "software\\test", false));
    EXPECT_TRUE(key.ReadString("name", text, 256));
    EXPECT_FALSE(key.ReadString("Missing", text, 256));
}

TEST_F(WebCoreSettingsTest, PageAddressesByThePrimaryLanguage) {
    struct Case {
        PageRole role;
        std::uint32_t lang_id;
        int id;
    };
    // The primary language is the low ten bits of the id, so 0x080A and 0x0C0A both give 0x0A and
    // count as Spanish. Languages without a page of their own, such as 0x0416, share the id used
    // for 0x0409. The order differs by role: French comes after German for kAbout but before it
    // for kResources and kMaker, so an id can't be worked out as a base plus a language index.
    const Case cases[] = {
        {PageRole::kAbout, 0x0C0A, 6},      {PageRole::kAbout, 0x0409, 5},
        {PageRole::kAbout, 0x0416, 5},      {PageRole::kAbout, 0x0407, 7},
        {PageRole::kAbout, 0x040C, 8},      {PageRole::kResources, 0x0C0A, 14},
        {PageRole::kResources, 0x040C, 15}, {PageRole::kResources, 0x0407, 16},
        {PageRole::kResources, 0x0410, 13}, {PageRole::kMaker, 0x0407, 20},
        {PageRole::kMaker, 0x080A, 18},     {PageRole::kMaker, 0x040C, 19},
        {PageRole::kMaker, 0x0409, 17},     {PageRole::kHome, 0x0C0A, 21},
        {PageRole::kHome, 0x0409, 21},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(CWebCoreStrings::PageStringId(row.role, row.lang_id), row.id) << row.lang_id;
    }
    const CWebCoreStrings strings("/opt/pagevox/share/doc/pagevox");
    char buffer[128] = {};
    ASSERT_EQ(PVGetAboutURL(buffer, sizeof buffer, 0x0C0A), 0);
    // Compared with the application's own string, since its directory depends on where the program
    // runs; the object built on a fixed directory checks the exact text.
    EXPECT_EQ(std::string(buffer), CWebCoreApp::Get().Strings().Get(6).GetStr());
    EXPECT_EQ(std::string(strings.Get(6).GetStr()),
              "file:///opt/pagevox/share/doc/pagevox/about-es.html");
    EXPECT_EQ(std::string(strings.Get(21).GetStr()),
              "file:///opt/pagevox/share/doc/pagevox/index.html");
    EXPECT_EQ(std::string(strings.Get(2).GetStr()), "Error en Pagevox");
    EXPECT_EQ(std::string(strings.Get(25).GetStr()), "PVHELPS.HLP");
    EXPECT_EQ(strings.Get(9).GetLength(), 0u);
}

TEST_F(WebCoreSettingsTest, CopiesIntoTheCallersBufferAreBoundedAndTerminated) {
    // Assigns through the returned reference, so the application object itself holds the path that
    // PVGetPageURL copies from.
    CWebCoreApp::Get().LastTranslatedPage() = "/home/user/cache/cche12345.htm";
    ASSERT_EQ(CWebCoreApp::Get().LastTranslatedPage().GetLength(), 30u);
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // A length of 10 gives nine characters and a terminator at index 9; index 10 must stay
    // untouched.
    EXPECT_EQ(PVGetPageURL(buffer, 10), 0);
    EXPECT_EQ(std::string(buffer), "/home/use");
    EXPECT_EQ(buffer[10], 'x');

    // A length below 1 writes nothing, not even before the buffer.
    std::memset(buffer, 'x', sizeof buffer);
    // Passing buffer + 1 makes a terminator written at length - 1 land in buffer[0], where the
    // loop below finds it.
    EXPECT_EQ(PVGetPageURL(buffer + 1, 0), 0);
    EXPECT_EQ(PVGetPageURL(buffer + 1, -5), 0);
    EXPECT_EQ(PVGetAboutURL(buffer + 1, 0, 0x0409), 0);
    EXPECT_EQ(PVGetAboutURL(nullptr, 10, 0x0409), 0);
    for (const char byte : buffer)
        EXPECT_EQ(byte, 'x');
    // The smallest length that writes: there is room for the terminator alone.
    EXPECT_EQ(PVGetPageURL(buffer, 1), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(PVListTranslated(), 0);
}

TEST_F(WebCoreSettingsTest, AMissingServerIsExplainedWithTheServerBesideTheProgram) {
    const std::string beside = (home_ / "lexsrv").string();
    // No lexsrv exists in the directory yet, so the command is given by its bare name. The quotes
    // round it are the single bytes 0xAB and 0xBB, not UTF-8 pairs.
    const std::string without = ServerNotFoundText(home_.c_str()).GetStr();
    EXPECT_EQ(without.substr(0, without.find('\n')), "MTAPI Server not found");
    EXPECT_NE(without.find("\xABlexsrv /install\xBB"), std::string::npos) << without;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // text is asked for again.
    std::ofstream(beside) << "#!/bin/sh\n";
    const std::string with = ServerNotFoundText(home_.c_str()).GetStr();
    EXPECT_NE(with.find("\xAB" + beside + " /install\xBB"), std::string::npos) << with;
}

} // namespace
