#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_catalog.h"
#include "platform/system_name.h"
#include "rulelang/compiler/compile_ruleset.h"
#include "rulelang/compiler/compiler_message_text.h"
#include "rulelang/compiler/rule_automaton.h"
#include "rulelang/program/rule_program.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

namespace {

// The message catalogue's file name in a run directory.
constexpr const char* kCatalogueName = "LVWIN.MNU";

// The arguments of the command: switches in any order around the kind
// and the source.
struct RulecArguments {
    const char* catalogue = nullptr;
    const char* runDirectory = nullptr;
    bool debug = false;
    bool states = false;
    std::vector<const char*> names;
};

// The value of the switch at `i`, which moves past it; null when there is
// none or the switch was given before.
const char* SwitchValue(int argc, const char* const* argv, int& i, const char* before) {
    if (before != nullptr || i + 1 == argc) {
        return nullptr;
    }
    return argv[++i];
}

// False for an argument the command does not take.
bool ReadArguments(int argc, const char* const* argv, RulecArguments& read) {
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--catalogue") {
            read.catalogue = SwitchValue(argc, argv, i, read.catalogue);
            if (read.catalogue == nullptr) {
                return false;
            }
        } else if (argument == "--run-directory") {
            read.runDirectory = SwitchValue(argc, argv, i, read.runDirectory);
            if (read.runDirectory == nullptr) {
                return false;
            }
        } else if (argument == "--debug" && !read.debug) {
            read.debug = true;
        } else if (argument == "--states" && !read.states) {
            read.states = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            return false;
        } else {
            read.names.push_back(argv[i]);
        }
    }
    const bool oneCatalogue = read.catalogue == nullptr || read.runDirectory == nullptr;
    return oneCatalogue &&
           (read.states ? read.names.empty() && !read.debug : read.names.size() == 2);
}

// Opens the catalogue that gives the parts of speech and the diagnostics'
// texts: the one named, else the one of the run directory named, else the
// one of the run directory of the build that made lvdata. False, said in
// one line, when it cannot be opened.
bool OpenCatalogue(const RulecArguments& arguments) {
    const std::string file =
        arguments.catalogue != nullptr
            ? std::string(arguments.catalogue)
            : std::string(arguments.runDirectory != nullptr ? arguments.runDirectory : LV_RUN_DIR) +
                  "/" + kCatalogueName;
    if (GlobalMessageCatalog().Open(EngineText(file.c_str()))) {
        return true;
    }
    std::fprintf(stderr, "lvdata: %s: not a message catalogue%s\n", file.c_str(),
                 arguments.catalogue != nullptr
                     ? ""
                     : " (--catalogue or --run-directory names the one to read)");
    return false;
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

std::string RulecDetails() {
    return std::string("kinds: a number from 0 to 255, or in any case Procedure, DepthTraverse, "
                       "RightReduce,\n       TopTraverse, VERBFRAME, REDUCESETXXX, keyed\n"
                       "--debug: compile with the listing \"debug.out\", written into the "
                       "current directory\n"
                       "The parts of speech and the diagnostics' texts come from the catalogue "
                       "named,\nelse from LVWIN.MNU in the run directory named, else in ") +
           LV_RUN_DIR + "\n";
}

int RunRulecCommand(int argc, const char* const* argv) {
    RulecArguments arguments;
    if (!ReadArguments(argc, argv, arguments)) {
        return UsageError("rulec");
    }
    const std::int32_t kind = arguments.states ? 0 : RulesetKindArgument(arguments.names[0]);
    if (kind < 0) {
        return UsageError("rulec",
                          std::string("unknown ruleset kind \"") + arguments.names[0] + "\"");
    }
    if (!OpenCatalogue(arguments)) {
        return kExitFailure;
    }
    if (arguments.states) {
        ListStates();
        return kExitSuccess;
    }

    const SourceArgument file(arguments.names[1]);
    std::string text;
    if (!ReadSourceText(file, text, "cannot read the source")) {
        return kExitFailure;
    }

    const CDynString source = EngineBytes(text);
    CBlockDyn image;
    CDynString message;
    std::int32_t line = 0;
    if (arguments.debug) {
        // The listing goes into the data directory.
        SetFileArea1(".");
    }
    CompileRuleset(image, source, static_cast<std::uint16_t>(kind), arguments.debug ? 1 : 0,
                   message, line);
    if (image.GetLength() == 0) {
        std::fprintf(stderr, "lvdata: %s:%d: %s\n", file.Name().c_str(), line + 1,
                     ShownText(message).c_str());
        return kExitFailure;
    }
    PrintImage(image);
    return kExitSuccess;
}
