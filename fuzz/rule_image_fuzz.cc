// Compiled rule programs run through the interpreter: the first byte
// chooses the ruleset kind, the rest is the compiled image, run as "main"
// over a small sentence. Whatever the program does, the run ends: within
// the step limit, with the tree, the root's node references and the calls
// bounded.

#include <cstddef>
#include <cstdint>

#include "fuzz/rule_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    RunRuleImage(CBlockDyn(data + 1, static_cast<std::uint32_t>(size - 1)), RulesetKindOf(data[0]));
    return 0;
}
