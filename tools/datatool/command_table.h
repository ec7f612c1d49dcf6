#pragma once

#include <span>
#include <string>

// The sub-commands of lvdata, each with the arguments it takes and what it
// does, as `lvdata --help` lists them; main.cc runs the one named.
struct DataCommand {
    const char* name;
    // The arguments after the command's name, as the usage writes them.
    const char* arguments;
    const char* does;
    int (*run)(int argc, const char* const* argv);
    // More lines for `lvdata <command> --help` (the values an argument
    // takes), or null.
    std::string (*details)();
};

// Every command, in the order `lvdata --help` lists them.
std::span<const DataCommand> DataCommands();

// The command named `name` in any case; null when there is none.
const DataCommand* FindDataCommand(const std::string& name);

// The usage of lvdata: every command with its arguments and what it does.
std::string DataToolUsage();

// The usage of one command, with its details.
std::string CommandUsage(const DataCommand& command);

// Says on standard error in one line that `command` was given arguments
// it does not take, with the ones it takes ("lvdata: forms takes <X.VER>
// <PoS> <tag 0-254> <word>; try "lvdata forms --help""); or, with a
// `problem`, what is wrong ("lvdata: forms: unknown part of speech ...;
// try ..."). Answers the exit code of wrong usage.
int UsageError(const char* command);
int UsageError(const char* command, const std::string& problem);
