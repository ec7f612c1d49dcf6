#include "rules/rule_file_seams.h"

#include <chrono>

#include "rulelang/compiler/compile_ruleset.h"

namespace {

RulesetCompiler& Compiler() {
    static RulesetCompiler compiler = &CompileRuleset;
    return compiler;
}

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

RuleKeyClock& Clock() {
    static RuleKeyClock clock = &SystemSeconds;
    return clock;
}

} // namespace

void SetRulesetCompiler(RulesetCompiler compiler) {
    Compiler() = compiler != nullptr ? compiler : &CompileRuleset;
}

void CompileThroughSeam(CBlockDyn& image, const CDynString& source, std::uint16_t kind,
                        std::uint8_t listing, CDynString& message, std::int32_t& line) {
    image = CBlockDyn();
    message.Empty();
    line = 0;
    Compiler()(image, source, kind, listing, message, line);
    // Nothing to store and nothing to tell would read as success.
    if (image.GetLength() == 0 && message.GetLength() == 0) {
        message = "Compile failed!";
        line = 0;
    }
    // The compiler counts the lines of the source from 0; the rule base
    // tells them as its user counts them, so that line 0 stays the answer
    // of a clean compilation.
    if (message.GetLength() != 0) {
        ++line;
    }
}

void SetRuleKeyClock(RuleKeyClock clock) {
    Clock() = clock != nullptr ? clock : &SystemSeconds;
}

std::int64_t RuleKeyClockSeconds() {
    return Clock()();
}
