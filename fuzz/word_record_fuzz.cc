// The text form of a sentence's word record.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "model/word_record_ref.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CWordRecordRef record;
    record.FromText(InputText(data, size));
    CheckReadsBackAsWritten<CWordRecordRef>(record.ToText());
    return 0;
}
