// Inflection tables ("<Stem>.VER"): the first byte chooses the language,
// the rest is its tables file, loaded by the language's inflector and put
// to work.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "fuzz/inflection_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::int32_t language = LanguageOf(data[0]);
    const std::string stem = GetLanguageFileStem(language).GetStr();
    WriteInputFile(data + 1, size - 1, stem + ".VER");
    ProbeInflector(language);
    return 0;
}
