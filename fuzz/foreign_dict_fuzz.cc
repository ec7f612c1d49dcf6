// Parlomate text dictionaries through the converter into LIF
// (dicttools/foreign_dict_converter.h; the first byte's low bit chooses the
// OEM code page): a run that fails leaves no LIF file and no partial one;
// a run that succeeds writes as many lines as it counts, each ending in
// CR LF, with nine fields, a root, the origin "PMCONV", and numbers the LIF
// reader takes; an entry writes at most 60 lines.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/oem_code_page.h"
#include "dicttools/foreign_dict_converter.h"
#include "dicttools/lif_importer.h"
#include "fuzz/fuzz_input.h"

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True for the reasons that only a wrongly made line gives; the others
// come from the source's own words.
bool MadeWrongly(LifRejection rejection) {
    switch (rejection) {
    case LifRejection::kEmptyEntryText:
    case LifRejection::kPartOfSpeechNotDigits:
    case LifRejection::kPartOfSpeechTooLarge:
    case LifRejection::kTagOutOfRange:
    case LifRejection::kTimeNotNumber:
    case LifRejection::kTimeOutOfRange:
    case LifRejection::kLineTooLong:
    case LifRejection::kZeroByte:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source = WriteInputFile(data, size, "input.ESA");
    const std::string lif = InputDirectory() / "output.LIF";
    const std::string report = InputDirectory() / "report.txt";
    std::filesystem::remove(lif);
    const OemCodePage page =
        size > 0 && (data[0] & 1) != 0 ? OemCodePage::Cp437 : OemCodePage::Cp850;
    ForeignDictConverter converter(CDynString(source.c_str()), CDynString(lif.c_str()),
                                   CDynString(report.c_str()), true, page);
    const bool made = converter.Run();
    converter.CloseReport();
    if (std::filesystem::exists(lif + ".part") || std::filesystem::exists(lif) != made) {
        __builtin_trap();
    }
    if (!made) {
        return 0;
    }
    if (converter.LineCount() > 60 * std::uint64_t{converter.ReadCount()}) {
        __builtin_trap();
    }
    const std::string bytes = FileBytes(lif);
    std::size_t lines = 0;
    std::size_t start = 0;
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
         end = bytes.find("\r\n", start)) {
        const CDynString line =
            InputText(reinterpret_cast<const std::uint8_t*>(bytes.data()) + start, end - start);
        std::uint32_t position = 0;
        CDynString fields[9];
        for (CDynString& field : fields) {
            field = LifImporter::NextField(line, position);
        }
        const LifRecord record = LifImporter::ParseRecord(line, false);
        if (position != line.GetLength() || fields[5].GetLength() == 0 ||
            fields[7].Compare("PMCONV", CDynString::kExact) != CDynString::kEqual ||
            MadeWrongly(record.rejection)) {
            __builtin_trap();
        }
        ++lines;
        start = end + 2;
    }
    if (start != bytes.size() || lines != converter.LineCount()) {
        __builtin_trap();
    }
    return 0;
}
