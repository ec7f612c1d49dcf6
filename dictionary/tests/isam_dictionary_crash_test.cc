#include <chrono>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/tests/crash_trials.h"
#include "platform/tests/temp_directory.h"

namespace {

// Few trials here; bench/dictionary_crash_trials runs them by the thousand.
constexpr int kTrials = 12;
// The script's steps made before a trial of edits begins.
constexpr int kStepsBefore = 10;

// Makes the dictionary at `path` with the script's steps before a trial of
// edits.
void MakeStepsBefore(const std::string& path) {
    const auto dictionary = crash_trials::OpenDictionary(path);
    for (int step = 0; step < kStepsBefore; ++step) {
        ASSERT_TRUE(crash_trials::RunEdit(*dictionary, step)) << step;
    }
}

TEST(IsamDictionaryCrashTest, AWriterKilledWhileMakingTheDictionaryLeavesNoneOrAWholeOne) {
    std::mt19937 random(32);
    for (int trial = 0; trial < kTrials; ++trial) {
        const TempDirectory dir;
        const std::string path = dir.Path() + "/ESUSER";
        int end = 0;
        // Creation takes a few milliseconds: the kills fall before, inside
        // and after it.
        EXPECT_EQ(crash_trials::RunTrial(path, 0, std::chrono::microseconds(15000), random, end),
                  "")
            << "trial " << trial << ", " << end << " edits acknowledged";
    }
}

TEST(IsamDictionaryCrashTest, AWriterKilledWhileEditingLosesNothingAcknowledged) {
    std::mt19937 random(33);
    for (int trial = 0; trial < kTrials; ++trial) {
        const TempDirectory dir;
        const std::string path = dir.Path() + "/ESUSER";
        ASSERT_NO_FATAL_FAILURE(MakeStepsBefore(path));
        int end = 0;
        EXPECT_EQ(crash_trials::RunTrial(path, kStepsBefore, std::chrono::microseconds(40000),
                                         random, end),
                  "")
            << "trial " << trial << ", " << end << " edits acknowledged";
    }
}

TEST(IsamDictionaryCrashTest,
     AWriterKilledWhileEditingKeepsTheJournalRecordOfEveryAcknowledgedChange) {
    std::mt19937 random(34);
    for (int trial = 0; trial < kTrials; ++trial) {
        const TempDirectory dir;
        const std::string path = dir.Path() + "/ESUSER";
        ASSERT_NO_FATAL_FAILURE(MakeStepsBefore(path));
        // The journal's files are made in the trial, by its first removal.
        ASSERT_TRUE(SwitchJournalOn(path.c_str()));
        int end = 0;
        EXPECT_EQ(crash_trials::RunTrial(path, kStepsBefore, std::chrono::microseconds(60000),
                                         random, end, true),
                  "")
            << "trial " << trial << ", " << end << " edits acknowledged";
    }
}

} // namespace
