// lvdata: builds the data files that ship with the engine.
//
//   lvdata <command> <arguments...>
//   lvdata --help | -h | --version | <command> --help

#include <cstdio>
#include <string>
#include <vector>

#include "core/ansi_string.h"
#include "core/language_table.h"
#include "platform/system_error.h"
#include "platform/system_name.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

namespace {

constexpr std::int32_t kEnglishInterface = 9;

bool AsksForHelp(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

// The arguments with each switch of the form "--name=value" split in two,
// as the commands take a switch and its value.
std::vector<std::string> SplitArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            arguments.push_back(argument.substr(0, equals));
            arguments.push_back(argument.substr(equals + 1));
        } else {
            arguments.push_back(argument);
        }
    }
    return arguments;
}

// Writes `text` to standard output; the exit code.
int Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return kExitSuccess;
}

std::string VersionText() {
    return "lvdata: the data tool of " +
           platform::SystemText(CAnsiString(GetEngineName(kEnglishInterface)).GetData()) + "\n" +
           platform::SystemText(CAnsiString(GetEngineCopyright(kEnglishInterface)).GetData()) +
           "\n";
}

int Run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        std::fputs("lvdata: no command given; try \"lvdata --help\"\n", stderr);
        return kExitUsage;
    }
    if (AsksForHelp(arguments[0])) {
        return Print(DataToolUsage());
    }
    if (arguments[0] == "--version") {
        return Print(VersionText());
    }
    const DataCommand* command = FindDataCommand(arguments[0]);
    if (command == nullptr) {
        std::fprintf(stderr, "lvdata: unknown command \"%s\"; try \"lvdata --help\"\n",
                     arguments[0].c_str());
        return kExitUsage;
    }
    if (arguments.size() == 2 && AsksForHelp(arguments[1])) {
        return Print(CommandUsage(*command));
    }
    std::vector<const char*> rest;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        rest.push_back(arguments[i].c_str());
    }
    return command->run(static_cast<int>(rest.size()), rest.data());
}

} // namespace

int main(int argc, char** argv) {
    const int status = Run(SplitArguments(argc, argv));
    // What the command printed must have gone out: a full disk or a closed
    // descriptor is a failure, said with the reason of the write that
    // failed; a reader that has gone ends the program quietly.
    const bool flushed = std::fflush(stdout) == 0;
    const int error = flushed ? 0 : platform::LastSystemError();
    if (flushed && std::ferror(stdout) == 0) {
        return status;
    }
    if (!platform::IsBrokenPipe(error)) {
        std::fprintf(stderr, "lvdata: cannot write standard output%s%s\n", error != 0 ? ": " : "",
                     error != 0 ? platform::SystemErrorText(error).c_str() : "");
    }
    return status == kExitSuccess ? kExitFailure : status;
}
