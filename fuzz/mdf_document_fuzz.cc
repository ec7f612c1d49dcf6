// MDF documents read as sentences: reading ends within the input's size,
// and a header read and written once reads and writes again as the same
// items, the document taking in the same name, fonts and styles each time.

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

std::string Bytes(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The name, fonts and styles a document took in, sorted: fonts come back
// in another order each time they are read.
std::vector<std::string> TablesOf(CMdfDocument& document) {
    std::vector<std::string> items{"name " + Bytes(document.GetName())};
    const CMdfFontTable& fonts = document.GetFontTable();
    for (std::uint32_t k = 0; k < fonts.GetCount(); ++k) {
        const CMdfFontEntry font = fonts.GetAt(k);
        items.push_back("font " + std::to_string(fonts.GetIndexAt(k)) + "|" +
                        Bytes(font.GetName()) + "|" + Bytes(font.GetFamily()) + "|" +
                        std::to_string(font.GetSize()) + "|" + Bytes(font.GetThird()));
    }
    const CMdfStyleTable& styles = document.GetStyleTable();
    for (std::uint32_t k = 0; k < styles.GetCount(); ++k) {
        const CMdfStyleEntry style = styles.GetAt(k);
        items.push_back("style " + std::to_string(style.GetNumber()) + "|" +
                        std::to_string(style.GetBasedOn()) + "|" +
                        std::to_string(style.GetOrigin()) + "|" + Bytes(style.GetName()) + "|" +
                        std::to_string(style.GetFlag()) + "|" +
                        Bytes(style.GetDefinition().GetText()));
    }
    std::sort(items.begin(), items.end());
    return items;
}

// Reads the document in `path` to its end, then writes its header; `tables`
// receives what it took in. False when reading set a status.
bool ReadAndWriteHeader(const std::string& path, std::size_t size, std::string& header,
                        std::vector<std::string>& tables) {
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
    tables = TablesOf(document);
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
    std::vector<std::string> first_tables;
    if (!ReadAndWriteHeader(path, size, first, first_tables)) {
        return 0;
    }
    const std::string again = WriteInputFile(reinterpret_cast<const std::uint8_t*>(first.data()),
                                             first.size(), "header.mdf");
    std::string second;
    std::vector<std::string> second_tables;
    if (!ReadAndWriteHeader(again, first.size(), second, second_tables) ||
        SortedItems(first) != SortedItems(second) || first_tables != second_tables) {
        __builtin_trap();
    }
    return 0;
}
