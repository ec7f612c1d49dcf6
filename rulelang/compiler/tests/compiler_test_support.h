#pragma once

// What the compiler's tests share: a fixture message catalogue opened before
// the first compilation, compiling a source, and the compiled program as a
// listing of its instructions.
//
// The fixture catalogue names the parts of speech 1 "Noun", 3 "Verb" and
// 4 "Adjective" (with the short forms "N", "V" and "Adj") and gives each
// diagnostic message 390 to 470 the text "[<number>]", so that a message
// reads "syntax error: [393]".

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_catalog.h"
#include "core/message_catalog_writer.h"
#include "platform/tests/temp_directory.h"
#include "rulelang/compiler/compile_ruleset.h"
#include "rulelang/program/rule_program.h"
#include "rulelang/vocabulary/part_of_speech.h"

inline std::string Str(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// Opens the fixture catalogue as the engine's, once per process. Call it
// before anything registers the rule vocabulary.
inline void OpenFixtureCatalogue() {
    static const bool opened = [] {
        static TempDirectory directory;
        CMessageCatalogWriter writer;
        const std::string lines[] = {"count 480",     "group 9",       "169 Noun", "170 Noun",
                                     "171 N",         "175 Verb",      "176 Verb", "177 V",
                                     "178 Adjective", "179 Adjective", "180 Adj"};
        for (const std::string& line : lines) {
            EXPECT_EQ(writer.AddSourceLine(line.c_str()), CATALOG_WRITE_OK) << line;
        }
        for (int message = 390; message <= 470; ++message) {
            const std::string line = std::to_string(message) + " [" + std::to_string(message) + "]";
            EXPECT_EQ(writer.AddSourceLine(line.c_str()), CATALOG_WRITE_OK) << line;
        }
        const CDynString file = (directory.Path() + "/LVWIN.MNU").c_str();
        EXPECT_EQ(writer.Write(AREA_AS_GIVEN, file), CATALOG_WRITE_OK);
        const bool open = GlobalMessageCatalog().Open(file);
        // As the engine does, for the listings' names of parts of speech.
        LocalizePartOfSpeechNames(9);
        return open;
    }();
    ASSERT_TRUE(opened);
}

// A rule of `count` pattern nodes, each "IsAttr Noun || IsAttr Verb", the
// first `optional` of them written as optional, ending with a line feed:
// every node doubles the alternatives of its condition, and so its code.
inline std::string TwoWayRule(int count, int optional = 0) {
    std::string pattern;
    std::string production;
    for (int i = 1; i <= count; ++i) {
        const bool isOptional = i <= optional;
        const std::string open = isOptional ? "[" : "<";
        const std::string close = isOptional ? "]" : ">";
        pattern += open + "IsAttr Noun || IsAttr Verb" + close + " ";
        production += " " + open + std::to_string(i) + close;
    }
    return pattern + "==>" + production + ";\n";
}

// The outcome of one compilation.
struct Compiled {
    CBlockDyn image;
    std::string message;
    std::int32_t line = -1;

    bool Succeeded() const { return image.GetLength() != 0; }
    std::string Bytes() const {
        return std::string(reinterpret_cast<const char*>(image.GetData()), image.GetLength());
    }
};

inline Compiled Compile(const std::string& source, std::uint16_t kind = kRulesetDepthTraverse) {
    Compiled compiled;
    CDynString message;
    CompileRuleset(compiled.image, source.c_str(), kind, 0, message, compiled.line);
    compiled.message = Str(message);
    return compiled;
}

// The instructions of the program of `image`, one a line; "(no program)"
// when the image does not load.
inline std::string Listing(const CBlockDyn& image) {
    CRuleProgram program;
    if (!program.Load(image)) {
        return "(no program)";
    }
    std::string listing;
    for (std::uint32_t pc = 0; pc < program.GetCodeLength();) {
        listing += std::to_string(pc) + " " + Str(program.Disassemble(pc)) + "\n";
        if (!program.NextInstruction(pc, pc)) {
            return listing + "(broken)";
        }
    }
    return listing;
}

// The bytes of a text in hexadecimal, as "0C 58".
inline std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char byte : bytes) {
        if (!hex.empty()) {
            hex += ' ';
        }
        hex += digits[static_cast<unsigned char>(byte) >> 4];
        hex += digits[static_cast<unsigned char>(byte) & 15];
    }
    return hex;
}
