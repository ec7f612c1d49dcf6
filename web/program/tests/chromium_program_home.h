#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "web/program/program_paths.h"

// For the window's tests with the Chromium bridge itself (CHROMIUM_BRIDGE)
// and the stand-in browser (FAKE_BROWSER): a program directory with the web
// core stand-in (STUB_CORE) and the bridge, a "bin" directory holding the
// stand-in browser as "chromium", and the user's directories and the
// temporary directory, all of the test's own.
class ChromiumProgramHome {
public:
    ChromiumProgramHome() {
        namespace fs = std::filesystem;
        home_ = fs::temp_directory_path() /
                ("pv32e-chromium-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home_);
        fs::create_directories(home_ / "program");
        fs::create_directories(home_ / "bin");
        fs::copy_file(STUB_CORE, home_ / "program" / "libPvSpa.so");
        fs::copy_file(CHROMIUM_BRIDGE, home_ / "program" / "libPvIEs.so");
        fs::create_symlink(FAKE_BROWSER, home_ / "bin" / "chromium");
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        ::setenv("TMPDIR", home_.c_str(), 1);
    }
    ChromiumProgramHome(const ChromiumProgramHome&) = delete;
    ChromiumProgramHome& operator=(const ChromiumProgramHome&) = delete;
    ~ChromiumProgramHome() { std::filesystem::remove_all(home_); }

    const std::filesystem::path& Path() const { return home_; }
    ProgramPaths Paths() const {
        return ProgramPaths{(home_ / "program").string() + "/",
                            (home_ / "program" / "plugins").string() + "/"};
    }

private:
    std::filesystem::path home_;
};
