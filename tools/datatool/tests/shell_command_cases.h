#pragma once

#include <span>
#include <string>

#include <gtest/gtest.h>

#include "tools/datatool/tests/run_program.h"

// A command line as a user types it into a shell, and what it must give.
struct ShellCommandCase {
    std::string command;
    int status;
    std::string errors;
    std::string output;
    // Whether `output` is only how the output begins.
    bool beginning = false;
};

// Runs each case with "/bin/sh -c", its standard error and output going
// through files of the directory `work`, and checks the status, the whole
// standard error and the output.
inline void ExpectShellCommands(std::span<const ShellCommandCase> cases, const std::string& work) {
    for (const ShellCommandCase& c : cases) {
        std::string errors;
        std::string output;
        EXPECT_EQ(RunProgramAt("/bin/sh", {"-c", c.command}, work + "/errors.txt", errors,
                               work + "/output.txt", &output),
                  c.status)
            << c.command << "\n"
            << errors;
        EXPECT_EQ(errors, c.errors) << c.command;
        if (c.beginning) {
            EXPECT_EQ(output.rfind(c.output, 0), 0u) << c.command << "\n" << output;
        } else {
            EXPECT_EQ(output, c.output) << c.command;
        }
    }
}
