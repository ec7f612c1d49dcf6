// The table compiler's sources: the input is the source text, compiled
// twice (the same source must give the same bytes); tables that compile are
// written as their language's files and put to work.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/language_table.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/inflection_probe.h"
#include "morphology/inflection/table_compiler.h"

namespace {

std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back() += c;
        }
    }
    return lines;
}

// The language that the source's first statement names; English when none
// does.
std::int32_t SourceLanguage(const std::vector<std::string>& lines) {
    for (const std::uint8_t selector : {0, 1, 2, 3, 4, 5}) {
        const std::int32_t language = LanguageOf(selector);
        const std::string statement =
            std::string("language ") + GetLanguageFileStem(language).GetStr();
        if (lines.front().find(statement) != std::string::npos) {
            return language;
        }
    }
    return kLangEnglish;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = Lines(data, size);
    CTableCompiler compiler;
    compiler.SetCheckFixedClasses(false);
    if (!compiler.CompileLines(lines)) {
        if (compiler.GetDiagnostics().empty()) {
            __builtin_trap();
        }
        return 0;
    }
    CTableCompiler again;
    again.SetCheckFixedClasses(false);
    if (!again.CompileLines(lines) ||
        again.GetInflectionTables() != compiler.GetInflectionTables() ||
        again.GetCodedStrings() != compiler.GetCodedStrings()) {
        __builtin_trap();
    }
    const std::int32_t language = SourceLanguage(lines);
    const std::string stem = GetLanguageFileStem(language).GetStr();
    const std::string& tables = compiler.GetInflectionTables();
    const std::string& strings = compiler.GetCodedStrings();
    WriteInputFile(reinterpret_cast<const std::uint8_t*>(tables.data()), tables.size(),
                   stem + ".VER");
    WriteInputFile(reinterpret_cast<const std::uint8_t*>(strings.data()), strings.size(),
                   stem + ".MOD");
    ProbeInflector(language);
    return 0;
}
