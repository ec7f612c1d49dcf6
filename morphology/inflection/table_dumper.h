#pragma once

#include <cstdint>
#include <string>

#include "core/dyn_string.h"

// The language whose tables the file `name` holds, told by its file name
// without the extension: a language's file stem ("Spanish.VER" is Spanish),
// compared without regard to case; 0 when it names none.
std::int32_t LanguageOfTableFile(const CDynString& name);

// Writes the readable source (format in morphology/inflection/
// table_compiler.h) of compiled tables, read through the engine's own
// readers (CTableFile, CInflector, CCodedStringTable), so that a damaged file
// is refused as the engine refuses it. For tables that the compiler wrote,
// compiling the source gives the same bytes again. Paradigms are named
// "p<number>"; a class's model word is the one that the generators require
// of it (FixedClassesOf), else the first word of its first coded-string
// record, else "-". Every class with groups gets its attribute record as an
// "attrs" line, so that nothing is computed again from the model word.
class CTableDumper {
public:
    // Reads the inflection tables `ver` and the coded string table `mod`
    // (names used as given) of `language` and writes their source, UTF-8.
    // False, with GetError telling why, when a file cannot be read or holds
    // what the source format cannot express; the readers' own messages go
    // to the message hook.
    bool Dump(const CDynString& ver, const CDynString& mod, std::int32_t language);

    const std::string& GetSource() const { return source_; }
    const std::string& GetError() const { return error_; }
    // True when the last failure concerns the coded string table, false
    // when it concerns the inflection tables.
    bool IsCodedStringProblem() const { return coded_string_problem_; }

private:
    std::string source_;
    std::string error_;
    bool coded_string_problem_ = false;
};
