/*
 * Translates between RTF control words and MDF code values with small constant tables, searched
 * from the front. One table serves both directions, so its order matters: when words share a
 * value, the earlier one is the word given back. Underlines have their own table and functions
 * because a word stands for two numbers there. The spans handed out refer to static arrays and
 * stay valid while the program runs.
 */
#include "filters/rtf/rtf_code_map.h"

#include <cstring>

namespace {

constexpr RtfWordValue kCharacterSwitches[] = {
    {"b", 'a'}, {"i", 'b'}, {"strike", 'c'}, {"scaps", 'e'}, {"caps", 'f'},
};
// "super" must stay before "up" and "sub" before "dn": RtfWordOfValue(table, 1) stops at "super",
// and 2 at "sub".
constexpr RtfWordValue kScriptPositions[] = {
    {"nosupersub", 0}, {"super", 1}, {"up", 1}, {"sub", 2}, {"dn", 2},
};
constexpr RtfWordValue kAlignments[] = {{"ql", 0}, {"qj", 1}, {"qc", 2}, {"qr", 3}};
constexpr RtfWordValue kTabAlignments[] = {{"tqc", 1}, {"tqr", 2}, {"tqdec", 3}, {"tb", 4}};
constexpr RtfWordValue kTabLeaders[] = {
    {"tldot", 1}, {"tlhyph", 2}, {"tlul", 3}, {"tlth", 4}, {"tleq", 5},
};
constexpr RtfWordValue kStructureParts[] = {
    {"header", 2},  {"headerl", 3}, {"headerr", 4},  {"footer", 5},
    {"footerl", 6}, {"footerr", 7}, {"headerf", 12}, {"footerf", 15},
};

struct UnderlineWord {
    const char* word;
    RtfUnderline underline;
};
// The pairs are kind, then style. "ulnone" needs no entry, since its (0, 0) is also what an
// unlisted word gives.
constexpr UnderlineWord kUnderlines[] = {
    {"ul", {1, 0}}, {"uld", {1, 2}}, {"uldb", {1, 1}}, {"ulw", {2, 0}}};

} // namespace

// Compares whole words with case respected. Pick a `missing` that the table does not hold: with 0,
// an unknown alignment word could not be told from "ql".
std::int32_t RtfValueOfWord(std::span<const RtfWordValue> table, const CDynString& word,
                            std::int32_t missing) {
    for (const RtfWordValue& entry : table) {
        if (std::strcmp(entry.word, word.GetStr()) == 0) {
            return entry.value;
        }
    }
    return missing;
}

// The pointer refers to the table's own text and is not to be freed. Test it for null before
// making a string of it.
const char* RtfWordOfValue(std::span<const RtfWordValue> table, std::int32_t value) {
    for (const RtfWordValue& entry : table) {
        if (entry.value == value) {
            return entry.word;
        }
    }
    return nullptr;
}

std::span<const RtfWordValue> RtfCharacterSwitches() {
    return kCharacterSwitches;
}

std::span<const RtfWordValue> RtfScriptPositions() {
    return kScriptPositions;
}

std::span<const RtfWordValue> RtfAlignments() {
    return kAlignments;
}

std::span<const RtfWordValue> RtfTabAlignments() {
    return kTabAlignments;
}

std::span<const RtfWordValue> RtfTabLeaders() {
    return kTabLeaders;
}

std::span<const RtfWordValue> RtfStructureParts() {
    return kStructureParts;
}

RtfUnderline RtfUnderlineOfWord(const CDynString& word) {
    for (const auto& entry : kUnderlines) {
        if (std::strcmp(entry.word, word.GetStr()) == 0) {
            return entry.underline;
        }
    }
    return RtfUnderline();
}

const char* RtfWordOfUnderline(RtfUnderline underline) {
    // Kind 0 is settled before the style is looked at, so (0, 2) gives "ulnone" and not "uld".
    if (underline.kind == 0) {
        return "ulnone";
    }
    for (const UnderlineWord& entry : kUnderlines) {
        // Style 0 must not match in the table: (2, 0) would stop at "ul", the first entry with
        // style 0, and never reach "ulw" below. A listed style wins over the kind, so (2, 1) gives
        // "uldb".
        if (entry.underline.style == underline.style && underline.style != 0) {
            return entry.word;
        }
    }
    return underline.kind == 2 ? "ulw" : "ul";
}
