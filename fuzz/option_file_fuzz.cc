// Option-definition files (".bop"): the options, their names and values in
// every language, and settings made from them.

#include <cstddef>
#include <cstdint>

#include "core/option_set.h"
#include "core/option_settings.h"
#include "fuzz/fuzz_input.h"

// Asks for names, value counts and default flags on both sides of the valid indexes, then searches
// for one value by name and builds settings from the same set.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(data, size, "FUZZ.BOP");
    const COptionSet set("FUZZ.BOP");
    const std::int32_t options = set.GetOptionCount();
    // With 3 options the indexes run from -1 to 3, one outside each end; with 40 they stop at 31.
    for (std::int32_t option = -1; option <= options && option < 32; ++option) {
        for (const std::int32_t language : {1000, 1001, 1005, 0}) {
            set.GetOptionName(option, language);
            for (std::int32_t value = -1; value <= set.GetValueCount(option) && value < 16;
                 ++value) {
                set.GetValueName(option, value, language);
            }
        }
        set.GetDefaultFlag(option);
    }
    set.FindValue("Address", "Formal", 1000);
    const COptionSettings settings(set, 1000);
    static_cast<void>(settings.GetError());
    return 0;
}
