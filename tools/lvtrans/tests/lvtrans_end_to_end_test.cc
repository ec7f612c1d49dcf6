// Runs the built lvtrans in the run directory, over the shipped data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/datatool/tests/run_program.h"

namespace {

namespace fs = std::filesystem;

class LvtransEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() /
                ("lvtrans-e2e-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    // Writes `text` into a file of the work directory and returns its path.
    std::string Input(const std::string& text) {
        const fs::path path = work_ / "input.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    int Run(const std::vector<std::string>& arguments) {
        return RunProgram(arguments, work_ / "errors.txt", errors_, work_ / "output.txt", &output_);
    }

    fs::path work_;
    std::string output_;
    std::string errors_;
};

TEST_F(LvtransEndToEnd, TranslatesTheShippedSample) {
    const std::string sample = std::string(LV_SOURCE_DIR) + "/data/samples/first.en.txt";
    const std::string expected = ReadAll(std::string(LV_SOURCE_DIR) + "/data/samples/first.es.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Run({"--from", "en", "--to", "es", sample}), 0) << errors_;
    EXPECT_EQ(output_, expected) << "the engine reported:\n" << errors_;
    EXPECT_EQ(errors_, "") << "a translation says nothing on standard error";
}

// The everyday sentences with their Spanish written down beforehand, one
// "English<TAB>Spanish" pair a line: each translates as written.
TEST_F(LvtransEndToEnd, TranslatesTheGoldenSentences) {
    std::istringstream pairs(
        ReadAll(std::string(LV_SOURCE_DIR) + "/data/samples/golden.en-es.tsv"));
    std::string english;
    std::string spanish;
    std::string line;
    while (std::getline(pairs, line)) {
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        english += line.substr(0, tab) + "\n";
        spanish += line.substr(tab + 1) + "\n";
    }
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(Run({"--from", "en", "--to", "es", Input(english)}), 0) << errors_;
    std::istringstream expected(spanish);
    std::istringstream got(output_);
    std::istringstream source(english);
    std::string want;
    std::string have;
    while (std::getline(expected, want)) {
        std::getline(source, line);
        have.clear();
        std::getline(got, have);
        EXPECT_EQ(have, want) << line;
    }
}

TEST_F(LvtransEndToEnd, MarksUnfoundWordsAsTheOptionSays) {
    const std::string input = Input("The zorblax sleeps.\n");
    EXPECT_EQ(Run({"--from", "en", "--to", "es", "--option", "Unfound Word Marker=[]", input}), 0)
        << errors_;
    EXPECT_EQ(output_, "El [zorblax] duerme.\n") << errors_;
}

// Spanish to English has no rule base among the shipped data: it is not
// offered.
TEST_F(LvtransEndToEnd, ListsTheDirectionsThatCanTranslate) {
    EXPECT_EQ(Run({"--list"}), 0) << errors_;
    EXPECT_EQ(output_, "0 English -> Spanish\n");
    EXPECT_EQ(errors_, "");
}

TEST_F(LvtransEndToEnd, ADirectionWithoutItsRuleBaseNamesTheFileOnce) {
    const std::string input = Input("El gato duerme.\n");
    EXPECT_EQ(Run({"--from", "es", "--to", "en", input}), 1);
    EXPECT_EQ(output_, "");
    const std::string report = "Couldn't open SEGEN.RUL\n";
    const std::size_t at = errors_.find(report);
    ASSERT_NE(at, std::string::npos) << errors_;
    EXPECT_EQ(errors_.find(report, at + 1), std::string::npos) << errors_;
    EXPECT_EQ(errors_.find('/'), std::string::npos) << "no path: " << errors_;
}

TEST_F(LvtransEndToEnd, RefusesWhatIsNotInstalled) {
    const std::string input = Input("The cat sleeps.\n");
    EXPECT_NE(Run({"--from", "en", "--to", "de", input}), 0);
    EXPECT_NE(errors_.find("installed directions:\n0 English -> Spanish\n"), std::string::npos)
        << errors_;
    EXPECT_NE(Run({"--from", "en", "--to", "es", "--option", "Colour=red", input}), 0);
    EXPECT_NE(errors_.find("unknown option \"Colour\""), std::string::npos) << errors_;
}

TEST_F(LvtransEndToEnd, ReportsAStartWithoutData) {
    // A copy of the program in a directory without data: the engine's home
    // is its program's directory, so it finds nothing.
    const fs::path alone = work_ / "lvtrans";
    fs::copy_file(TEST_PROGRAM, alone);
    const std::string input = Input("The cat sleeps.\n");
    EXPECT_NE(RunProgramAt(alone.string(), {"--from", "en", "--to", "es", input},
                           work_ / "errors.txt", errors_),
              0);
    EXPECT_NE(errors_.find("Couldn't load String resources"), std::string::npos) << errors_;
    EXPECT_NE(errors_.find("LoadPhysical failed"), std::string::npos) << errors_;
}

} // namespace
