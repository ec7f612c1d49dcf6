/*
 * Turns the text of one ruleset into a compiled image by wrapping it in a header and braces,
 * parsing it and saving the resulting program. The parser's inputs and results pass through one
 * shared compile state, so a single mutex covers a compilation from start to end. A keyed ruleset
 * skips the parser and gets a fixed image.
 */
#include "rulelang/compiler/compile_ruleset.h"

#include <memory>
#include <mutex>
#include <new>

#include "rulelang/compiler/rule_code_buffer.h"
#include "rulelang/compiler/rule_compile_state.h"
#include "rulelang/compiler/rule_parser.h"
#include "rulelang/compiler/rule_scanner.h"
#include "rulelang/compiler/rule_source.h"
#include "rulelang/program/opcode_table.h"
#include "rulelang/program/rule_program.h"
#include "rulelang/program/rule_vocabulary.h"

namespace {

constexpr const char* kOutOfMemory = "Out of Memory";
constexpr const char* kNoImage = "Error generating object code";

// The wrapping adds two lines before the source.
constexpr std::int32_t kHeaderLines = 2;

std::mutex& CompileMutex() {
    static std::mutex mutex;
    return mutex;
}

// The image of a keyed ruleset: one Return, named "qqq".
void KeyedImage(CBlockDyn& image, CDynString& message) {
    std::unique_ptr<CRuleCodeBuffer> buffer(new (std::nothrow) CRuleCodeBuffer());
    if (buffer == nullptr) {
        message = kOutOfMemory;
        return;
    }
    buffer->EmitByte(kOpReturn);
    buffer->SetKind(kRulesetKeyed);
    buffer->SetName("qqq");
    image = buffer->Save();
    if (image.GetLength() == 0) {
        message = kNoImage;
    }
}

} // namespace

// The range check comes before the cast, which keeps only the low byte: 0x010C would otherwise
// pass for kind 12.
CDynString RulesetHeaderWord(std::uint16_t kind) {
    // The kinds' own names, but for the keyed kind and the kinds that have
    // none.
    const CDynString name = kind <= 0xFF && kind != kRulesetKeyed
                                ? RulesetKindName(static_cast<std::uint8_t>(kind))
                                : CDynString();
    return name.GetLength() != 0 ? name : RulesetKindName(kRulesetProcedure);
}

void CompileRuleset(CBlockDyn& image, const CDynString& source, std::uint16_t kind,
                    std::uint8_t listing, CDynString& message, std::int32_t& line) {
    const std::lock_guard<std::mutex> lock(CompileMutex());
    image = CBlockDyn();
    message.Empty();
    line = 0;
    CRuleCompileState& compile = RuleCompileState();
    // A program left in the shared state would otherwise be taken for the result of this
    // compilation if the parse produced none.
    compile.resultProgram.reset();
    RegisterRuleSymbols();

    if (kind == kRulesetKeyed) {
        KeyedImage(image, message);
        return;
    }

    SetRuleSource(
        PrepareRuleSource(RulesetHeaderWord(kind) + " XXXYYYZZZ()\n    {\n" + source + "\n}\n"));
    compile.context.reset(new (std::nothrow) CRuleIntermediate());
    if (compile.context == nullptr) {
        message = kOutOfMemory;
        return;
    }
    compile.listing = listing != 0 ? 1 : 0;
    RuleLexReset();
    const std::int32_t outcome = RuleParse();
    // The context and the listing flag are cleared before the outcome is looked at, so a failed
    // parse leaves neither behind for the next call.
    compile.context.reset();
    compile.listing = 0;
    const std::unique_ptr<CRuleProgram> program = std::move(compile.resultProgram);

    // A program may exist although an error was recorded; the error wins and the program is
    // dropped with the local pointer.
    if (outcome != 0 || compile.errorFlag != 0 || program == nullptr) {
        if (compile.errorFlag != 0) {
            message = compile.errorMessage;
            line = compile.errorLine >= kHeaderLines ? compile.errorLine - kHeaderLines : 0;
        } else {
            message = "Compile failed!";
        }
        return;
    }
    image = program->Save();
    if (image.GetLength() == 0) {
        message = kNoImage;
    }
}
