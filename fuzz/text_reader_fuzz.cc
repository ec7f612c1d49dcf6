// Plain texts through the plain-text filter's reader and writer
// (filters/text_reader/, filters/text_writer/): every text imports and
// exports without a failure, and the export of a text taken as Windows-1252
// holds the same characters, line ends, blanks and tabs aside: no byte 26
// ends the text early.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/oem_code_page.h"
#include "documents/mdf_status.h"
#include "filters/text_reader/run_text_reader.h"
#include "filters/text_writer/run_text_writer.h"
#include "fuzz/fuzz_input.h"

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of `text` without carriage returns, line feeds, blanks and
// tabs (a line of blanks and tabs is an empty paragraph), nor the zero byte
// and the byte 26, which are read as blanks.
std::string Characters(const std::string& text) {
    std::string characters;
    for (const char c : text) {
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '\0' && c != '\x1a') {
            characters += c;
        }
    }
    return characters;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source = WriteInputFile(data, size, "input.txt");
    const std::string mdf = InputDirectory() / "output.mdf";
    const std::string target = InputDirectory() / "output.txt";
    std::filesystem::remove(mdf);
    std::filesystem::remove(target);
    // The first byte chooses the OEM code page.
    const OemCodePage page =
        size > 0 && (data[0] & 1) != 0 ? OemCodePage::Cp437 : OemCodePage::Cp850;
    if (RunTextReader(source.c_str(), mdf.c_str(), page) != MDF_OK) {
        __builtin_trap();
    }
    if (RunTextWriter(mdf.c_str(), target.c_str(), page) != MDF_OK) {
        __builtin_trap();
    }
    const bool oem = FileBytes(mdf).find("<dA0l1>") != std::string::npos;
    if (!oem && Characters(FileBytes(target)) !=
                    Characters(std::string(reinterpret_cast<const char*>(data), size))) {
        __builtin_trap();
    }
    return 0;
}
