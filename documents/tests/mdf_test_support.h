#pragma once

#include <stdlib.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_writer.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

// What the MDF tests share.

inline std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// Every byte of `bytes`, NUL included.
inline CDynString Bytes(const std::string& bytes) {
    CDynString text;
    std::memcpy(text.GetBuffer(static_cast<std::uint32_t>(bytes.size())), bytes.data(),
                bytes.size());
    text.SetLength(static_cast<std::uint32_t>(bytes.size()));
    return text;
}

// Collects what is written.
class StringWriter : public CMdfWriter {
public:
    void PutBytes(const char* bytes, std::uint16_t length) override { text.append(bytes, length); }
    std::string text;
};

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
