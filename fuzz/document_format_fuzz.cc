// The filter selector's recognition of a document's format from its first
// bytes: every answer is a row of the filter table, "not recognised", or
// the code of an MDF header naming an unknown source format.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "documents/mdf_status.h"
#include "filters/format_kind.h"
#include "filters/format_sniffing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto count = static_cast<std::uint16_t>(std::min<std::size_t>(size, kSniffBytes));
    const std::int32_t kind = SniffFormat(data, count, static_cast<std::int64_t>(size));
    if (!IsFilterKind(kind) && kind != kUnrecognisedKind && kind != MDF_UNKNOWNSOURCEFORMAT) {
        __builtin_trap();
    }
    return 0;
}
