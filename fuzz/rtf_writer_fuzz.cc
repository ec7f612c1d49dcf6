// MDF documents through the RTF filter's writer: every answer is one the
// writer gives; a document it writes ends with the document's group, and
// its braces balance when the input stores no byte blocks (which come back
// as they were stored); a failed document leaves no file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "documents/mdf_status.h"
#include "filters/rtf_writer/run_rtf_writer.h"
#include "filters/rtf_writer/tests/rtf_braces.h"
#include "fuzz/fuzz_input.h"

namespace {

bool IsWriterAnswer(std::int32_t status) {
    switch (status) {
    case MDF_OK:
    case MDF_MEMORYALLOCERROR:
    case MDF_DATAINTEGRITY:
    case MDF_BADMDFFORMAT:
    case MDF_READERROR:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source = WriteInputFile(data, size, "input.mdf");
    const std::string target = InputDirectory() / "output.rtf";
    std::filesystem::remove(target);
    const std::int32_t status = RunRtfWriter(source.c_str(), target.c_str());
    if (!IsWriterAnswer(status)) {
        __builtin_trap();
    }
    if (status != MDF_OK) {
        if (std::filesystem::exists(target)) {
            __builtin_trap();
        }
        return 0;
    }
    std::ifstream in(target, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (rtf.rfind("{\\rtf1", 0) != 0 || rtf.back() != '}' ||
        (input.find("<eq") == std::string::npos && !RtfBracesBalance(rtf))) {
        __builtin_trap();
    }
    return 0;
}
