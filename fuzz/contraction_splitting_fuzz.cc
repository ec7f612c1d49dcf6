// Contraction splitting: the first byte chooses the language, the rest is
// the word, split by the language's fixed rules. The parts of a split are
// never longer than the word and the fixed texts of the rules together.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "morphology/contraction_splitting.h"

namespace {

// Longer than any fixed text a rule puts into a part.
constexpr std::uint32_t kFixedTextBound = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const CDynString word = InputText(data + 1, size - 1);
    CContractionParts parts;
    SplitSourceContractions(LanguageOf(data[0]), word, parts);
    const std::uint32_t bound = word.GetLength() + kFixedTextBound;
    if (parts.first.GetLength() > bound || parts.second.GetLength() > bound ||
        parts.third.GetLength() > bound) {
        __builtin_trap();
    }
    return 0;
}
