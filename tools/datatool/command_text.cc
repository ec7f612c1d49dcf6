/*
 * Turns command-line words and source files into the engine's text, and engine text back into the
 * system's for printing. Arguments go through EngineText before they serve as file names. What is
 * refused shows in the return value, zero, false or -1, so that a sub-command can stop with its
 * own exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/source_line_reader.h"
#include "morphology/inflection/table_dumper.h"
#include "platform/system_name.h"
#include "rulelang/program/rule_program.h"
#include "tools/datatool/commands.h"

CDynString EngineText(const char* argument) {
    return CDynString(platform::EngineName(argument).c_str());
}

std::int32_t TableFileLanguage(const char* argument) {
    const std::int32_t language = LanguageOfTableFile(EngineText(argument));
    if (language == 0) {
        std::fprintf(stderr,
                     "lvdata: %s: the file name names no language (English, Spanish, French, "
                     "German, Italian, Portug)\n",
                     argument);
    }
    return language;
}

void PrintReport(const char* text) {
    std::fprintf(stderr, "lvdata: %s\n", platform::SystemText(text).c_str());
}

std::string ShownText(const CDynString& text) {
    return platform::SystemText(std::string(text.GetStr(), text.GetLength()));
}

bool ReadSourceText(const SourceArgument& source, std::string& text, const char* unreadable) {
    if (!source.IsReady()) {
        return false;
    }
    CSourceLineReader reader;
    // A source that cannot be opened counts as a read error, so it gets the same `unreadable`
    // message below.
    const CSourceLineReader::Result result =
        reader.Open(AREA_AS_GIVEN, EngineText(source.File().c_str()))
            ? reader.ReadAll(text)
            : CSourceLineReader::kReadError;
    const std::string& name = source.Name();
    // Tested before the general failure, which would also catch it but print no line number.
    if (result == CSourceLineReader::kBadText) {
        std::fprintf(stderr,
                     "lvdata: %s:%d: the line is not UTF-8 of characters that Windows-1252 "
                     "holds\n",
                     name.c_str(), reader.GetLineNumber());
        return false;
    }
    if (result != CSourceLineReader::kEnd) {
        std::fprintf(stderr, "lvdata: %s: %s\n", name.c_str(), unreadable);
        return false;
    }
    return true;
}

CDynString EngineBytes(const std::string& text) {
    CDynString bytes;
    if (!text.empty()) {
        std::memcpy(bytes.GetBuffer(static_cast<std::uint32_t>(text.size())), text.data(),
                    text.size());
        bytes.SetLength(static_cast<std::uint32_t>(text.size()));
    }
    return bytes;
}

std::int32_t RulesetKindArgument(const char* argument) {
    char* end = nullptr;
    const long number = std::strtol(argument, &end, 10);
    // Only an argument that strtol uses up whole is a number: "12" gives 12, "300" gives -1 at
    // once, and "12x" goes on to the names.
    if (end != argument && *end == '\0') {
        return number >= 0 && number <= 0xFF ? static_cast<std::int32_t>(number) : -1;
    }
    // A counter of eight bits would wrap at 255 and never end the loop.
    for (std::int32_t kind = 0; kind <= 0xFF; ++kind) {
        const CDynString name = RulesetKindName(static_cast<std::uint8_t>(kind));
        // Kinds without a name are passed over, so an empty argument cannot match one.
        if (name.GetLength() != 0 && platform::SameNameIgnoringCase(name.GetStr(), argument)) {
            return kind;
        }
    }
    return -1;
}
