/*
 * Holds the table of sub-commands and derives from it both the lookup by name and the help and
 * error texts, so a command's arguments and description are written once. Lookups return pointers
 * into the table. Usage errors find the command's entry again by name, print one line on standard
 * error and return the wrong-usage exit code for the command to pass on.
 */
#include "tools/datatool/command_table.h"

#include <array>
#include <cstdio>

#include "platform/system_name.h"
#include "tools/datatool/commands.h"

namespace {

// The order here is the order of the help listing. The array size must equal the number of
// entries: one too many does not compile, and one too few leaves an entry with null strings, which
// the lookup and the usage text would then read. The last field may be null, but the others are
// used without a check.
constexpr std::array<DataCommand, 12> kCommands{{
    {"pack", "<out.lex> <files...>", "build a package file from the files", RunPackCommand,
     nullptr},
    {"catalogue", "<source.txt | -> <LVWIN.MNU>", "build the message catalogue",
     RunCatalogueCommand, nullptr},
    {"ruledump", "<image file> | <rule file.RUL> [<ruleset>]",
     "list a compiled rule program, or the rulesets of a rule file", RunRuledumpCommand, nullptr},
    {"rulec",
     "[--catalogue <LVWIN.MNU> | --run-directory <directory>] [--debug] <kind> "
     "<source file | -> | --states",
     "compile a rule source (--debug: with the listing debug.out), or list the rule parser's "
     "states",
     RunRulecCommand, RulecDetails},
    {"rulebase", "<manifest> <output directory>", "build a rule base from its sources",
     RunRulebaseCommand, nullptr},
    {"tables", "<Stem.tables | -> <Stem.VER> <Stem.MOD>", "build a language's inflection tables",
     RunTablesCommand, nullptr},
    {"dump-tables", "<X.VER> <X.MOD>", "write the source of built tables", RunDumpTablesCommand,
     nullptr},
    {"forms", "<X.VER> <PoS> <tag 0-254> <word>",
     "print every form of a word in a class (tag 0: the class the spelling rules choose)",
     RunFormsCommand, FormsDetails},
    {"idf", "<source.idf | -> <Stem.idf>", "build inflection definitions in Windows-1252",
     RunIdfCommand, nullptr},
    {"dictionary", "<source | -> <dictionary path> --tables <directory> [--phrases]",
     "build a dictionary from its readable source (--phrases: sentences join the words of a "
     "headword of several words)",
     RunDictionaryCommand, nullptr},
    {"resources", "<manifest> <LVWIN.RES>",
     "build a window program's resource file from its sources", RunResourcesCommand, nullptr},
    {"phrases", "<source.txt | -> <phrases.dat>",
     "build the conversation program's phrase book in Windows-1252", RunPhrasesCommand, nullptr},
}};

} // namespace

// The table has static storage, so the span stays valid for the whole run, as do the pointers that
// the lookup returns.
std::span<const DataCommand> DataCommands() {
    return kCommands;
}

const DataCommand* FindDataCommand(const std::string& name) {
    for (const DataCommand& command : kCommands) {
        if (platform::SameNameIgnoringCase(name, command.name)) {
            return &command;
        }
    }
    return nullptr;
}

std::string DataToolUsage() {
    std::string usage = "usage: lvdata <command> <arguments...>\n"
                        "       lvdata --help | -h | --version | <command> --help\n"
                        "Builds the data files of the engine and lists what built ones hold.\n"
                        "A source \"-\" is standard input; a switch's value may follow it after "
                        "\"=\".\ncommands:\n";
    for (const DataCommand& command : kCommands) {
        // The leading std::string makes the rest of the chain join text, since two plain character
        // pointers cannot be added. Each command takes two lines, its arguments and then its
        // description, indented further.
        usage += std::string("  ") + command.name + ' ' + command.arguments + "\n      " +
                 command.does + '\n';
    }
    return usage;
}

std::string CommandUsage(const DataCommand& command) {
    std::string usage = std::string("usage: lvdata ") + command.name + ' ' + command.arguments +
                        '\n' + command.does + '\n';
    // The details are appended as they come, so the function that makes them supplies its own line
    // breaks.
    if (command.details != nullptr) {
        usage += command.details();
    }
    return usage;
}

namespace {

// The text goes in as an argument and not as the format, so a percent sign in a user's word prints
// as it is.
int Refuse(const std::string& text, const char* command) {
    std::fprintf(stderr, "lvdata: %s; try \"lvdata %s --help\"\n", text.c_str(), command);
    return kExitUsage;
}

} // namespace

// For "catalogue" the line reads: lvdata: catalogue takes <source.txt | -> <LVWIN.MNU>; try
// "lvdata catalogue --help". A name missing from the table still gives a full sentence, with
// "other arguments" in place of the list.
int UsageError(const char* command) {
    const DataCommand* found = FindDataCommand(command);
    return Refuse(std::string(command) + " takes " +
                      (found != nullptr ? found->arguments : "other arguments"),
                  command);
}

// Needs no table entry, because the caller words the problem itself.
int UsageError(const char* command, const std::string& problem) {
    return Refuse(std::string(command) + ": " + problem, command);
}
