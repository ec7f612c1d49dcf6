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
    // The processor time it took, user and system.
    double cpuSeconds = 0;
    // The program's peak resident memory.
    long peakResidentKilobytes = 0;
};

// Runs `program` with `arguments` (no shell) on one processor, its standard
// output going to the file `outputPath` and its standard error where this
// process's goes, and waits for it. False when it could not be started.
bool RunMeasured(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& outputPath, ChildRun& run);

// A program that runs beside this one, as a server a benchmark talks to;
// one that still runs when this object goes is killed.
class RunningProgram {
public:
    // Starts `program` with `arguments` (no shell) and this process's
    // environment, in which each "NAME=value" of `environment` takes the
    // place of NAME's value; IsRunning tells whether it started.
    RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {});
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();

    bool IsRunning() const { return process_ > 0; }
    // The processor time it has taken so far, user and system, in steps of
    // the system's clock tick; 0 once it ended.
    double CpuSeconds() const;
    // Sends SIGTERM.
    void Terminate();
    // Waits up to `seconds` for the program to end: its exit status, or -1
    // when it did not end normally or still runs (then it keeps running).
    int WaitFor(double seconds);

private:
    int process_ = -1;
};

// The peak resident memory of this process so far.
long PeakResidentKilobytes();

} // namespace platform
