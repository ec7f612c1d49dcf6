#pragma once

#include <string>
#include <vector>

// Running another program and measuring it, for the benchmarks.

namespace platform {

// What a measured run of a program took.
struct ChildRun {
    // The exit status, or -1 when the program did not exit normally.
    int exitStatus = -1;
    // Wall-clock time from start to exit.
    double seconds = 0;
    // The program's peak resident memory.
    long peakResidentKilobytes = 0;
};

// Runs `program` with `arguments` (no shell) on one processor, its standard
// output going to the file `outputPath` and its standard error where this
// process's goes, and waits for it. False when it could not be started.
bool RunMeasured(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& outputPath, ChildRun& run);

// The peak resident memory of this process so far.
long PeakResidentKilobytes();

} // namespace platform
