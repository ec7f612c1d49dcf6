// lvdata: builds the data files that ship with the engine.
//
//   lvdata <command> <arguments...>

#include <cstdio>
#include <cstring>

#include "tools/datatool/commands.h"

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(int argc, const char* const* argv);
};

constexpr Command kCommands[] = {
    {"pack", "pack <out.lex> <files...>   build a package file from the files", RunPackCommand},
    {"catalogue", "catalogue <source.txt> <LVWIN.MNU>   build the message catalogue",
     RunCatalogueCommand},
    {"ruledump",
     "ruledump <image file> | <rule file.RUL> [<ruleset>]   list a compiled rule program, or the "
     "rulesets of a rule file",
     RunRuledumpCommand},
    {"rulec",
     "rulec [--catalogue <LVWIN.MNU>] [--debug] <kind> <source file> | --states   compile a "
     "rule source (--debug: with the listing debug.out), or list the rule parser's states",
     RunRulecCommand},
    {"rulebase", "rulebase <manifest> <output directory>   build a rule base from its sources",
     RunRulebaseCommand},
    {"tables", "tables <Stem.tables> <Stem.VER> <Stem.MOD>   build a language's inflection tables",
     RunTablesCommand},
    {"dump-tables", "dump-tables <X.VER> <X.MOD>   write the source of built tables",
     RunDumpTablesCommand},
    {"forms",
     "forms <X.VER> <PoS> <tag> <word>   print every form of a word in a class (tag 0: the class "
     "the spelling rules choose)",
     RunFormsCommand},
    {"idf", "idf <source.idf> <Stem.idf>   build inflection definitions in Windows-1252",
     RunIdfCommand},
    {"dictionary",
     "dictionary <source> <dictionary path> --tables <directory> [--phrases]   build a "
     "dictionary from its readable source (--phrases: sentences join the words of a headword of "
     "several words)",
     RunDictionaryCommand},
    {"resources",
     "resources <manifest> <LVWIN.RES>   build a window program's resource file from its sources",
     RunResourcesCommand},
};

int Usage() {
    std::fprintf(stderr, "usage: lvdata <command> <arguments...>\ncommands:\n");
    for (const Command& command : kCommands) {
        std::fprintf(stderr, "  %s\n", command.usage);
    }
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    for (const Command& command : kCommands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            return command.run(argc - 2, argv + 2);
        }
    }
    std::fprintf(stderr, "lvdata: unknown command \"%s\"\n", argv[1]);
    return Usage();
}
