#pragma once

#include <string>
#include <utility>
#include <vector>

// What lvtrans was asked to do, read from its arguments:
//
//   lvtrans --help | --version | --list
//   lvtrans --from <language> --to <language> [--option "NAME=VALUE"]... [FILE]
//   lvtrans --from <language> --to <language> [--option "NAME=VALUE"]...
//           --document SOURCE TARGET
struct CommandLine {
    // --help, wherever it stands, asks for the usage and nothing else.
    bool help = false;
    bool version = false;
    bool list = false;
    int sourceLangId = -1;
    int targetLangId = -1;
    // Option names and value names in the engine's text (Windows-1252).
    std::vector<std::pair<std::string, std::string>> options;
    // The input file; empty for standard input.
    std::string file;
    // --document: the document to translate and the file to write, in the
    // engine's text (Windows-1252); both empty without --document.
    std::string documentSource;
    std::string documentTarget;
};

// The Windows language identifier (primary language) of a language given as
// its two-letter code ("en", "es", "de", "fr", "it", "pt") or its English name
// ("English", "Spanish", ...), either in any case; -1 for anything else.
int LanguageIdOf(const std::string& name);

// Reads the arguments after the program's name. False, with `error` saying
// what is wrong, for an unknown or incomplete argument, an unknown language,
// an option without "=", --version or --list with other arguments, or a
// translation request without both languages. --document takes two names,
// neither empty nor beginning with "--", that Windows-1252 holds and that
// have no '\' (which the engine reads as '/'), and no FILE beside it.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& command,
                      std::string& error);

// The usage text: the forms of the command and what each argument does.
const char* UsageText();
