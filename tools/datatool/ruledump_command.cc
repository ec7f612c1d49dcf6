/*
 * Prints compiled rule programs as text. The command takes either a file holding one bare image,
 * or a rule file, of which it lists the rulesets or, given a second argument, the program of one
 * ruleset. Both ways to a program meet in DumpImage, which loads the image, prints its header and
 * tables and then disassembles the code from offset 0. Listings go to standard output and messages
 * to standard error.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/file_open.h"
#include "core/stream.h"
#include "platform/system_name.h"
#include "rulelang/program/rule_access_path_text.h"
#include "rulelang/program/rule_program.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rules/rule_file.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

namespace {

// Builds the string from pointer and length, so a zero byte inside the text does not cut it short
// before the conversion.
std::string Shown(const CDynString& text) {
    return platform::SystemText(std::string(text.GetStr(), text.GetLength()));
}

// The whole file; false when it cannot be opened or read.
bool ReadImage(const CDynString& name, CBlockDyn& image) {
    const std::unique_ptr<CStream> file = OpenFile(AREA_AS_GIVEN, name);
    if (file == nullptr) {
        return false;
    }
    const std::int32_t length = file->GetLength();
    if (length < 0 || file->GetError() != FILE_OK) {
        return false;
    }
    // An empty file counts as read and leaves `image` untouched; whether it is a program is
    // decided by the load in DumpImage.
    return length == 0 || ReadExactly(*file, image.GetBuffer(static_cast<std::uint32_t>(length)),
                                      static_cast<std::uint32_t>(length));
}

// `text` in the given brackets ("(" and ")", or quotes).
std::string Enclosed(char open, const std::string& text, char close) {
    std::string enclosed(1, open);
    enclosed += text;
    enclosed += close;
    return enclosed;
}

// A number is followed by its name in brackets when it has one, and text stands in quotes, so the
// text "12" and the number 12 look different in the listing.
std::string ValueText(const CAttrValue& value) {
    switch (value.GetKind()) {
    case CAttrValue::kKindNumber: {
        const CDynString name = AttrValueName(value.GetNumberField());
        std::string number = Shown(value.ToText());
        if (name.GetLength() != 0) {
            number += ' ';
            number += Enclosed('(', Shown(name), ')');
        }
        return number;
    }
    case CAttrValue::kKindText:
        return Enclosed('"', Shown(value.ToText()), '"');
    default:
        return "(empty)";
    }
}

void PrintHeader(const CRuleProgram& program) {
    const CDynString kind_name = RulesetKindName(program.Kind());
    std::printf("kind %u", program.Kind());
    if (kind_name.GetLength() != 0) {
        std::printf(" %s", Enclosed('(', Shown(kind_name), ')').c_str());
    }
    std::printf("\n");
    std::printf("name \"%s\"\n", Shown(program.GetName()).c_str());
    std::printf("loop start %u\n", program.LoopStart());
    const CRuleConstTable& constants = program.Constants();
    // Both tables are listed from index 1, and the printed numbers are the table's own indexes. A
    // count of 3 therefore prints entries 1 and 2.
    for (std::uint32_t i = 1; i < constants.GetAccessPathCount(); ++i) {
        std::printf("access path %u: %s\n", i,
                    Shown(RuleAccessPathText(constants.AccessPath(i))).c_str());
    }
    for (std::uint32_t i = 1; i < constants.GetValueCount(); ++i) {
        std::printf("value %u: %s\n", i, ValueText(constants.Value(i)).c_str());
    }
    std::printf("code %u bytes\n", program.GetCodeLength());
}

// Lists the program of `image`, named `what` in messages.
int DumpImage(const char* what, const CBlockDyn& image) {
    CRuleProgram program;
    if (!program.Load(image)) {
        std::fprintf(stderr, "lvdata: %s: not a compiled rule program (load error %d)\n", what,
                     program.GetError());
        return kExitFailure;
    }
    PrintHeader(program);
    std::uint32_t pc = 0;
    while (pc < program.GetCodeLength()) {
        std::printf("%5u  %s\n", pc, Shown(program.Disassemble(pc)).c_str());
        // The call takes `pc` both as the current offset and as the place for the next one, so
        // this is what moves the loop on. The line must be printed before it, while `pc` still
        // names the instruction shown.
        if (!program.NextInstruction(pc, pc)) {
            std::fprintf(stderr, "lvdata: %s: the instruction at offset %u runs past the code\n",
                         what, pc);
            return kExitFailure;
        }
    }
    return kExitSuccess;
}

// A rule file's name ends in ".RUL", in any case.
bool IsRuleFileName(const CDynString& name) {
    return name.GetExtension().Upper() == "RUL";
}

// Lists the rulesets of a rule file with their group, kind and compiled
// code, one a line.
int ListRulesets(const char* what, CRuleBase& rules) {
    // The empty group name is used for the whole walk, and each step continues from the name
    // before it. An empty name ends the loop, which happens at once for a file without rulesets.
    for (CDynString name = rules.FirstRulesetInGroup(""); name.GetLength() != 0;
         name = rules.NextRulesetInGroup("", name)) {
        const std::int32_t kind = rules.GetRulesetKind(name);
        // The range is tested before the cast to 8 bits; otherwise 256 would be shown with the
        // name of kind 0, and -1 with that of kind 255.
        const CDynString kind_name =
            kind >= 0 && kind <= 0xFF ? RulesetKindName(static_cast<std::uint8_t>(kind)) : "";
        std::printf("%s  group \"%s\"  kind %d", Shown(name).c_str(),
                    Shown(rules.GetRulesetGroup(name)).c_str(), kind);
        if (kind_name.GetLength() != 0) {
            std::printf(" %s", Enclosed('(', Shown(kind_name), ')').c_str());
        }
        std::printf("  compiled %u\n", rules.GetCompiledCode(name));
    }
    // An empty name alone does not tell the end of the list from a failed read, so the status is
    // asked after the loop. Lines printed up to then stay printed.
    if (rules.GetError() != 0) {
        std::fprintf(stderr, "lvdata: %s: the rulesets cannot be read (status %d)\n", what,
                     rules.GetError());
        return kExitFailure;
    }
    return kExitSuccess;
}

} // namespace

int RunRuledumpCommand(int argc, const char* const* argv) {
    // argv[0] is read only when there is one; without arguments the name stays empty and the next
    // test ends in the usage error.
    const CDynString name = argc >= 1 ? EngineText(argv[0]) : CDynString();
    // A second argument names a ruleset, so it is accepted only with a rule file. A bare image
    // holds a single program and takes no further name.
    if (argc != 1 && !(argc == 2 && IsRuleFileName(name))) {
        return UsageError("ruledump");
    }
    if (!IsRuleFileName(name)) {
        CBlockDyn image;
        if (!ReadImage(name, image)) {
            std::fprintf(stderr, "lvdata: %s: cannot be read\n", argv[0]);
            return kExitFailure;
        }
        return DumpImage(argv[0], image);
    }
    // The rule file is opened where the name puts it, never created.
    CRuleFile rules(name.Mid(0, name.GetLength() - 4), 0, 0);
    // Dropping the last four characters removes ".RUL" in whatever case it was typed: "BASE.rul"
    // is passed on as "BASE".
    if (!rules.IsOpen()) {
        std::fprintf(stderr, "lvdata: %s: not an open rule file (status %d)\n", argv[0],
                     rules.GetError());
        return kExitFailure;
    }
    if (argc == 1) {
        return ListRulesets(argv[0], rules);
    }
    // An empty image is the sign of failure here, for an unknown ruleset as for one that was never
    // compiled; the status goes into the message.
    const CBlockDyn image = rules.GetCompiledImage(EngineText(argv[1]));
    if (image.GetLength() == 0) {
        std::fprintf(stderr, "lvdata: %s: no compiled image of %s (status %d)\n", argv[0], argv[1],
                     rules.GetError());
        return kExitFailure;
    }
    return DumpImage(argv[1], image);
}
