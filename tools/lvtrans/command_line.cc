/*
 * Turns the argument list of lvtrans into a CommandLine, or into one error text saying why it
 * can't. ParseCommandLine first looks for a request for help, then walks the arguments through an
 * ArgumentReader, which keeps the position and splits off attached values. ReadSwitch takes each
 * switch with its values from that reader and stores them, and CombinationError judges the whole
 * once all is read. The helpers return false with the error set, and the first failure ends the
 * parse. Options and document names are stored in Windows-1252, while the input file's name stays
 * as it was given.
 */
#include "tools/lvtrans/command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/language_table.h"
#include "platform/system_name.h"
#include "platform/user_language.h"

namespace {

// An argument in the engine's text; false when Windows-1252 cannot hold it.
bool EngineText(const std::string& argument, std::string& text, std::string& error) {
    if (platform::Windows1252Text(argument, text)) {
        return true;
    }
    error = "\"" + argument + "\" holds a character that Windows-1252 lacks";
    return false;
}

// On failure langId is left negative, the same mark that CombinationError reads as a language not
// given.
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
    // The first "=" divides name from value, so "A=b=c" gives the name "A" and the value "b=c". An
    // empty value, as in "A=", is accepted; an empty name is not.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        error = "--option takes \"NAME=VALUE\", not \"" + argument + "\"";
        return false;
    }
    // Options are kept in the order given, and a repeated name is added again, not merged.
    command.options.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    return true;
}

// A name of --document in the engine's text; false for one that would name
// another file there.
bool ReadDocumentName(const std::string& argument, std::string& name, std::string& error) {
    // An empty source must be refused because an empty documentSource means that no --document was
    // given. The test for "--" catches a forgotten target: in "--document a --from en" the target
    // would otherwise be "--from".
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

// The arguments one after the other, each switch with the value written
// after its "=" ("--from=en").
class ArgumentReader {
public:
    // Only a reference is kept, so the vector must outlive the reader.
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    // Moves to the next argument; false after the last. A switch of the
    // form "--name=value" is split into its name and its value.
    bool Next() {
        if (next_ == arguments_.size()) {
            return false;
        }
        name_ = arguments_[next_++];
        // A value that the previous switch did not take must not pass to this argument.
        attached_.reset();
        const std::size_t equals = name_.find('=');
        // Only names that begin with "--" are split, and only at the first "=": "--option=A=b"
        // becomes "--option" with "A=b". After the "--" that ends the switches, an argument such
        // as "--a=b" stays whole as a file name.
        if (!switchesEnded_ && name_.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached_ = name_.substr(equals + 1);
            name_.resize(equals);
        }
        return true;
    }

    // The argument, or the name of the switch.
    const std::string& Name() const { return name_; }
    // Whether the argument is a switch: it begins with "-", is not "-"
    // alone, and no "--" came before it.
    bool IsSwitch() const { return !switchesEnded_ && name_.size() > 1 && name_[0] == '-'; }
    void EndSwitches() { switchesEnded_ = true; }
    bool HasAttachedValue() const { return attached_.has_value(); }

    // The switch's value: the one after its "=", else the next argument.
    // False, with `error` set, when there is none.
    bool Value(std::string& value, std::string& error) {
        if (attached_) {
            // Taking the attached value also clears it, so a second call goes on to the next
            // argument. "--document=a b" thus gives the source "a" and the target "b".
            value = *std::exchange(attached_, std::nullopt);
            return true;
        }
        if (next_ == arguments_.size()) {
            error = name_ + " needs a value";
            return false;
        }
        // The next argument is taken whatever it looks like: in "--from --to es" the language read
        // is "--to", which ReadLanguage then refuses.
        value = arguments_[next_++];
        return true;
    }

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    std::string name_;
    std::optional<std::string> attached_;
    bool switchesEnded_ = false;
};

// The switches that take no value and the members they set.
struct Flag {
    const char* name;
    bool CommandLine::*member;
};

// A further switch without a value needs only a row here and its bool member, besides its line in
// UsageText and any rule in CombinationError.
constexpr std::array<Flag, 3> kFlags{{
    {"--list", &CommandLine::list},
    {"--version", &CommandLine::version},
    {"--options", &CommandLine::listOptions},
}};

// Reads one switch and its value into `command`.
bool ReadSwitch(ArgumentReader& reader, CommandLine& command, std::string& error) {
    const std::string name = reader.Name();
    for (const Flag& flag : kFlags) {
        if (name == flag.name) {
            if (reader.HasAttachedValue()) {
                error = name + " takes no value";
                return false;
            }
            command.*flag.member = true;
            return true;
        }
    }
    std::string value;
    if (name == "--from" || name == "--to") {
        // A repeated --from or --to replaces the earlier language.
        return reader.Value(value, error) &&
               ReadLanguage(value, name == "--from" ? command.sourceLangId : command.targetLangId,
                            error);
    }
    if (name == "--option") {
        return reader.Value(value, error) && ReadOption(value, command, error);
    }
    if (name == "--document") {
        if (!command.documentSource.empty()) {
            error = "only one --document may be given";
            return false;
        }
        std::string target;
        if (!reader.Value(value, error) || !reader.Value(target, error)) {
            // Replaces the reader's "needs a value" text, so that either missing name gives the
            // same message.
            error = "--document needs a source and a target";
            return false;
        }
        // The source is stored before the target is checked, so a refused target leaves the
        // command half filled.
        return ReadDocumentName(value, command.documentSource, error) &&
               ReadDocumentName(target, command.documentTarget, error);
    }
    error = "unknown option \"" + name + "\"";
    return false;
}

// What the combination of the arguments read lacks or has too much of;
// empty when it is a command.
std::string CombinationError(const CommandLine& command, std::size_t argumentCount,
                             bool fileGiven) {
    if (command.list || command.version) {
        // The raw count is compared, so even "--list --list" or "--list --" is refused.
        return argumentCount == 1 ? ""
                                  : std::string(command.list ? "--list" : "--version") +
                                        " takes no other arguments";
    }
    if (command.sourceLangId < 0 || command.targetLangId < 0) {
        return "both --from and --to are needed";
    }
    // fileGiven is needed beside command.file, since "-" counts as a given FILE yet leaves that
    // name empty.
    if (command.listOptions &&
        (!command.options.empty() || fileGiven || !command.documentSource.empty())) {
        return "--options takes only --from and --to";
    }
    if (!command.documentSource.empty() && fileGiven) {
        return "--document takes no input FILE";
    }
    return "";
}

} // namespace

bool CommandLine::TranslatesText() const {
    return !help && !version && !list && !listOptions && documentSource.empty();
}

// Full names from the table are tried first, compared in folded form on both sides, then language
// codes. The code lookup's 0 for no match becomes -1, because callers test for a negative id.
int LanguageIdOf(const std::string& name) {
    const std::string folded = platform::FoldedName(name);
    for (const CLanguageInfo& row : LanguageTable()) {
        if (folded == platform::FoldedName(row.name.GetStr())) {
            return row.lang_id;
        }
    }
    const std::int32_t coded = platform::LangIdOfLanguageCode(name);
    return coded != 0 ? coded : -1;
}

bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& command,
                      std::string& error) {
    command = CommandLine{};
    // The search for help stops at the first "--", so "-- --help" names a file. Before it, help
    // wins over everything else, even wrong switches or a place where a value is expected, as in
    // "--from --help".
    const auto switchesEnd = std::find(arguments.begin(), arguments.end(), "--");
    if (std::find(arguments.begin(), switchesEnd, "--help") != switchesEnd ||
        std::find(arguments.begin(), switchesEnd, "-h") != switchesEnd) {
        command.help = true;
        return true;
    }
    ArgumentReader reader(arguments);
    bool fileGiven = false;
    while (reader.Next()) {
        // "--=x" is split into the name "--" and the value "x"; the last test keeps it from ending
        // the switches, and ReadSwitch reports it as unknown. A second plain "--" is no longer a
        // switch and is taken as the file name.
        if (reader.IsSwitch() && reader.Name() == "--" && !reader.HasAttachedValue()) {
            reader.EndSwitches();
        } else if (reader.IsSwitch()) {
            if (!ReadSwitch(reader, command, error)) {
                return false;
            }
        } else if (fileGiven) {
            error = "only one input file may be given";
            return false;
        } else {
            fileGiven = true;
            // "-" is standard input, as no FILE is.
            command.file = reader.Name() == "-" ? "" : reader.Name();
        }
    }
    // With no arguments at all the loop does nothing, and the missing languages are reported here.
    // Success leaves the error empty.
    error = CombinationError(command, arguments.size(), fileGiven);
    return error.empty();
}

// The text is one string literal that lives as long as the program, so callers must not free it.
// The language codes also stand in ReadLanguage's error message; change both together.
const char* UsageText() {
    return "usage: lvtrans --from <language> --to <language> [--option \"NAME=VALUE\"]... "
           "[FILE | -]\n"
           "       lvtrans --from <language> --to <language> [--option \"NAME=VALUE\"]... "
           "--document SOURCE TARGET\n"
           "       lvtrans --options --from <language> --to <language>\n"
           "       lvtrans --list | --help | -h | --version\n"
           "Translates FILE, or standard input (\"-\" or no FILE), line by line to standard\n"
           "output (UTF-8).\n"
           "  --document    translates the document SOURCE sentence by sentence into\n"
           "                TARGET through the filter selector of the program directory,\n"
           "                the progress on standard error; TARGET is replaced only by\n"
           "                a translation written whole\n"
           "  --from, --to  en, es, de, fr, it, pt (or English, Spanish, German, French,\n"
           "                Italian, Portuguese), in any case\n"
           "  --option      sets an option of the direction, its name and value in any\n"
           "                case, for instance \"Unfound Word Marker=[]\"\n"
           "  --options     lists the options of the direction, their values and defaults\n"
           "  --list        lists the installed directions\n"
           "  --help, -h    prints this text\n"
           "  --version     prints the engine's name and version\n"
           "A switch's value may follow it after \"=\" (--from=en); \"--\" ends the switches.\n";
}
