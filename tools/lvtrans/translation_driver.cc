#include "tools/lvtrans/translation_driver.h"

#include <cstdint>
#include <string>

#include "core/ansi_string.h"
#include "core/wide_string.h"
#include "platform/system_name.h"

namespace {

constexpr std::int32_t kEnglishInterface = 9;

// An interface text (each character one Windows-1252 byte) in UTF-8.
std::string Printable(const CWideString& text) {
    return platform::SystemText(CAnsiString(text).GetData());
}

std::string DirectionText(MTApi& engine, std::int32_t direction) {
    return Printable(engine.LangName(engine.SourceLang(direction), kEnglishInterface)) + " -> " +
           Printable(engine.LangName(engine.TargetLang(direction), kEnglishInterface));
}

void ListDirections(MTApi& engine, std::ostream& out) {
    const std::int32_t count = engine.DirectionCount();
    for (std::int32_t direction = 0; direction < count; ++direction) {
        out << direction << ' ' << DirectionText(engine, direction) << '\n';
    }
}

// The index of the option named `name` in the session, or -1.
std::int32_t FindOption(MTApi& engine, std::int32_t session, const std::string& name) {
    const CWideString wanted(name.c_str());
    const std::int32_t count = engine.OptionCount(session);
    for (std::int32_t option = 0; option < count; ++option) {
        if (engine.OptionName(session, option) == wanted) {
            return option;
        }
    }
    return -1;
}

bool HasValueName(MTApi& engine, std::int32_t session, std::int32_t option,
                  const std::string& value) {
    const CWideString wanted(value.c_str());
    const std::int32_t count = engine.OptionValueCount(session, option);
    for (std::int32_t index = 0; index < count; ++index) {
        if (engine.OptionValueName(session, option, index) == wanted) {
            return true;
        }
    }
    return false;
}

bool ApplyOptions(MTApi& engine, std::int32_t session, const CommandLine& command,
                  std::ostream& errors) {
    for (const auto& [name, value] : command.options) {
        const std::int32_t option = FindOption(engine, session, name);
        if (option < 0) {
            errors << "lvtrans: unknown option \"" << platform::SystemText(name) << "\"\n";
            return false;
        }
        if (!HasValueName(engine, session, option, value)) {
            errors << "lvtrans: option \"" << platform::SystemText(name) << "\" has no value \""
                   << platform::SystemText(value) << "\"\n";
            return false;
        }
        engine.SetOptionValueName(session, option, CWideString(value.c_str()));
    }
    return true;
}

// Translates every line of `input`; false when any line failed.
bool TranslateLines(MTApi& engine, std::int32_t session, std::istream& input, std::ostream& output,
                    std::ostream& errors) {
    bool succeeded = true;
    std::string line;
    for (long number = 1; std::getline(input, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::string text;
        if (!platform::Windows1252Text(line, text)) {
            errors << "lvtrans: line " << number
                   << ": a character that Windows-1252 lacks, or text that is not UTF-8\n";
            output << '\n';
            succeeded = false;
            continue;
        }
        if (text.empty()) {
            output << '\n';
            continue;
        }
        const CWideString translation = engine.Translate(session, CWideString(text.c_str()));
        output << Printable(translation) << '\n';
        if (const std::int32_t error = engine.Error(session); error != 0) {
            errors << "lvtrans: line " << number << ": error " << error << '\n';
            succeeded = false;
        }
    }
    return succeeded;
}

} // namespace

int RunTranslationDriver(MTApi& engine, const CommandLine& command, std::istream& input,
                         std::ostream& output, std::ostream& errors) {
    if (command.list) {
        ListDirections(engine, output);
        return kExitSuccess;
    }
    const std::int32_t direction = engine.Direction(command.sourceLangId, command.targetLangId);
    if (direction < 0) {
        errors << "lvtrans: the direction "
               << Printable(engine.LangName(command.sourceLangId, kEnglishInterface)) << " -> "
               << Printable(engine.LangName(command.targetLangId, kEnglishInterface))
               << " is not installed; installed directions:\n";
        ListDirections(engine, errors);
        return kExitFailure;
    }
    const std::int32_t session = engine.NewSession();
    engine.SetDirection(session, direction);
    int status = kExitSuccess;
    if (!ApplyOptions(engine, session, command, errors)) {
        status = kExitFailure;
    } else if (!TranslateLines(engine, session, input, output, errors)) {
        status = kExitFailure;
    }
    engine.CloseSession(session);
    return status;
}
