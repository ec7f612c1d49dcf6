#include "tools/lvtrans/translation_driver.h"

#include <cstdint>
#include <string>

#include "core/ansi_string.h"
#include "core/wide_string.h"
#include "engine/interface/kept_text.h"
#include "engine/interface/line_translation.h"
#include "engine/interface/option_by_name.h"
#include "platform/system_name.h"
#include "tools/lvtrans/document_translation.h"
#include "tools/lvtrans/look_up_hold.h"
#include "tools/lvtrans/stream_failure.h"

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

// The names of the session's options, or of the values of one, in UTF-8,
// separated by ", "; the value at `marked` is followed by " (default)".
std::string OptionNames(MTApi& engine, std::int32_t session) {
    std::string names;
    const std::int32_t count = engine.OptionCount(session);
    for (std::int32_t option = 0; option < count; ++option) {
        names += (option == 0 ? "" : ", ") + Printable(engine.OptionName(session, option));
    }
    return names;
}

std::string ValueNames(MTApi& engine, std::int32_t session, std::int32_t option,
                       std::int32_t marked = -1) {
    std::string names;
    const std::int32_t count = engine.OptionValueCount(session, option);
    for (std::int32_t value = 0; value < count; ++value) {
        names += (value == 0 ? "" : ", ") +
                 Printable(engine.OptionValueName(session, option, value)) +
                 (value == marked ? " (default)" : "");
    }
    return names;
}

// Chooses the values the command line names. Names are matched in any
// case; the engine is given the value's index, so that its own spelling
// counts.
bool ApplyOptions(MTApi& engine, std::int32_t session, const CommandLine& command,
                  std::ostream& errors) {
    for (const auto& [name, value] : command.options) {
        const std::int32_t option = FindOptionByName(engine, session, CWideString(name.c_str()));
        if (option < 0) {
            errors << "lvtrans: unknown option \"" << platform::SystemText(name) << "\" ("
                   << OptionNames(engine, session) << ")\n";
            return false;
        }
        const std::int32_t index =
            FindOptionValueByName(engine, session, option, CWideString(value.c_str()));
        if (index < 0) {
            errors << "lvtrans: option \"" << Printable(engine.OptionName(session, option))
                   << "\" has no value \"" << platform::SystemText(value) << "\" ("
                   << ValueNames(engine, session, option) << ")\n";
            return false;
        }
        engine.SetOptionValue(session, option, index);
    }
    return true;
}

// Lists the session's options, one a line: the name, ": " and the values,
// the default marked. The session has just been given its direction, so
// each option's choice is its default.
void ListOptions(MTApi& engine, std::int32_t session, std::ostream& output) {
    const std::int32_t count = engine.OptionCount(session);
    for (std::int32_t option = 0; option < count; ++option) {
        output << Printable(engine.OptionName(session, option)) << ": "
               << ValueNames(engine, session, option, engine.GetOptionValue(session, option))
               << '\n';
    }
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
// they are held again once a line came. False at the end of the input,
// and when the flush failed (`outputFailed`, said on `errors`).
bool NextLine(std::istream& input, std::string& line, std::ostream& output, std::ostream& errors,
              LookUpHold& hold, bool& outputFailed) {
    if (input.rdbuf()->in_avail() <= 0) {
        hold.Release();
        if (!OutputFlushed(output, errors)) {
            outputFailed = true;
            return false;
        }
    }
    if (!std::getline(input, line)) {
        return false;
    }
    hold.Hold();
    return true;
}

// What the input is called in a message: standard input, or the file's
// name in quotes.
std::string InputName(const CommandLine& command) {
    return command.file.empty() ? "standard input" : "\"" + command.file + "\"";
}

// Translates every line of `input`, each ending as it ended there, and
// answers the exit status: kExitFailure when a line failed or the output
// could not be written (which ends the work at once), kExitUsage when the
// input could not be read to its end.
int TranslateLines(MTApi& engine, std::int32_t session, const CommandLine& command,
                   std::istream& input, std::ostream& output, std::ostream& errors,
                   CLookUpHolder* lookUps) {
    const UnfoundMarker marker = SessionUnfoundMarker(engine, session);
    LookUpHold hold(lookUps);
    bool succeeded = true;
    bool outputFailed = false;
    std::string line;
    std::string out;
    for (long number = 1; NextLine(input, line, output, errors, hold, outputFailed); ++number) {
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
        if (!OutputWritten(output, errors)) {
            return kExitFailure;
        }
    }
    if (outputFailed) {
        return kExitFailure;
    }
    const bool unreadable = input.bad();
    if (unreadable) {
        ReportUnreadableInput(InputName(command), errors);
    }
    if (!OutputFlushed(output, errors)) {
        return kExitFailure;
    }
    return unreadable ? kExitUsage : succeeded ? kExitSuccess : kExitFailure;
}

// Carries out a command given a direction, in a session of its own.
int RunInSession(MTDocApi& engine, std::int32_t direction, const CommandLine& command,
                 std::istream& input, std::ostream& output, std::ostream& errors,
                 CLookUpHolder* lookUps, const DocumentNames* opened) {
    const std::int32_t session = engine.NewSession();
    engine.SetDirection(session, direction);
    int status = kExitSuccess;
    if (command.listOptions) {
        ListOptions(engine, session, output);
        status = OutputFlushed(output, errors) ? kExitSuccess : kExitFailure;
    } else if (!ApplyOptions(engine, session, command, errors)) {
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
    } else {
        status = TranslateLines(engine, session, command, input, output, errors, lookUps);
    }
    engine.CloseSession(session);
    return status;
}

} // namespace

int RunTranslationDriver(MTDocApi& engine, const CommandLine& command, std::istream& input,
                         std::ostream& output, std::ostream& errors, CLookUpHolder* lookUps,
                         const DocumentNames* opened) {
    if (command.list || command.version) {
        if (command.list) {
            ListDirections(engine, output);
        } else {
            output << "lvtrans: " << Printable(engine.Name(kEnglishInterface)) << ' '
                   << Printable(engine.Version()) << '\n';
        }
        return OutputFlushed(output, errors) ? kExitSuccess : kExitFailure;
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
    return RunInSession(engine, direction, command, input, output, errors, lookUps, opened);
}
