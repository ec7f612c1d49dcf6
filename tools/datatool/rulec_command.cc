#include <cstdio>
#include <cstring>
#include <string>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_catalog.h"
#include "platform/system_name.h"
#include "rulelang/compiler/compile_ruleset.h"
#include "rulelang/compiler/compiler_message_text.h"
#include "rulelang/compiler/rule_automaton.h"
#include "rulelang/program/rule_program.h"
#include "tools/datatool/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: lvdata rulec [--catalogue <LVWIN.MNU>] [--debug] <kind> <source file>\n"
    "       lvdata rulec [--catalogue <LVWIN.MNU>] --states\n"
    "kinds: a number, or Procedure, DepthTraverse, RightReduce, TopTraverse, VERBFRAME,\n"
    "       REDUCESETXXX, keyed\n"
    "--debug: compile with the listing \"debug.out\", written into the current directory\n";

// Opens the catalogue named on the command line, or the engine's where the
// engine looks for it; false when a named one cannot be opened.
bool OpenCatalogue(const char* named) {
    if (named != nullptr) {
        if (!GlobalMessageCatalog().Open(EngineText(named))) {
            std::fprintf(stderr, "lvdata: %s: not a message catalogue\n", named);
            return false;
        }
        return true;
    }
    if (!GlobalMessageCatalog().Open(CMessageCatalog::kFileName)) {
        std::fprintf(stderr,
                     "lvdata: %s not found: the parts of speech are no words of the rule "
                     "language and the diagnostics read \"***\"\n",
                     CMessageCatalog::kFileName);
    }
    return true;
}

// The states of the parser's automaton, grouped by the diagnostic message
// that they share, with their kernel items, the terminals they shift and
// the productions they reduce by (on other tokens).
void ListStates() {
    const CRuleAutomaton& automaton = RuleAutomaton();
    for (std::int32_t message = 390; message <= 471; ++message) {
        const bool withoutMessage = message == 471;
        bool headed = false;
        for (std::int32_t state = 0; state < automaton.StateCount(); ++state) {
            const std::int32_t number = CompilerMessageNumber(state);
            if (withoutMessage ? number != 0 : number != message) {
                continue;
            }
            if (!headed) {
                if (withoutMessage) {
                    std::printf("no message\n");
                } else {
                    std::printf("message %d: %s\n", message,
                                ShownText(GetMessageText(message, kCompilerMessageGroup)).c_str());
                }
                headed = true;
            }
            std::printf("  state %d\n", state);
            for (const RuleItem& item : automaton.Kernel(state)) {
                std::printf("    %s\n", ShownText(RuleItemText(item)).c_str());
            }
            std::string shifts;
            for (const RuleTransition& transition : automaton.Transitions(state)) {
                if (transition.symbol.IsTerminal()) {
                    shifts += std::string(" ") + RuleSymbolName(transition.symbol);
                }
            }
            if (automaton.Decide(state, 0).kind == RuleParseStep::kAccept) {
                shifts += " end of input";
            }
            if (!shifts.empty()) {
                std::printf("    shifts:%s\n", shifts.c_str());
            }
            for (const std::int32_t production : automaton.Completed(state)) {
                const RuleItem complete{production, RuleProductionAt(production).length};
                std::printf("    reduces: %s\n", ShownText(RuleItemText(complete)).c_str());
            }
        }
    }
}

// Prints the image in hexadecimal, 16 bytes a line.
void PrintImage(const CBlockDyn& image) {
    const unsigned char* bytes = static_cast<const unsigned char*>(image.GetData());
    for (std::uint32_t i = 0; i < image.GetLength(); ++i) {
        std::printf("%02X%s", bytes[i], i % 16 == 15 || i + 1 == image.GetLength() ? "\n" : " ");
    }
}

} // namespace

int RunRulecCommand(int argc, const char* const* argv) {
    const char* catalogue = nullptr;
    if (argc >= 2 && std::strcmp(argv[0], "--catalogue") == 0) {
        catalogue = argv[1];
        argc -= 2;
        argv += 2;
    }
    const bool debug = argc >= 1 && std::strcmp(argv[0], "--debug") == 0;
    if (debug) {
        --argc;
        ++argv;
    }
    const bool states = argc == 1 && std::strcmp(argv[0], "--states") == 0;
    const std::int32_t kind = argc == 2 ? RulesetKindArgument(argv[0]) : -1;
    if (!states && kind < 0) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    if (!OpenCatalogue(catalogue)) {
        return kExitFailure;
    }
    if (states) {
        ListStates();
        return kExitSuccess;
    }

    const char* file = argv[1];
    std::string text;
    if (!ReadSourceText(file, text, "cannot read the source")) {
        return kExitFailure;
    }

    const CDynString source = EngineBytes(text);
    CBlockDyn image;
    CDynString message;
    std::int32_t line = 0;
    if (debug) {
        // The listing goes into the data directory.
        SetFileArea1(".");
    }
    CompileRuleset(image, source, static_cast<std::uint16_t>(kind), debug ? 1 : 0, message, line);
    if (image.GetLength() == 0) {
        std::fprintf(stderr, "lvdata: %s:%d: %s\n", file, line + 1, ShownText(message).c_str());
        return kExitFailure;
    }
    PrintImage(image);
    return kExitSuccess;
}
