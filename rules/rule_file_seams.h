#pragma once

#include <cstdint>

#include "core/block_dyn.h"
#include "core/dyn_string.h"

// What a rule file reaches beyond its tables: the rule compiler
// (CompileRuleset of rulelang/compiler/compile_ruleset.h, which tests may
// replace with a fake) and the clock that new rule keys are numbered from,
// which tests set.

// Compiles `source` as a ruleset of `kind` into `image`, with a listing when
// `listing` is not 0. On success the image is not empty, `message` is empty
// and `line` 0; on failure the image is empty, `message` says why and `line`
// is the source line of the error (0 when none).
using RulesetCompiler = void (*)(CBlockDyn& image, const CDynString& source, std::uint16_t kind,
                                 std::uint8_t listing, CDynString& message, std::int32_t& line);

// The compiler that the rule files' compile operations call; null restores
// CompileRuleset.
void SetRulesetCompiler(RulesetCompiler compiler);

// Runs the compiler set. When it gives neither an image nor a message, the
// compilation fails with "Compile failed!". A failed compilation's `line`
// is the compiler's line counted from 1 (an error the compiler places on no
// line reads as line 1); a successful one's is 0.
void CompileThroughSeam(CBlockDyn& image, const CDynString& source, std::uint16_t kind,
                        std::uint8_t listing, CDynString& message, std::int32_t& line);

// The current calendar time in whole seconds since the start of 1970.
using RuleKeyClock = std::int64_t (*)();

// The clock of NewKey; null restores the system clock.
void SetRuleKeyClock(RuleKeyClock clock);

// The time of the clock set.
std::int64_t RuleKeyClockSeconds();
