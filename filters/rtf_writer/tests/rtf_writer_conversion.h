#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "documents/tests/mdf_test_support.h"
#include "filters/rtf_writer/run_rtf_writer.h"

// What the RTF writer's tests share: an MDF text converted through files.

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The start of every MDF file the tests write.
inline const std::string kMdfStart = "<dx0s\"MDF file\"><da0s\"RT\">";

class RtfWriterTest : public ScratchAreaTest {
protected:
    std::string Source() const { return temp_ / "in.mdf"; }
    std::string Target() const { return temp_ / "out.rtf"; }

    // Converts `mdf` into Target(); the RTF text is in rtf_ (empty when no
    // file is there).
    std::int32_t Convert(const std::string& mdf) {
        temp_.Write("in.mdf", mdf);
        const std::int32_t status = RunRtfWriter(Source().c_str(), Target().c_str());
        rtf_ = std::filesystem::exists(Target()) ? ReadWholeFile(Target()) : std::string();
        return status;
    }

    // The regular files under the temporary directory but the source.
    std::size_t LeftOverFiles() const {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp_.Path())) {
            if (entry.is_regular_file() && entry.path() != Source() && entry.path() != Target()) {
                ++count;
            }
        }
        return count;
    }

    std::string rtf_;
};
