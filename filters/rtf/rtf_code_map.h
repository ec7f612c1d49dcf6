#pragma once

#include <cstdint>
#include <span>

#include "core/dyn_string.h"

// How RTF control words and the values of MDF codes correspond, the same
// way for the reader (word to value) and the writer (value to word).

struct RtfWordValue {
    const char* word;
    std::int32_t value;
};

// The value of `word` in `table`, or `missing` when it is not there.
std::int32_t RtfValueOfWord(std::span<const RtfWordValue> table, const CDynString& word,
                            std::int32_t missing);
// The first word of `value` in `table`, or null.
const char* RtfWordOfValue(std::span<const RtfWordValue> table, std::int32_t value);

// The character switches and the letter of their flag code of class 'c':
// "b" 'a', "i" 'b', "strike" 'c', "scaps" 'e', "caps" 'f'.
std::span<const RtfWordValue> RtfCharacterSwitches();
// The vertical positions of 'c' 'i': "nosupersub" 0, "super" and "up" 1,
// "sub" and "dn" 2.
std::span<const RtfWordValue> RtfScriptPositions();
// The paragraph alignments of 'p' 'b': "ql" 0, "qj" 1, "qc" 2, "qr" 3.
std::span<const RtfWordValue> RtfAlignments();
// The alignment bits (0 to 2) of a tab stop's type: "tqc" 1, "tqr" 2,
// "tqdec" 3, "tb" 4.
std::span<const RtfWordValue> RtfTabAlignments();
// The leader of a tab stop, its type's bits 3 to 7: "tldot" 1, "tlhyph" 2,
// "tlul" 3, "tlth" 4, "tleq" 5.
std::span<const RtfWordValue> RtfTabLeaders();
// The part of the structure break 's' 'v' that a header or footer opens:
// "header" 2, "headerl" 3, "headerr" 4, "footer" 5, "footerl" 6,
// "footerr" 7, "headerf" 12, "footerf" 15.
std::span<const RtfWordValue> RtfStructureParts();

// The underline code 'c' 'k': a kind (0 none, 1 continuous, 2 words only)
// and a line style (0 single, 1 double, 2 dotted).
struct RtfUnderline {
    std::int32_t kind = 0;
    std::int32_t style = 0;
};
// The underline that `word` switches on: "ul" (1, 0), "uld" (1, 2), "uldb"
// (1, 1), "ulw" (2, 0); "ulnone" and any other word (0, 0).
RtfUnderline RtfUnderlineOfWord(const CDynString& word);
// The word that switches `underline` on: "ulnone" for kind 0; else "uldb"
// for style 1, "uld" for style 2, "ulw" for kind 2 and "ul" otherwise.
const char* RtfWordOfUnderline(RtfUnderline underline);

// The other parts and the events of the structure break 's' 'v' (part,
// event, four zeros).
constexpr std::int32_t kRtfBodyPart = 1;
constexpr std::int32_t kRtfFootnotePart = 8;
constexpr std::int32_t kRtfSectionBreakEvent = 27;
constexpr std::int32_t kRtfCellStartEvent = 32;
constexpr std::int32_t kRtfCellEndEvent = 33;
constexpr std::int32_t kRtfRowStartEvent = 55;

// The flag of the table code 's' 'r': a row begins or a cell ends (1), or
// a paragraph stands in a table ("\intbl", 2).
constexpr std::int32_t kRtfRowOrCellFlag = 1;
constexpr std::int32_t kRtfInTableFlag = 2;
