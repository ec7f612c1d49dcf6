#include "tools/lvtrans/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/language_table.h"
#include "platform/system_name.h"

namespace {

// The two-letter codes the command line takes beside the English names of
// the language table.
struct LanguageCode {
    const char* code;
    std::int32_t language;
};

constexpr std::array<LanguageCode, 6> kLanguageCodes{{
    {"en", kLangEnglish},
    {"es", kLangSpanish},
    {"de", kLangGerman},
    {"fr", kLangFrench},
    {"it", kLangItalian},
    {"pt", kLangPortuguese},
}};

// An argument in the engine's text; false when Windows-1252 cannot hold it.
bool EngineText(const std::string& argument, std::string& text, std::string& error) {
    if (platform::Windows1252Text(argument, text)) {
        return true;
    }
    error = "\"" + argument + "\" holds a character that Windows-1252 lacks";
    return false;
}

bool ReadLanguage(const std::string& argument, int& langId, std::string& error) {
    langId = LanguageIdOf(argument);
    if (langId >= 0) {
        return true;
    }
    error = "unknown language \"" + argument + "\" (en, es, de, fr, it, pt or their English names)";
    return false;
}

bool ReadOption(const std::string& argument, CommandLine& command, std::string& error) {
    std::string text;
    if (!EngineText(argument, text, error)) {
        return false;
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        error = "--option takes \"NAME=VALUE\", not \"" + argument + "\"";
        return false;
    }
    command.options.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    return true;
}

// A name of --document in the engine's text; false for one that would name
// another file there.
bool ReadDocumentName(const std::string& argument, std::string& name, std::string& error) {
    if (argument.empty() || argument.rfind("--", 0) == 0) {
        error = "--document needs a source and a target";
        return false;
    }
    if (argument.find('\\') != std::string::npos) {
        error = "\"" + argument + "\" holds a '\\', which the engine reads as '/'";
        return false;
    }
    return EngineText(argument, name, error);
}

} // namespace

int LanguageIdOf(const std::string& name) {
    const std::string folded = platform::FoldedName(name);
    for (const CLanguageInfo& row : LanguageTable()) {
        if (folded == platform::FoldedName(row.name.GetStr())) {
            return row.lang_id;
        }
    }
    for (const LanguageCode& code : kLanguageCodes) {
        if (folded == platform::FoldedName(code.code)) {
            return LangIdOfLanguage(code.language);
        }
    }
    return -1;
}

bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& command,
                      std::string& error) {
    command = CommandLine{};
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        command.help = true;
        return true;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool takesValue =
            argument == "--from" || argument == "--to" || argument == "--option";
        if (takesValue && i + 1 == arguments.size()) {
            error = argument + " needs a value";
            return false;
        }
        if (argument == "--document" && i + 2 >= arguments.size()) {
            error = "--document needs a source and a target";
            return false;
        }
        if (argument == "--list") {
            command.list = true;
        } else if (argument == "--version") {
            command.version = true;
        } else if (argument == "--from") {
            if (!ReadLanguage(arguments[++i], command.sourceLangId, error)) {
                return false;
            }
        } else if (argument == "--to") {
            if (!ReadLanguage(arguments[++i], command.targetLangId, error)) {
                return false;
            }
        } else if (argument == "--option") {
            if (!ReadOption(arguments[++i], command, error)) {
                return false;
            }
        } else if (argument == "--document") {
            if (!command.documentSource.empty()) {
                error = "only one --document may be given";
                return false;
            }
            if (!ReadDocumentName(arguments[i + 1], command.documentSource, error) ||
                !ReadDocumentName(arguments[i + 2], command.documentTarget, error)) {
                return false;
            }
            i += 2;
        } else if (argument.size() > 1 && argument[0] == '-') {
            error = "unknown argument \"" + argument + "\"";
            return false;
        } else if (!command.file.empty()) {
            error = "only one input file may be given";
            return false;
        } else {
            command.file = argument;
        }
    }
    if (command.list || command.version) {
        if (arguments.size() != 1) {
            error =
                std::string(command.list ? "--list" : "--version") + " takes no other arguments";
            return false;
        }
        return true;
    }
    if (command.sourceLangId < 0 || command.targetLangId < 0) {
        error = "both --from and --to are needed";
        return false;
    }
    if (!command.documentSource.empty() && !command.file.empty()) {
        error = "--document takes no input FILE";
        return false;
    }
    return true;
}

const char* UsageText() {
    return "usage: lvtrans --from <language> --to <language> [--option \"NAME=VALUE\"]... "
           "[FILE]\n"
           "       lvtrans --from <language> --to <language> [--option \"NAME=VALUE\"]... "
           "--document SOURCE TARGET\n"
           "       lvtrans --list | --help | --version\n"
           "Translates FILE, or standard input, line by line to standard output (UTF-8).\n"
           "  --document    translates the document SOURCE sentence by sentence into\n"
           "                TARGET through the filter selector of the program directory,\n"
           "                the progress on standard error; TARGET is replaced only by\n"
           "                a translation written whole\n"
           "  --from, --to  en, es, de, fr, it, pt (or English, Spanish, German, French,\n"
           "                Italian, Portuguese)\n"
           "  --option      sets an option of the direction, for instance\n"
           "                \"Unfound Word Marker=[]\"\n"
           "  --list        lists the installed directions\n"
           "  --help        prints this text\n"
           "  --version     prints the engine's name and version\n";
}
