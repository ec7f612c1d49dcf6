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
