#pragma once

#include <string>
#include <utility>
#include <vector>

// What lvtrans was asked to do, read from its arguments:
//
//   lvtrans --help | -h | --version | --list
//   lvtrans --options --from <language> --to <language>
//   lvtrans --from <language> --to <language> [--option "NAME=VALUE"]... [FILE | -]
//   lvtrans --from <language> --to <language> [--option "NAME=VALUE"]...
//           --document SOURCE TARGET
//
// A switch that takes a value takes it as the next argument or after "="
// ("--from=en", "--option=Address=Formal"); "--" ends the switches, so
// that a FILE may begin with "-".
struct CommandLine {
    // --help or -h, wherever it stands before "--", asks for the usage and
    // nothing else.
    bool help = false;
    bool version = false;
    bool list = false;
    // --options: the options of the direction, with their values.
    bool listOptions = false;
    int sourceLangId = -1;
    int targetLangId = -1;
    // Option names and value names in the engine's text (Windows-1252), as
    // given: the engine's own names are matched in any case.
    std::vector<std::pair<std::string, std::string>> options;
    // The input file as given (UTF-8); empty for standard input ("-" or no
    // FILE).
    std::string file;
    // --document: the document to translate and the file to write, in the
    // engine's text (Windows-1252); both empty without --document.
    std::string documentSource;
    std::string documentTarget;
    // Whether standard error is a terminal, where the progress of --document
    // is shown on one line that updates; main sets it, not the arguments.
    bool progressOnTerminal = false;

    // Whether the command's answer goes to standard output: everything but
    // --document does.
    bool WritesStandardOutput() const { return documentSource.empty(); }
    // Whether the command translates text, from FILE or standard input.
    bool TranslatesText() const;
};

// The Windows language identifier (primary language) of a language given as
// its two-letter code ("en", "es", "de", "fr", "it", "pt") or its English name
// ("English", "Spanish", ...), either in any case; -1 for anything else.
int LanguageIdOf(const std::string& name);

// Reads the arguments after the program's name. False, with `error` saying
// in one line what is wrong, for an unknown or incomplete argument, a value
// given to a switch that takes none, an unknown language, an option without
// "=", --version, --list or --options with arguments they do not take, or a
// translation request without both languages. --document takes two names,
// neither empty nor beginning with "--", that Windows-1252 holds and that
// have no '\' (which the engine reads as '/'), and no FILE beside it.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& command,
                      std::string& error);

// The usage text: the forms of the command and what each argument does.
const char* UsageText();
