#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_hook.h"
#include "dictionary/journal_stamp.h"
#include "platform/tests/temp_directory.h"

// The ground of the import and export tests: a fresh directory, the run
// directory as home (for the inflection tables), and the messages of the
// message hook kept.
class ToolRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InitFileAreas(CDynString(LV_RUN_DIR "/"));
        Messages().clear();
        MessageHook = [](const char* text) { Messages().emplace_back(text); };
    }
    void TearDown() override { MessageHook = nullptr; }

    // The messages reported since SetUp.
    static std::vector<std::string>& Messages() {
        static std::vector<std::string> messages;
        return messages;
    }

    std::string Path(const std::string& name) const { return dir_ / name; }
    // The bytes of the file of the directory, empty when there is none.
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the directory `directory` (the test's own by default).
    std::vector<std::string> Entries(const std::string& directory = std::string()) const {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(directory.empty() ? dir_.Path() : directory)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // The clock of the reports' date lines: 7 March 2026, 9:05.
    static CLocalTime FixedClock() {
        CLocalTime time;
        time.year = 2026;
        time.month = 3;
        time.day = 7;
        time.hour = 9;
        time.minute = 5;
        return time;
    }

    TempDirectory dir_;
};
