// RTF documents through the RTF filter's reader: every answer is one the
// reader gives, and every MDF file it writes reads back to its end through
// the filters' MDF document without an error, its stored groups included.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "documents/mdf_status.h"
#include "filters/rtf_reader/run_rtf_reader.h"
#include "fuzz/filter_document_read.h"
#include "fuzz/fuzz_input.h"

namespace {

bool IsReaderAnswer(std::int32_t status) {
    switch (status) {
    case MDF_OK:
    case MDF_TOOMANYGRAPHICS:
    case MDF_INVALIDFILEFORMAT:
    case MDF_BADMDFFORMAT:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source = WriteInputFile(data, size, "input.rtf");
    const std::string target = InputDirectory() / "output.mdf";
    std::filesystem::remove(target);
    const std::int32_t status = RunRtfReader(source.c_str(), target.c_str());
    if (!IsReaderAnswer(status)) {
        __builtin_trap();
    }
    if (!std::filesystem::exists(target) || !FilterDocumentReadsBack(target, size)) {
        __builtin_trap();
    }
    return 0;
}
