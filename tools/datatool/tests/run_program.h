#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The bytes of the file `path`; empty when it cannot be read.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the program at `program` with `arguments`, its error output going to
// the file `errors_file` and from there to `errors`; returns its exit code,
// or -1 when it did not exit. With an `output_file`, its standard output goes
// there and from there to `*output`; with a `directory`, it runs there.
inline int RunProgramAt(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& errors_file, std::string& errors,
                        const std::string& output_file = {}, std::string* output = nullptr,
                        const std::string& directory = {}) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(errors_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        if (!output_file.empty()) {
            ::dup2(::open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        }
        if (!directory.empty() && ::chdir(directory.c_str()) != 0) {
            ::_exit(126);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    errors = ReadAll(errors_file);
    if (output != nullptr) {
        *output = ReadAll(output_file);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// RunProgramAt for the program under test (TEST_PROGRAM).
inline int RunProgram(const std::vector<std::string>& arguments, const std::string& errors_file,
                      std::string& errors, const std::string& output_file = {},
                      std::string* output = nullptr, const std::string& directory = {}) {
    return RunProgramAt(TEST_PROGRAM, arguments, errors_file, errors, output_file, output,
                        directory);
}
