// The text form of tree tables and of the trees they hold.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "model/node_ref.h"
#include "model/tree_key.h"
#include "model/tree_table.h"
#include "model/tree_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDynString text = InputText(data, size);
    CNodeRef tree;
    ReadTreeText(text, tree);
    FlattenTree(tree);

    CTreeTable table;
    table.FromText(text);
    table.FindLatestTree(true, true, true, true, true, true);
    table.GetTree(CTreeKey());
    // Written once, the trees are flattened; from then on the text stays.
    CTreeTable flattened;
    flattened.FromText(table.ToText());
    CheckReadsBackAsWritten<CTreeTable>(flattened.ToText());
    return 0;
}
