// RTF documents through the RTF filter's reader: every answer is one the
// reader gives, and every MDF file it writes reads back to its end through
// the filters' MDF document without an error, its stored groups included.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/dyn_string.h"
#include "documents/mdf_status.h"
#include "filters/mdf/filter_document.h"
#include "filters/rtf_reader/run_rtf_reader.h"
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

// Reads the whole document; false when the reader found it malformed.
bool ReadsBack(const std::string& path, std::size_t size) {
    CFilterMdfDocument document(CDynString(path.c_str()), false);
    if (!document.BeginRead()) {
        return false;
    }
    CMdfCode code;
    while (document.ReadHeaderCode(code)) {
    }
    for (std::size_t items = 0; document.ReadNext(); ++items) {
        if (items > 16 * size + 64) {
            __builtin_trap();
        }
    }
    return document.GetStatus() == 0;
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
    if (!std::filesystem::exists(target) || !ReadsBack(target, size)) {
        __builtin_trap();
    }
    return 0;
}
