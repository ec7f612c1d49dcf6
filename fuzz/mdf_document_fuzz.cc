// MDF documents read as sentences: reading ends within the input's size,
// and a header read and written once reads and writes again as the same
// items.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "documents/mdf_reader.h"
#include "documents/mdf_work_document.h"
#include "documents/mdf_writer.h"
#include "documents/tests/mdf_string_stream.h"
#include "fuzz/fuzz_input.h"

namespace {

class StringWriter : public CMdfWriter {
public:
    void PutBytes(const char* bytes, std::uint16_t length) override { text.append(bytes, length); }
    std::string text;
};

// Reads the document in `path` to its end, then writes its header. False
// when reading set a status.
bool ReadAndWriteHeader(const std::string& path, std::size_t size, std::string& header) {
    const std::string work = path + ".work";
    CMdfWorkDocument document{CDynString(work.c_str())};
    if (!document.OpenRead(CDynString(path.c_str())) || !document.BeginRead() ||
        !document.ReadHeaderCodes()) {
        return false;
    }
    CDynString sentence;
    for (std::size_t count = 0; document.NextSentence(nullptr, sentence); ++count) {
        if (count > size) {
            __builtin_trap();
        }
    }
    document.CloseReaders();
    if (document.GetStatus() != 0) {
        return false;
    }
    StringWriter writer;
    if (!document.Write(&writer)) {
        return false;
    }
    document.WriteStyles(&writer);
    header = writer.text;
    return true;
}

// The items of a header, sorted: fonts come back in another order each
// time they are read.
std::vector<std::string> SortedItems(const std::string& header) {
    CStringReadStream stream(StreamText(header));
    CMdfReader reader(&stream);
    std::vector<std::string> items;
    while (reader.Next() != kMdfItemEnd) {
        const CDynString text = reader.GetText();
        items.emplace_back(text.GetStr(), text.GetLength());
    }
    std::sort(items.begin(), items.end());
    return items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInputFile(data, size, "input.mdf");
    std::string first;
    if (!ReadAndWriteHeader(path, size, first)) {
        return 0;
    }
    const std::string again = WriteInputFile(reinterpret_cast<const std::uint8_t*>(first.data()),
                                             first.size(), "header.mdf");
    std::string second;
    if (!ReadAndWriteHeader(again, first.size(), second) ||
        SortedItems(first) != SortedItems(second)) {
        __builtin_trap();
    }
    return 0;
}
