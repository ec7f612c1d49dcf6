// Old-format dictionary files ("7.00 Dictionary"), read as an entry file
// with compressed records and as a form file: look-ups, prefixes and steps
// both ways.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/language_table.h"
#include "dictionary/form_index_record.h"
#include "dictionary/legacy_dictionary_file.h"
#include "dictionary/legacy_entry_record.h"
#include "fuzz/fuzz_input.h"

namespace {

// Bounds the walks; a file never holds more keys than it has bytes.
void Walk(CLegacyDictionaryFile& file, std::size_t size) {
    for (const char* key : {"A", "HOUSE", "INTERNATIONALE", "ZZZZ", ""}) {
        file.FindExact(key);
        file.ReadRecord(key);
        file.KeyAfter(key);
        file.KeyBefore(key);
        std::uint8_t length = 0;
        file.FindLongestPrefix(key, length);
    }
    CLegacyDictionaryFile::Position position;
    std::size_t steps = 0;
    file.GoTo(position);
    while (file.Next(position)) {
        if (++steps > size) {
            __builtin_trap();
        }
    }
    while (file.Previous(position)) {
        if (++steps > 2 * size) {
            __builtin_trap();
        }
    }
    for (std::int32_t ordinal : {0, 1, file.Count() - 1, file.Count()}) {
        file.KeyAt(ordinal);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDynString name = WriteInputFile(data, size, "FUZZ.IDD").c_str();
    CLegacyEntryRecord entries(kLangEnglish, kLangSpanish);
    CLegacyDictionaryFile entryFile(name, &entries, true);
    Walk(entryFile, size);
    CFormIndexRecord forms;
    CLegacyDictionaryFile formFile(name, &forms, false);
    Walk(formFile, size);
    return 0;
}
