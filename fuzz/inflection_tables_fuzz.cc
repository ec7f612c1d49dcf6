// Inflection tables ("<Stem>.VER"): the first byte chooses the language,
// the rest is its tables file, loaded by the language's inflector and put
// to work.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "fuzz/inflection_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int32_t language = WriteLanguageFile(data, size, ".VER");
    if (language == 0) {
        return 0;
    }
    ProbeInflector(language);
    return 0;
}
