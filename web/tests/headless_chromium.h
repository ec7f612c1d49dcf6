#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

// What the steps against the real browser share: Debian's chromium, a
// wrapper script that starts it headless for the bridge's
// "BrowserCommand", and a main that skips (77) when it is not installed.

inline constexpr char kChromium[] = "/usr/bin/chromium";

// Writes the wrapper at `path` (executable by its owner only) and answers
// its path.
inline std::string WriteHeadlessChromiumWrapper(const std::filesystem::path& path) {
    std::ofstream(path) << "#!/bin/sh\nexec " << kChromium
                        << " --headless --no-sandbox --disable-gpu --disable-quic"
                           " --disable-background-networking --disable-component-update"
                           " --disable-sync --disable-dev-shm-usage \"$@\"\n";
    ::chmod(path.c_str(), 0700);
    return path.string();
}

// Runs the tests, or answers 77 (skipped) without chromium.
inline int RunWithChromium(int argc, char** argv) {
    struct stat status {};
    if (::stat(kChromium, &status) != 0) {
        std::printf("skipped: %s is not installed\n", kChromium);
        return 77;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
