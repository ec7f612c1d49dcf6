// Plain texts through the plain-text filter's reader and writer
// (filters/text_reader/, filters/text_writer/): every text imports and
// exports without a failure, and a text that is not OEM text comes back
// byte for byte, its line ends and the end of its last line included; the
// zero byte and the byte 26 come back as blanks (a byte 26 that ends the
// file as nothing), and in a UTF-8 text the bytes that are not UTF-8 as
// the Windows-1252 characters they were read as.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/oem_code_page.h"
#include "documents/mdf_status.h"
#include "filters/text_reader/run_text_reader.h"
#include "filters/text_writer/run_text_writer.h"
#include "fuzz/fuzz_input.h"
#include "platform/system_name.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text the writer gives back for `input`.
std::string ExpectedText(std::string input, bool utf8) {
    if (!input.empty() && input.back() == '\x1a') {
        input.pop_back();
    }
    for (char& c : input) {
        if (c == '\0' || c == '\x1a') {
            c = ' ';
        }
    }
    if (!utf8) {
        return input;
    }
    const bool marked = input.starts_with(kByteOrderMark);
    std::string utf8_text;
    platform::Utf8OrWindows1252(marked ? input.substr(kByteOrderMark.size()) : input, utf8_text);
    return (marked ? std::string(kByteOrderMark) : std::string()) + utf8_text;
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
    const std::string document = FileBytes(mdf);
    if (document.find("<dA0l1>") != std::string::npos) {
        return 0;
    }
    const bool utf8 = document.find("<dU0l1") != std::string::npos;
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (FileBytes(target) != ExpectedText(input, utf8)) {
        __builtin_trap();
    }
    return 0;
}
