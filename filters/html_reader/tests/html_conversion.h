#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "filters/html_reader/run_html_reader.h"
#include "platform/tests/temp_directory.h"

// A page converted by the HTML reader in a directory of its own: the answer
// and the MDF file's text (empty when no file was left).
struct HtmlConversion {
    int status = 0;
    std::string mdf;
    bool partial_left = false;
};

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline HtmlConversion ConvertPage(const std::string& page) {
    const TempDirectory directory;
    directory.Write("page.htm", page);
    const std::string source = directory / "page.htm";
    const std::string target = directory / "page.mdf";
    HtmlConversion conversion;
    conversion.status = RunHtmlReader(source.c_str(), target.c_str());
    conversion.mdf = FileBytes(target);
    conversion.partial_left = std::filesystem::exists(target + ".part");
    return conversion;
}
