/*
 * Each test writes an engine.cfg into a temporary directory, lets CEngineConfig read it, and
 * compares the return value, the numbered argument slots and the reported messages with what the
 * line should give. Some tests also look at the file areas, which the read sets as a side effect.
 */
#include "engine/engine_config.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "platform/tests/temp_directory.h"
#include "rules/tests/rule_test_support.h"

namespace {

std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// A configuration of a program in a fixture directory, reading the
// "engine.cfg" written there.
class EngineConfigTest : public ::testing::Test {
protected:
    // The file areas are global, so without this reset a later test would still see the paths of
    // this test's directory.
    void TearDown() override { InitFileAreas(""); }

    bool Read(const std::string& content) {
        home_.Write("engine.cfg", content);
        return config_.Read(1, program_words_, "");
    }
    std::string Home() const { return home_.Path() + "/"; }
    static std::string Absolute(const char* name) {
        return (std::filesystem::current_path() / name).string();
    }

    // The order of these members matters: program_ is built from home_, program_words_ points into
    // the buffer of program_, and config_ takes the same pointer. The string must therefore not
    // change once the fixture is constructed.
    TempDirectory home_;
    std::string program_ = home_.Path() + "/lv";
    const char* program_words_[1] = {program_.c_str()};
    CEngineConfig config_{program_.c_str()};
    ReportedMessages messages_;
};

TEST_F(EngineConfigTest, DirectoriesAndSwitchesOfTheFirstLine) {
    EXPECT_TRUE(Read("  /P /data/lv -d users LOG  \nDEVELOP\n"));
    EXPECT_EQ(Str(config_.GetArgument(11)), "/data/lv");
    // A relative directory is completed from the current working directory, not from the directory
    // of the program.
    EXPECT_EQ(Str(config_.GetArgument(12)), Absolute("users"));
    EXPECT_EQ(Str(config_.GetArgument(3)), "T");
    EXPECT_EQ(Str(config_.GetArgument(0)), "") << "the second line is not read";
    EXPECT_EQ(Str(config_.GetArgument(256 + 3)), "T") << "the low 8 bits count";
    EXPECT_EQ(Str(ResolvedFileName(AREA_DATA, "x")), "/data/lv\\x");
    EXPECT_EQ(Str(GetFileArea6()), "/data/lv/");
    EXPECT_TRUE(messages_.Texts().empty());
}

TEST_F(EngineConfigTest, WordsAndTheirOutcomes) {
    const struct {
        const char* line;
        bool accepted;
        // The slot passed to GetArgument, the only one its row checks: "/i en fr" looks at 16, "/I
        // en" at 17.
        int value;
        std::string text;
        // The full list, in order. An empty list beside a refused line means that the refusal is
        // silent, while "/Z x" gives two reports and is still accepted.
        std::vector<std::string> reports;
    } cases[] = {
        {"develop", true, 0, "T", {}},
        {"-DEVELOP", true, 0, "T", {}},
        {"report.txt", true, 15, Absolute("report.txt"), {}},
        {"LOG report.txt", false, 15, "", {}},
        {"/Z x", true, 11, Home(), {"Unrecognized parameter: Z", "Missing parameter for X"}},
        {"/I en",
         true,
         17,
         "ES",
         {"Missing language-specifier for /I switch. Defaulting to English->Spanish..."}},
        {"/i en fr", true, 16, "EN", {}},
        {"DEVELOP LOG\tBTREE", false, 6, "", {}},
        {"LOG /FOO",
         false,
         3,
         "T",
         {"Unrecognized command line switch: 'FOO' !\n\nValid switches are: \nDEVELOP, ADVANCED, "
          "ELSA, LOG, BACKGROUND, LOCALIZED, BTREE, LIVE, TESSALINE, AUTOMATION, EMBEDDING"}},
    };
    for (const auto& c : cases) {
        // The message list is shared by the rows, so it is emptied here; the new configuration
        // below keeps slots set by an earlier row out of this one.
        messages_.Texts().clear();
        CEngineConfig config(program_.c_str());
        home_.Write("engine.cfg", c.line);
        EXPECT_EQ(config.Read(1, program_words_, ""), c.accepted) << c.line;
        EXPECT_EQ(Str(config.GetArgument(c.value)), c.text) << c.line;
        EXPECT_EQ(messages_.Texts(), c.reports) << c.line;
    }
}

TEST_F(EngineConfigTest, AStoppedLineStillSetsUpTheFileAreas) {
    // BTREE stands before the unknown word and keeps its effect; LOG stands after it and is never
    // reached.
    EXPECT_FALSE(Read("BTREE bogus LOG"));
    EXPECT_EQ(Str(config_.GetArgument(6)), "T");
    EXPECT_EQ(Str(config_.GetArgument(3)), "");
    EXPECT_EQ(Str(GetFileArea0()), Home());
    EXPECT_EQ(Str(GetFileArea6()), Home());
}

TEST_F(EngineConfigTest, AMissingFileGivesTheDefaults) {
    // No engine.cfg has been written, which counts as a successful read: the directories fall back
    // to the home directory and the switches stay empty.
    EXPECT_TRUE(config_.Read(1, program_words_, ""));
    EXPECT_EQ(Str(config_.GetArgument(11)), Home());
    EXPECT_EQ(Str(config_.GetArgument(13)), Home());
    EXPECT_EQ(Str(config_.GetArgument(3)), "");
}

} // namespace
