#include "tools/lvtrans/translation_driver.h"

#include <cstdint>
#include <string>

#include "core/ansi_string.h"
#include "core/wide_string.h"
#include "engine/interface/kept_text.h"
#include "engine/interface/line_translation.h"
#include "platform/system_name.h"
#include "tools/lvtrans/document_translation.h"
#include "tools/lvtrans/look_up_hold.h"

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

// One line through the engine, sentence by sentence, into `out`. False
// when a sentence failed; the problems go to `errors` with the line's
// number.
bool TranslateLine(MTApi& engine, std::int32_t session, const UnfoundMarker& marker,
                   const std::string& line, long number, std::string& out, std::ostream& errors) {
    EngineLine engineLine;
    if (!ToEngineLine(line, engineLine)) {
        errors << "lvtrans: line " << number << ": not UTF-8, read as Windows-1252\n";
    }
    out += TranslateEngineLine(engine, session, engineLine, marker);
    const std::int32_t error = engine.Error(session);
    if (error != 0) {
        errors << "lvtrans: line " << number << ": error " << error << '\n';
        return false;
    }
    return true;
}

// The next line of `input`. When nothing is waiting there, so that the
// read may wait, the look-ups are released and `output` is flushed first;
// they are held again once a line came.
bool NextLine(std::istream& input, std::string& line, std::ostream& output, LookUpHold& hold) {
    if (input.rdbuf()->in_avail() <= 0) {
        hold.Release();
        output.flush();
    }
    if (!std::getline(input, line)) {
        return false;
    }
    hold.Hold();
    return true;
}

// Translates every line of `input`, each ending as it ended there; false
// when any line failed.
bool TranslateLines(MTApi& engine, std::int32_t session, std::istream& input, std::ostream& output,
                    std::ostream& errors, CLookUpHolder* lookUps) {
    const UnfoundMarker marker = SessionUnfoundMarker(engine, session);
    LookUpHold hold(lookUps);
    bool succeeded = true;
    std::string line;
    std::string out;
    for (long number = 1; NextLine(input, line, output, hold); ++number) {
        const bool carriageReturn = !line.empty() && line.back() == '\r';
        if (carriageReturn) {
            line.pop_back();
        }
        const bool lineFeed = !input.eof();
        const char* lineEnd = carriageReturn ? (lineFeed ? "\r\n" : "\r") : (lineFeed ? "\n" : "");
        out.clear();
        if (!TranslateLine(engine, session, marker, line, number, out, errors)) {
            succeeded = false;
        }
        output << out << lineEnd;
    }
    return succeeded;
}

} // namespace

int RunTranslationDriver(MTDocApi& engine, const CommandLine& command, std::istream& input,
                         std::ostream& output, std::ostream& errors, CLookUpHolder* lookUps,
                         const DocumentNames* opened) {
    if (command.list) {
        ListDirections(engine, output);
        return kExitSuccess;
    }
    if (command.version) {
        output << "lvtrans: " << Printable(engine.Name(kEnglishInterface)) << ' '
               << Printable(engine.Version()) << '\n';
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
    } else if (!command.documentSource.empty()) {
        LookUpHold hold(lookUps);
        hold.Hold();
        const DocumentNames names =
            opened != nullptr ? *opened
                              : DocumentNames{command.documentSource, command.documentTarget};
        if (!TranslateDocument(engine, session, command, names, errors)) {
            status = kExitFailure;
        }
    } else if (!TranslateLines(engine, session, input, output, errors, lookUps)) {
        status = kExitFailure;
    }
    engine.CloseSession(session);
    return status;
}
