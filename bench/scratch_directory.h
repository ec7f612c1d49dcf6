#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/temp_file.h"

// A private directory of a benchmark's run for its files, removed with them
// at the end, so that benchmarks that run at the same time do not write
// each other's files. `path` is empty when none could be made.
struct ScratchDirectory {
    explicit ScratchDirectory(const char* prefix)
        : path(platform::MakePrivateDirectory("", prefix)) {}
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory() {
        if (!path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }

    const std::string path;
};
