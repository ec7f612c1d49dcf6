#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/tests/mdf_test_support.h"
#include "filters/rtf_reader/run_rtf_reader.h"

// What the RTF reader's tests share: an RTF text converted through a file.

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RtfConversionTest : public ScratchAreaTest {
protected:
    std::string Source() const { return temp_ / "in.rtf"; }
    std::string Target() const { return temp_ / "out.mdf"; }

    // Converts `rtf` into Target(); the MDF text is in mdf_ (empty when no
    // file was written).
    std::int32_t Convert(const std::string& rtf) {
        temp_.Write("in.rtf", rtf);
        const std::int32_t status = RunRtfReader(Source().c_str(), Target().c_str());
        mdf_ = std::filesystem::exists(Target()) ? ReadWholeFile(Target()) : std::string();
        return status;
    }

    // The failure message when the pieces do not stand in mdf_ in this
    // order, each after the one before; empty when they do.
    std::string MissingInOrder(const std::vector<std::string>& pieces) const {
        std::size_t from = 0;
        for (const std::string& piece : pieces) {
            const std::size_t found = mdf_.find(piece, from);
            if (found == std::string::npos) {
                return "\"" + piece + "\" not found after offset " + std::to_string(from) +
                       " in\n" + mdf_;
            }
            from = found + piece.size();
        }
        return std::string();
    }

    std::string mdf_;
};
