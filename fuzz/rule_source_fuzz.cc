// Rule sources through the rule compiler: the first byte chooses the
// ruleset kind (its high bit asks for the compilation listing), the rest is
// the ruleset's source. A source that compiles is run as "main" over a
// small sentence.

#include <cstddef>
#include <cstdint>

#include "core/message_catalog.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/rule_run.h"
#include "rulelang/compiler/compile_ruleset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The part-of-speech words of the rule language come from the shipped
    // catalogue; the listing goes into the input directory.
    static const bool catalogue = GlobalMessageCatalog().Open(LV_RUN_DIR "/LVWIN.MNU");
    static_cast<void>(catalogue);
    InputDirectory();
    if (size == 0) {
        return 0;
    }
    const std::uint16_t kind = RulesetKindOf(data[0] & 0x7F);
    const std::uint8_t listing = (data[0] & 0x80) != 0 ? 1 : 0;
    CBlockDyn image;
    CDynString message;
    std::int32_t line = 0;
    CompileRuleset(image, InputText(data + 1, size - 1), kind, listing, message, line);
    if (image.GetLength() != 0) {
        RunRuleImage(image, kind);
    } else if (message.GetLength() == 0) {
        __builtin_trap();
    }
    return 0;
}
