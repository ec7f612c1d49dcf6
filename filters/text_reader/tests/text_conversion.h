#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/oem_code_page.h"
#include "documents/mdf_text.h"
#include "documents/tests/mdf_test_support.h"
#include "filters/text_reader/run_text_reader.h"

// What the plain-text filter's tests share: a text converted into an MDF
// file, the paragraphs of that file and the words of its text.

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The words of `text`: the runs between blanks, tabs and line ends.
inline std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + ' ') {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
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

    // The text of each paragraph of mdf_, its MDF escapes and "eu0" codes
    // as they stand: what follows each paragraph start up to the next one.
    std::vector<std::string> Paragraphs() const {
        std::vector<std::string> paragraphs;
        for (std::size_t at = mdf_.find("<pa"); at != std::string::npos;) {
            const std::size_t from = mdf_.find('>', at) + 1;
            at = mdf_.find("<pa", from);
            paragraphs.push_back(mdf_.substr(from, at == std::string::npos ? at : at - from));
        }
        return paragraphs;
    }

    // The words of the document's text, its escapes decoded; a character
    // that Windows-1252 lacks stands as its "eu0" code.
    std::vector<std::string> DocumentWords() const {
        std::string text;
        for (const std::string& paragraph : Paragraphs()) {
            text += Text(UnescapeMdfText(Bytes(paragraph))) + '\n';
        }
        return WordsOf(text);
    }

    std::string mdf_;
};
