#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "documents/vm_list_mdf.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

// What the tests of conversion through the filter selector share. The
// directories of the test selectors come from the build.

inline const std::string kTestSelector = LV_TEST_SELECTOR_DIRECTORY;
inline const std::string kSelectorWithoutEntry = LV_SELECTOR_WITHOUT_ENTRY_DIRECTORY;

inline std::string FileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in `directory`, sorted.
inline std::vector<std::string> DirectoryEntries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The source texts of every sentence.
inline std::vector<std::string> SentenceSources(CVmListMDF& document) {
    std::vector<std::string> sources;
    CDynString text;
    for (std::int32_t i = 0; i < document.GetCount(); ++i) {
        EXPECT_TRUE(document.GetSentenceText(kTextSource, i, text));
        sources.emplace_back(text.GetStr(), text.GetLength());
    }
    return sources;
}

// A directory of 150 characters below `parent`, made, for names of
// LongName's length.
inline std::string LongDirectory(const TempDirectory& parent) {
    const std::string directory = parent / std::string(150 - parent.Path().size() - 1, 'd');
    std::filesystem::create_directories(directory);
    return directory;
}

// A name of exactly 200 characters in `directory` (LongDirectory) that
// ends in `ending` (five characters): far beyond what a buffer of 128 bytes
// holds, two such names differing only after their 127th character.
inline std::string LongName(const std::string& directory, const std::string& ending) {
    return directory + "/" + std::string(200 - directory.size() - 1 - ending.size(), 'n') + ending;
}

// A test whose program directory holds the test selector and whose
// scratch files go to `temp_`; documents lie in `files_`.
class SelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TEMP", temp_.Path().c_str(), 1);
        UseProgramDirectory(kTestSelector);
    }
    void TearDown() override { InitFileAreas(""); }

    static void UseProgramDirectory(const std::string& directory) {
        InitFileAreas((directory + "/").c_str());
    }

    EnvironmentGuard environment_{"TEMP"};
    TempDirectory temp_;
    TempDirectory files_;
};
