#include "platform/ui/resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

class StringTableTest : public ::testing::Test {
protected:
    std::string Write(const std::string& text) {
        std::ofstream(path_, std::ios::binary) << text;
        return path_;
    }
    void TearDown() override { std::remove(path_.c_str()); }

    std::string path_ = ::testing::TempDir() + "strings_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
};

TEST_F(StringTableTest, ReadsNumberedTextsWithEscapesAsWindows1252) {
    svl::ResMgr manager;
    std::string error;
    ASSERT_TRUE(
        manager.LoadStringTable(Write("# comment\n\n256\tVarnemont Lumivox Pro\r\n15546\tNo hay "
                                      "procesadores de traducci\xC3\xB3n "
                                      "disponibles.\n7\ta\\tb\\nc\\\\d\n8\t\n"),
                                error))
        << error;
    EXPECT_EQ(manager.GetString(256), svl::String("Varnemont Lumivox Pro"));
    EXPECT_EQ(manager.GetString(15546),
              svl::String("No hay procesadores de traducción disponibles."));
    EXPECT_EQ(manager.GetString(7), svl::String("a\tb\nc\\d"));
    EXPECT_TRUE(manager.HasString(8));
    EXPECT_FALSE(manager.HasString(9));
    EXPECT_EQ(manager.GetString(9), svl::String());
}

TEST_F(StringTableTest, RefusesAMalformedTableAndKeepsTheOldOne) {
    const char* const kBad[] = {
        "12 no tab\n",
        "\ttext\n",
        "x12\ttext\n",
        "70000\ttext\n",
        "5\tbad \\q escape\n",
        "5\tone\n5\ttwo\n",
        "5\t\xE2\x82\xAC ok\n6\t\xE4\xB8\xAD\n",
        "5\t\xC3\n",
    };
    for (const char* table : kBad) {
        svl::ResMgr manager;
        manager.SetString(1, "old");
        std::string error;
        EXPECT_FALSE(manager.LoadStringTable(Write(table), error)) << table;
        EXPECT_NE(error.find(path_), std::string::npos) << error;
        EXPECT_EQ(manager.GetString(1), svl::String("old")) << table;
        EXPECT_FALSE(manager.HasString(5)) << table;
    }
    svl::ResMgr manager;
    std::string error;
    EXPECT_FALSE(manager.LoadStringTable(path_ + ".missing", error));
}

} // namespace

namespace {

TEST_F(StringTableTest, ReadsWindowsWithTheirRectanglesAndTitles) {
    svl::ResMgr manager;
    std::string error;
    ASSERT_TRUE(manager.LoadWindowTable(Write("# kind number x y width height\n2 256 0 0 320 "
                                              "200\tCargando...\n3 12 5 6 7 8\tA\xC3\xB1o\n"),
                                        error))
        << error;
    const svl::WindowResource* splash = manager.FindWindow({svl::ResType::kWorkWindow, 256});
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->title, svl::String("Cargando..."));
    EXPECT_EQ(splash->rectangle, (svl::Rectangle{{0, 0}, {320, 200}}));
    const svl::WindowResource* dialog = manager.FindWindow({svl::ResType::kModalDialog, 12});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, svl::String("Año"));
    EXPECT_EQ(manager.FindWindow({svl::ResType::kWorkWindow, 12}), nullptr);

    const char* const kBad[] = {
        "2 256 0 0 320 200 Cargando\n", "2 256 0 0 320\tx\n", "0 1 0 0 0 0\tx\n",
        "2 70000 0 0 0 0\tx\n",         "2 1 0 0 0 0 9\tx\n", "2 1 0 0 0 0\tx\n2 1 0 0 0 0\ty\n"};
    for (const char* table : kBad) {
        EXPECT_FALSE(manager.LoadWindowTable(Write(table), error)) << table;
        EXPECT_NE(manager.FindWindow({svl::ResType::kWorkWindow, 256}), nullptr) << table;
    }
}

TEST_F(StringTableTest, ImagesAreReadWholeOrNotAtAll) {
    svl::ResMgr manager;
    const std::string bytes("\x89PNG\r\n\x1a\n\0\1\2", 11);
    ASSERT_TRUE(manager.LoadImage({svl::ResType::kBitmap, 257}, Write(bytes)));
    ASSERT_NE(manager.FindImage({svl::ResType::kBitmap, 257}), nullptr);
    EXPECT_EQ(*manager.FindImage({svl::ResType::kBitmap, 257}), bytes);
    EXPECT_FALSE(manager.LoadImage({svl::ResType::kBitmap, 258}, path_ + ".missing"));
    EXPECT_EQ(manager.FindImage({svl::ResType::kBitmap, 258}), nullptr);
}

} // namespace
