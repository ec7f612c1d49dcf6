#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_hook.h"
#include "morphology/inflection/table_file.h"
#include "platform/tests/temp_directory.h"

// A fresh home directory for the table files, a table file over it, and
// the messages reported while a test runs.
class TableFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reports().clear();
        MessageHook = [](const char* text) { Reports().emplace_back(text); };
        InitFileAreas(home_.Path().c_str());
    }
    void TearDown() override { MessageHook = nullptr; }

    static std::vector<std::string>& Reports() {
        static std::vector<std::string> reports;
        return reports;
    }

    TempDirectory home_;
    CTableFile table_file_;
};

inline std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}
