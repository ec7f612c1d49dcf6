// HTML pages through the HTML filter's reader: every answer is one the
// reader gives, a page that converts reads back to its end through the
// filters' MDF document without an error, and the HTML writer writes it back
// as a page; a page that fails leaves no file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "documents/mdf_status.h"
#include "filters/html_reader/run_html_reader.h"
#include "filters/html_writer/run_html_writer.h"
#include "fuzz/filter_document_read.h"
#include "fuzz/fuzz_input.h"

namespace {

bool IsReaderAnswer(std::int32_t status) {
    switch (status) {
    case MDF_OK:
    case MDF_UNKNOWNSOURCEFORMAT:
    case MDF_TOOMANYGRAPHICS:
    case MDF_COMPLEXFILE:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source = WriteInputFile(data, size, "input.htm");
    const std::string target = InputDirectory() / "output.mdf";
    const std::string page = InputDirectory() / "output.htm";
    std::filesystem::remove(target);
    std::filesystem::remove(page);
    const std::int32_t status = RunHtmlReader(source.c_str(), target.c_str());
    if (!IsReaderAnswer(status) || std::filesystem::exists(target) != (status == MDF_OK)) {
        __builtin_trap();
    }
    if (status != MDF_OK) {
        return 0;
    }
    if (!FilterDocumentReadsBack(target, size) ||
        RunHtmlWriter(target.c_str(), page.c_str()) != MDF_OK) {
        __builtin_trap();
    }
    return 0;
}
