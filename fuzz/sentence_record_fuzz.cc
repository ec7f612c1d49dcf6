// The text form of the sentence record, with its tree tables, contraction
// maps and word records.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "model/sentence_record_ref.h"
#include "model/tree_key.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CSentenceRecordRef record;
    record.FromText(InputText(data, size));
    if (record.GetWordRecordCount() > size) {
        __builtin_trap();
    }
    for (std::uint32_t i = 0; i < record.GetWordRecordCount(); ++i) {
        record.GetWordRecord(i).GetText1();
    }
    record.GetTreeTable1().FindLatestTree(true, true, true, true, true, true);
    record.GetTreeTable2().GetTree(CTreeKey(1049, 1015, 0, 0));

    // The record written reads back as one that writes the same text,
    // once trees have been flattened by the first writing.
    CSentenceRecordRef flattened;
    flattened.FromText(record.ToText());
    CheckReadsBackAsWritten<CSentenceRecordRef>(flattened.ToText());
    return 0;
}
