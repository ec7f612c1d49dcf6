// Project files read as the workbench reads them; the first byte chooses
// the reader: 0 the current form, 1 the current form with the sources
// only, 2 a Q-form legacy file, 3 a text-form project taken into a current
// one, 4 the text-form reader alone, 5 a legacy list file. Reading ends
// within the input's size, and what a current document took in is saved
// and read back as the same header and records.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "documents/vm_list_doc.h"
#include "documents/vm_list_mdf.h"
#include "fuzz/fuzz_input.h"

namespace {

struct Record {
    std::int32_t kind;
    std::string texts[4];
    bool operator==(const Record&) const = default;
};

std::string Bytes(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The records of `document`; false when one cannot be reached.
bool Records(CSentenceDocument& document, std::vector<Record>& records) {
    for (std::int32_t index = 0; index < document.GetCount(); ++index) {
        if (!document.Seek(index)) {
            return false;
        }
        const CProjectSentence& s = *document.Current();
        records.push_back(
            {s.kind,
             {Bytes(s.source), Bytes(s.translation), Bytes(s.qa_text), Bytes(s.extra_text)}});
    }
    return true;
}

// A line feed inside a code is a line end once written: the line form
// cannot carry it, so such a document is not compared.
bool HoldsLineFeed(const std::vector<Record>& records) {
    for (const Record& record : records) {
        for (const std::string& text : record.texts) {
            if (text.find('\n') != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// Reads a current-form project into `document`; false unless it read.
bool Load(CVmListMDF& document, const std::string& path) {
    std::int32_t source = 0;
    std::int32_t target = 0;
    return document.ReadHeader(path.c_str(), source, target) == 0 && document.ReadBody(false);
}

// Saves what `document` took in and reads it back: the same header and
// records, or the run stops.
void CheckSavedAndReadBack(CVmListMDF& document) {
    std::vector<Record> records;
    if (document.HasError() || !Records(document, records) || HoldsLineFeed(records)) {
        return;
    }
    const std::string saved = InputDirectory() / "saved.prj";
    if (!document.Save(saved.c_str())) {
        __builtin_trap();
    }
    CVmListMDF loaded;
    std::vector<Record> again;
    if (!Load(loaded, saved) || !Records(loaded, again) || again != records ||
        loaded.GetHeaderNumber() != document.GetHeaderNumber() ||
        !(loaded.GetHeaderText() == document.GetHeaderText())) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const char* const kNames[] = {"input.prj", "input.prj", "input.sqe",
                                         "input.prj", "input.prj", "input.ESI"};
    const std::uint8_t reader = data[0] % 6;
    const std::string path = WriteInputFile(data + 1, size - 1, kNames[reader]);
    if (reader >= 4) {
        CVmListDoc list;
        if (list.Read(path.c_str()) && static_cast<std::size_t>(list.GetCount()) > size) {
            __builtin_trap();
        }
        return 0;
    }
    CVmListMDF document;
    std::int32_t source = 0;
    std::int32_t target = 0;
    const std::int32_t result = document.ReadHeader(path.c_str(), source, target);
    if (result == kDocumentTextForm && reader == 3) {
        document.ClearError();
        document.ImportListDoc(path.c_str());
    } else if (result != 0 || !document.ReadBody(reader == 1)) {
        return 0;
    }
    if (static_cast<std::size_t>(document.GetCount()) > size + 2) {
        __builtin_trap();
    }
    CheckSavedAndReadBack(document);
    return 0;
}
