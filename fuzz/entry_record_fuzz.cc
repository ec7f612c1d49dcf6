// Entry records of the current and the old format. The first byte chooses
// the format; the rest is the stored record. A record that reads is a
// fixed point of writing and reading again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/language_table.h"
#include "dictionary/entry_record.h"
#include "dictionary/legacy_entry_record.h"
#include "fuzz/fuzz_input.h"
#include "model/simple_word.h"

namespace {

CSimpleWordRef Unpack(CEntryRecord& record, const std::string& bytes) {
    CSimpleWordRef word;
    if (UnpackAsStored(record, bytes, "KEY")) {
        record.GetObject(word);
    }
    return word;
}

std::string Pack(CEntryRecord& record, const CSimpleWordRef& word) {
    record.SetObject(word);
    record.Pack();
    if (record.GetStatus() != 0) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(record.Data()), record.Length());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    CEntryRecord current(kLangEnglish, kLangSpanish);
    CLegacyEntryRecord legacy(kLangEnglish, kLangSpanish);
    CEntryRecord& record = data[0] % 2 == 0 ? current : static_cast<CEntryRecord&>(legacy);
    const CSimpleWordRef word =
        Unpack(record, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    if (record.GetStatus() != 0) {
        return 0;
    }
    const std::string first = Pack(record, word);
    if (first.empty()) {
        return 0;
    }
    const CSimpleWordRef reread = Unpack(record, first);
    if (record.GetStatus() != 0 || Pack(record, reread) != first) {
        __builtin_trap();
    }
    return 0;
}
