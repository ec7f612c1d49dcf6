// LIF lines: the first byte chooses the filter (its low bit), the rest is
// the text of a LIF file, split into lines as the reader splits them.
// Every accepted sense is written as a line, which must be writable and
// read back as the same sense; writing that again gives the same line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dyn_string.h"
#include "dicttools/lif_exporter.h"
#include "dicttools/lif_importer.h"
#include "fuzz/fuzz_input.h"

namespace {

// The fields that a written line keeps exactly; the phrase is compared by
// the caller, since a "~" in it comes back as the root.
bool SameSense(const CEntryHandle& a, const CEntryHandle& b) {
    return a.GetRoot() == b.GetRoot() && a.GetAltText() == b.GetAltText() &&
           a.GetPartOfSpeech() == b.GetPartOfSpeech() && a.GetTag() == b.GetTag() &&
           a.GetAttrSpecs().ToString() == b.GetAttrSpecs().ToString() &&
           a.GetFormText() == b.GetFormText() && a.GetExText() == b.GetExText() &&
           a.GetExNumber2() == b.GetExNumber2();
}

void CheckLine(const CDynString& line, bool filter) {
    const LifRecord record = LifImporter::ParseRecord(line, filter);
    if (record.kind != LifLineKind::kSense) {
        return;
    }
    const CEntryHandle& sense = record.sense;
    if (!LifExporter::CanWrite(sense)) {
        __builtin_trap();
    }
    const CDynString written = LifExporter::LifLine(sense);
    const LifRecord again = LifImporter::ParseRecord(written, filter);
    if (again.kind != LifLineKind::kSense || !SameSense(sense, again.sense)) {
        __builtin_trap();
    }
    const CDynString phrase = sense.GetNoteText();
    if (std::string_view(phrase.GetStr(), phrase.GetLength()).find('~') == std::string_view::npos &&
        !(phrase == again.sense.GetNoteText() && LifExporter::LifLine(again.sense) == written)) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool filter = (data[0] & 1) != 0;
    const CDynString text = InputText(data + 1, size - 1);
    std::uint32_t start = 0;
    while (start <= text.GetLength()) {
        const std::string_view rest(text.GetStr() + start, text.GetLength() - start);
        const std::size_t end = rest.find('\n');
        const std::uint32_t length = end == std::string_view::npos
                                         ? static_cast<std::uint32_t>(rest.size())
                                         : static_cast<std::uint32_t>(end);
        std::string bytes;
        for (const char character : rest.substr(0, length)) {
            if (character != '\r') {
                bytes.push_back(character);
            }
        }
        CheckLine(InputText(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                  filter);
        start += length + 1;
    }
    return 0;
}
