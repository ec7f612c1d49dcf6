// Form-index records: the stored groups of forms under a key. A record that
// reads is a fixed point of writing and reading again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "dictionary/form_index_record.h"
#include "fuzz/fuzz_input.h"
#include "model/tagged_text_list.h"

namespace {

bool Unpack(CFormIndexRecord& record, const std::string& bytes, CTaggedTextList& forms) {
    if (!UnpackAsStored(record, bytes, "HOUSE")) {
        return false;
    }
    CDynString key;
    record.GetData(key, forms);
    // The status is asked for again after GetData, because a record that unpacks can still fail
    // while its groups are taken out.
    return record.GetStatus() == 0;
}

std::string Pack(CFormIndexRecord& record, const CTaggedTextList& forms) {
    record.SetData("HOUSE", forms);
    record.Pack();
    // An empty string stands for failure. The zero length must be caught here, or the subtraction
    // below would wrap round.
    if (record.GetStatus() != 0 || record.Length() == 0) {
        return std::string();
    }
    // Leaves off the last packed byte: a length of 12 gives 11 bytes.
    return std::string(reinterpret_cast<const char*>(record.Data()), record.Length() - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CFormIndexRecord record;
    CTaggedTextList forms;
    if (!Unpack(record, std::string(reinterpret_cast<const char*>(data), size), forms)) {
        return 0;
    }
    const std::string first = Pack(record, forms);
    if (first.empty()) {
        return 0;
    }
    CTaggedTextList reread;
    // Compares two written forms, not the input itself, so input bytes that differ from their
    // written form are accepted. Unpack must run first, as it fills the forms that Pack writes.
    if (!Unpack(record, first, reread) || Pack(record, reread) != first) {
        __builtin_trap();
    }
    return 0;
}
