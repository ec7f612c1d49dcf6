/*
 * Encodes a sample bundle to bytes, writes them to a file of the test's own and loads that with a
 * ResMgr in a chosen language. One test follows the strings, windows and pictures through a load
 * and a reload in another language. The other feeds in files that must be refused and checks the
 * reason given and that the manager keeps its earlier content.
 */
#include "platform/ui/resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/resource_file/resource_file.h"
#include "platform/resource_file/tests/sample_bundle.h"

namespace {

using svl::ResType;

// The sample bundle, with a control's text in English only.
std::string FileBytes() {
    svl::ResourceBundle bundle = svl::testing::SampleBundle();
    // Because Spanish lacks this entry, the button can be found after the English load and is gone
    // after the Spanish one.
    bundle.texts["en"][{ResType::kPushButton, 1}] = "~OK";
    std::string bytes;
    std::string error;
    // An ASSERT can't be used in a function that returns a value, so a failed encoding is noted
    // and the bytes are returned anyway.
    EXPECT_TRUE(svl::EncodeResourceFile(bundle, bytes, error)) << error;
    return bytes;
}

class ResMgrTest : public ::testing::Test {
protected:
    // The stream is a temporary that is closed at the end of its statement, so the file is
    // complete before the path reaches Load.
    std::string Write(const std::string& bytes) {
        std::ofstream(path_, std::ios::binary) << bytes;
        return path_;
    }
    void TearDown() override { std::remove(path_.c_str()); }

    // The running test's name is part of the path, so the tests of this fixture don't overwrite
    // each other's file.
    std::string path_ = ::testing::TempDir() + "resources_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".RES";
};

TEST_F(ResMgrTest, TakesTheTextsOfItsLanguageWithTheWindowsAndPictures) {
    svl::ResMgr manager;
    // The file has no string 1. A successful load replaces the earlier content instead of adding
    // to it, so this one must be gone afterwards.
    manager.SetString(1, "old");
    std::string error;
    ASSERT_TRUE(manager.Load(Write(FileBytes()), "en", error)) << error;
    EXPECT_EQ(manager.GetString(15546), svl::String("No translation processors are available."));
    EXPECT_FALSE(manager.HasString(1));
    const svl::WindowResource* splash = manager.FindWindow({ResType::kWorkWindow, 256});
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->title, svl::String("Loading..."));
    EXPECT_EQ(splash->rectangle, (svl::Rectangle{{-5, 6}, {320, 200}}));
    const svl::WindowResource* button = manager.FindWindow({ResType::kPushButton, 1});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->title, svl::String("~OK"));
    // Only a text exists for the button, so its window comes with an empty rectangle.
    EXPECT_EQ(button->rectangle, svl::Rectangle());
    // The type belongs to the key: number 256 exists as a work window but not as a modal dialog.
    EXPECT_EQ(manager.FindWindow({ResType::kModalDialog, 256}), nullptr);
    ASSERT_NE(manager.FindImage({ResType::kBitmap, 257}), nullptr);
    EXPECT_EQ(*manager.FindImage({ResType::kBitmap, 257}), svl::testing::kSamplePng);

    // Reads the file already written above, and the second language fully replaces the first.
    ASSERT_TRUE(manager.Load(path_, "es", error)) << error;
    EXPECT_EQ(manager.GetString(15546),
              svl::String("No hay procesadores de traducción disponibles."));
    EXPECT_EQ(manager.FindWindow({ResType::kWorkWindow, 256})->title, svl::String("Cargando..."));
    EXPECT_EQ(manager.FindWindow({ResType::kPushButton, 1}), nullptr);
}

TEST_F(ResMgrTest, RefusesAFileItCannotTrustAndKeepsWhatItHad) {
    const std::string good = FileBytes();
    std::string damaged = good;
    // Flips one bit and leaves the length alone, so the file is refused for its checksum and not
    // as cut short.
    damaged[40] = static_cast<char>(damaged[40] ^ 1);
    struct Case {
        std::string bytes;
        const char* language;
        const char* reason;
    };
    const Case kCases[] = {
        {good.substr(0, good.size() - 1), "es", "cut short"},
        {damaged, "es", "checksum"},
        {"", "es", "cut short"},
        {"ESGEN.RUL", "es", "not a resource file"},
        {good, "fr", "no texts in the language \"fr\""},
    };
    for (const Case& test : kCases) {
        svl::ResMgr manager;
        // Each row has a fresh manager with one string, which must survive the refused load.
        manager.SetString(1, "old");
        std::string error;
        EXPECT_FALSE(manager.Load(Write(test.bytes), test.language, error)) << test.reason;
        // The message has to begin with the file's path; the reason may stand anywhere after it.
        EXPECT_EQ(error.rfind(path_ + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(test.reason), std::string::npos) << error;
        EXPECT_EQ(manager.GetString(1), svl::String("old"));
    }
    svl::ResMgr manager;
    std::string error;
    EXPECT_FALSE(manager.Load(path_ + ".missing", "es", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

} // namespace
