// Kills a dictionary writer at random moments, by the thousand, and checks
// the dictionary each time (dictionary/tests/crash_trials.h): first while
// it makes a new dictionary, then while it edits one, then while it edits
// one whose journal it makes and writes. Run by hand:
//
//   bench_dictionary_crash_trials [trials] [seed]
//
// Prints the trials run, the edits acknowledged and each violation found;
// exits 1 when there was one.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "dictionary/tests/crash_trials.h"
#include "platform/tests/temp_directory.h"

namespace {

// The script's steps made before a trial of edits begins.
constexpr int kStepsBefore = 10;

struct Phase {
    const char* name;
    // Steps made (and acknowledged) before the writer starts.
    int steps_before;
    // The longest time the writer runs before it is killed.
    std::chrono::microseconds longest;
    // The journal is switched on before the writer starts, and checked.
    bool journaled = false;
};

} // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 200;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    std::mt19937 random(seed);
    int violations = 0;
    for (const Phase& phase :
         {Phase{"creation", 0, std::chrono::microseconds(5000)},
          Phase{"edits", kStepsBefore, std::chrono::microseconds(300000)},
          Phase{"journaled edits", kStepsBefore, std::chrono::microseconds(300000), true}}) {
        long long acknowledged = 0;
        for (int trial = 0; trial < trials; ++trial) {
            const TempDirectory dir;
            const std::string path = dir.Path() + "/ESUSER";
            if (phase.steps_before > 0) {
                const auto dictionary = crash_trials::OpenDictionary(path);
                for (int step = 0; step < phase.steps_before; ++step) {
                    crash_trials::RunEdit(*dictionary, step);
                }
            }
            if (phase.journaled && !SwitchJournalOn(path.c_str())) {
                std::printf("%s trial %d: the journal could not be switched on\n", phase.name,
                            trial);
                return 1;
            }
            int end = 0;
            const std::string violation = crash_trials::RunTrial(
                path, phase.steps_before, phase.longest, random, end, phase.journaled);
            acknowledged += end - phase.steps_before;
            if (!violation.empty()) {
                ++violations;
                std::printf("%s trial %d: %s\n", phase.name, trial, violation.c_str());
            }
        }
        std::printf("%s: %d trials, %lld edits acknowledged\n", phase.name, trials, acknowledged);
    }
    std::printf("violations: %d (seed %u)\n", violations, seed);
    return violations == 0 ? 0 : 1;
}
