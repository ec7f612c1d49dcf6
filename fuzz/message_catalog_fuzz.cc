// Message catalogues ("LVWIN.MNU"): the index, the offset tables and the
// texts.

#include <cstddef>
#include <cstdint>

#include "core/message_catalog.h"
#include "fuzz/fuzz_input.h"

// Looks up a few message numbers in each group from 0 to 256 and traps when a text found is longer
// than the whole input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(data, size, "FUZZ.MNU");
    CMessageCatalog catalog;
    catalog.Open("FUZZ.MNU");
    const std::int32_t last = static_cast<std::int32_t>(catalog.GetMessageCount()) - 1;
    CDynString text;
    for (std::int32_t group = 0; group <= 256; ++group) {
        // An empty catalogue makes last -1, so the numbers tried are 0, 1, 0, -1 and 0.
        for (const std::int32_t number : {0, 1, last / 2, last, last + 1}) {
            if (catalog.Lookup(number, group, text) && text.GetLength() > size) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
