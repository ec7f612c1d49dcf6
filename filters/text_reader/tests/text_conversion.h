#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/oem_code_page.h"
#include "documents/tests/mdf_test_support.h"
#include "filters/text_reader/run_text_reader.h"

// What the plain-text filter's tests share: a text converted into an MDF
// file, and the paragraphs of that file.

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TextConversionTest : public ScratchAreaTest {
protected:
    std::string Source() const { return temp_ / "in.txt"; }
    std::string Mdf() const { return temp_ / "out.mdf"; }

    // Converts `text` into Mdf(); the MDF text is in mdf_ (empty when no
    // file was written).
    std::int32_t Import(const std::string& text, OemCodePage page = OemCodePage::Cp850) {
        temp_.Write("in.txt", text);
        const std::int32_t status = RunTextReader(Source().c_str(), Mdf().c_str(), page);
        mdf_ = std::filesystem::exists(Mdf()) ? ReadWholeFile(Mdf()) : std::string();
        return status;
    }

    // The text of each paragraph of mdf_, its MDF escapes as they stand:
    // what follows each paragraph start up to the next code.
    std::vector<std::string> Paragraphs() const {
        std::vector<std::string> paragraphs;
        for (std::size_t at = mdf_.find("<pa"); at != std::string::npos;
             at = mdf_.find("<pa", at + 1)) {
            const std::size_t from = mdf_.find('>', at) + 1;
            const std::size_t to = mdf_.find('<', from);
            std::string text = mdf_.substr(from, to == std::string::npos ? to : to - from);
            std::erase(text, '\r');
            std::erase(text, '\n');
            paragraphs.push_back(text);
        }
        return paragraphs;
    }

    std::string mdf_;
};
