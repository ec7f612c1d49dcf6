#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry_store.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"
#include "platform/viewer_process.h"

// A viewer for tests: a script (`name` in the test's directory) that
// records the arguments it gets, its own name first, one a line, and the
// user's viewer setting in a registry store of the test's own
// (XDG_CONFIG_HOME in the test's directory), set to the script.
class ViewerStub {
public:
    explicit ViewerStub(const TempDirectory& work, const std::string& name = "viewer")
        : work_(work), program_(work / name) {
        ::setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
        const std::string part = work / "args.part";
        work.Write(name, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" + part + "' && mv '" + part +
                             "' '" + (work / "args") + "'\n");
        ::chmod(program_.c_str(), 0755);
        SetViewer(program_);
    }

    const std::string& Program() const { return program_; }

    // The viewer setting becomes `viewer`.
    static void SetViewer(const std::string& viewer) {
        platform::RegistryStore store;
        store.Write(platform::RegistryRoot::kCurrentUser, platform::kViewerSettingsKey,
                    platform::kReportViewerSetting, viewer);
        store.Save();
    }

    bool HasRun() const { return std::filesystem::exists(work_ / "args"); }

    // The arguments the script recorded, once it has run (waiting up to 20
    // seconds); empty when it did not run.
    std::vector<std::string> Arguments() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!HasRun() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream file(work_ / "args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    EnvironmentGuard environment_{"XDG_CONFIG_HOME"};
    const TempDirectory& work_;
    std::string program_;
};
