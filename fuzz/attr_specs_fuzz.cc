// Attribute specifications ("+Gender=Masc,3+Separable") and the text form of
// attribute value maps.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "model/attr_value_map.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/attr_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDynString text = InputText(data, size);

    // A list written is read back as the same list.
    CAttrSpecList specs;
    specs.Parse(text);
    const CDynString written = specs.ToString();
    CAttrSpecList again;
    again.Parse(written);
    if (!(again.ToString() == written)) {
        __builtin_trap();
    }

    CAttrValue value;
    value.FromTypedText(text);
    value.ToTypedText();

    // A map read from any text is written and read back as itself.
    CAttrValueMap map;
    map.FromText(text);
    CheckReadsBackAsWritten<CAttrValueMap>(map.ToText());
    return 0;
}
