// Compound files as the filter selector looks into them: whether the root
// storage holds a stream of a name. Any bytes answer within bounds; the
// name's case never changes the answer.

#include <cstddef>
#include <cstdint>

#include "platform/compound_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::CompoundFileStatus;
    const CompoundFileStatus word = platform::FindRootStreamInBytes(data, size, "WordDocument");
    if (platform::FindRootStreamInBytes(data, size, "WORDDOCUMENT") != word) {
        __builtin_trap();
    }
    const CompoundFileStatus perfect =
        platform::FindRootStreamInBytes(data, size, "PerfectOffice_MAIN");
    // A name that is not found is looked for through the whole directory, so
    // two such searches meet the same damage and give the same answer.
    if (word != CompoundFileStatus::kStreamFound && perfect != CompoundFileStatus::kStreamFound &&
        word != perfect) {
        __builtin_trap();
    }
    return 0;
}
