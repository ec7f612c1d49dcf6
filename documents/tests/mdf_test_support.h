#pragma once

#include <stdlib.h>

#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

// What the MDF tests share.

inline std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The code parsed from `text`, whatever the parse answered.
inline CMdfCode Code(const char* text) {
    CMdfCode code;
    code.Parse(CDynString(text));
    return code;
}

inline CMdfCodeList List(const char* text) {
    CMdfCodeList list;
    list.Parse(CDynString(text));
    return list;
}

// A test whose temporary file area (and so its private scratch directory)
// lies in a fresh directory `temp_`, with the home area in `home_`.
class ScratchAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TEMP", temp_.Path().c_str(), 1);
        InitFileAreas(home_.Path().c_str());
    }
    void TearDown() override { InitFileAreas(""); }

    EnvironmentGuard environment_{"TEMP"};
    TempDirectory home_;
    TempDirectory temp_;
};
