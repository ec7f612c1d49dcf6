#pragma once

#include <cstdint>
#include <string>

#include "core/dyn_string.h"
#include "core/message_hook.h"
#include "tools/datatool/source_argument.h"

// The sub-commands of lvdata. Each takes the arguments that follow its name
// and returns the program's exit code: 0 success, 1 failure, 2 wrong usage.

// lvdata pack <out.lex> <files...>: builds a package file from the files.
int RunPackCommand(int argc, const char* const* argv);

// lvdata catalogue <source.txt> <LVWIN.MNU>: builds the message catalogue
// from its readable source (format in core/message_catalog_writer.h).
int RunCatalogueCommand(int argc, const char* const* argv);

// lvdata ruledump <image file>: prints a compiled rule program's kind,
// name, loop start and constants, then its instructions, one a line with
// the code offset. lvdata ruledump <rule file.RUL> <ruleset> prints the
// program stored for the ruleset in the rule file; without a ruleset it
// lists the file's rulesets with their group, kind and compiled code.
int RunRuledumpCommand(int argc, const char* const* argv);

// lvdata rulec [--catalogue <LVWIN.MNU> | --run-directory <directory>]
// [--debug] <kind> <source file | ->: compiles a UTF-8 rule source as a
// ruleset of the kind (a number or a kind's name in any case, such as
// DepthTraverse) and prints the compiled image in hexadecimal, 16 bytes a
// line; a failure prints the compiler's message with the source line
// counted from 1. lvdata rulec [...] --states lists the states of the rule
// parser grouped by their diagnostic message, each with its kernel items,
// the terminals it shifts and the productions it reduces by. The message
// catalogue gives the parts of speech and the diagnostic texts: the one
// named, else "LVWIN.MNU" of the run directory named, else of the run
// directory of the build that made lvdata; one that cannot be opened is a
// failure.
int RunRulecCommand(int argc, const char* const* argv);

// lvdata rulebase <manifest> <output directory>: builds the rule base that
// the manifest describes (format in tools/datatool/rule_manifest.h) as
// <output directory>/<N>.RUL, N the manifest's name without extension:
// each ruleset's UTF-8 source <name>.rule beside the manifest is stored in
// Windows-1252 and compiled, with the parts of speech of the message
// catalogue <output directory>/LVWIN.MNU, then the keyed rules are added.
// The file is built under its own name in a private directory beside the
// target and moved into place only when every ruleset compiled, so a
// failure leaves the file that was there. A compile error prints the
// source file, the line counted from 1 and the compiler's message.
int RunRulebaseCommand(int argc, const char* const* argv);

// lvdata tables <Stem.tables> <Stem.VER> <Stem.MOD>: compiles a language's
// inflection tables and coded string table from their readable source
// (format in morphology/inflection/table_compiler.h) and reports the text
// pool's use and the stem rules used.
int RunTablesCommand(int argc, const char* const* argv);

// lvdata dump-tables <X.VER> <X.MOD>: writes the source of compiled tables
// to standard output; the language comes from the file name.
int RunDumpTablesCommand(int argc, const char* const* argv);

// lvdata forms <X.VER> <PoS> <tag> <word>: prints every form of the word in
// the class (PoS, tag) of built tables, one line per form group: "g<n>:"
// and forms 1 to 6, the forms past the visible ones in parentheses; "-"
// marks a form that does not exist, "?" one the class does not give, "\"\""
// an empty form. The language comes from the file name; the part of
// speech is its tag in any case, and an unknown one is refused with the
// tags there are.
int RunFormsCommand(int argc, const char* const* argv);

// lvdata idf <source.idf> <Stem.idf>: writes a UTF-8 inflection-definition
// source in Windows-1252, its lines ending in CR LF.
int RunIdfCommand(int argc, const char* const* argv);

// lvdata dictionary <source | -> <dictionary path> --tables <directory>
// [--phrases], the switches in any place: builds a current-format
// dictionary from its readable source (format in
// data/dictionaries/README.md) with the inflection tables of the source
// language found in the directory. A path ending in ".CDS", in any case,
// is the file written (built under its name without the extension in a
// work directory beside it, then moved into place whole); any other path
// names the dictionary, whose file is the path and ".CDS". With --phrases
// every headword of several words is also a phrase reading of its key
// word, which sentences join into one word; a fault names the file and
// line, and leaves the dictionary that was there
// (tools/dictsource/dictionary_loader.h).
int RunDictionaryCommand(int argc, const char* const* argv);

// lvdata phrases <source.txt> <phrases.dat>: writes the conversation
// program's phrase book from its UTF-8 source (format in
// converse/phrase_book.h; lines of '#' are comments, left out) in
// Windows-1252, its lines ending in CR LF. Refused, with the source's file
// and line, and leaving the file that was there: a line outside a group,
// an unknown tag, an empty phrase or one with blanks at its ends, an
// English phrase that stands already in another place (it could never
// answer), a group without an English line, a character Windows-1252
// lacks.
int RunPhrasesCommand(int argc, const char* const* argv);

// lvdata resources <manifest> <LVWIN.RES>: builds a window program's
// resource file (platform/resource_file/README.md) from the readable sources
// the manifest names (tools/datatool/ui_resource_sources.h): the texts of
// every interface language, the windows' rectangles and the pictures. The
// tables must agree with the Spanish one; every fault is printed with its
// file and line, and the file that was there is left.
int RunResourcesCommand(int argc, const char* const* argv);

// More lines of `lvdata rulec --help` and `lvdata forms --help`: the
// ruleset kinds and the catalogue rulec reads, the parts of speech that
// forms takes.
std::string RulecDetails();
std::string FormsDetails();

// A command-line name (the system's UTF-8) in the engine's text.
CDynString EngineText(const char* argument);

// The language that the name of the table file `argument` names; 0, with
// the reason on standard error, when it names none.
std::int32_t TableFileLanguage(const char* argument);

// An engine text in the system's UTF-8, to print.
std::string ShownText(const CDynString& text);

// Reads the UTF-8 source `source` into `text` in the engine's text, its
// lines ended by CR LF. False, having printed why, when a line is not UTF-8
// of characters that Windows-1252 holds, or when the source cannot be read
// ("lvdata: <source>: " and `unreadable`).
bool ReadSourceText(const SourceArgument& source, std::string& text, const char* unreadable);

// The bytes of `text` as an engine text.
CDynString EngineBytes(const std::string& text);

// The ruleset kind that a number (0 to 255) or a kind's name in any case
// (such as DepthTraverse) gives; -1 for neither.
std::int32_t RulesetKindArgument(const char* argument);

// Prints a report of the message hook (core/message_hook.h) on standard
// error, for the readers that report what they refuse through it.
void PrintReport(const char* text);

// While it lives, the library's reports are printed (PrintReport); the hook
// that was set before is put back when it ends.
class PrintedReports {
public:
    PrintedReports() : previous_(MessageHook) { MessageHook = PrintReport; }
    ~PrintedReports() { MessageHook = previous_; }
    PrintedReports(const PrintedReports&) = delete;
    PrintedReports& operator=(const PrintedReports&) = delete;

private:
    MessageHookFn previous_;
};

// Exit codes of the sub-commands.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
