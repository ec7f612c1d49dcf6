/*
 * Works on sentence texts made of characters and inline codes: it peels codes and blanks off both
 * ends of a text, and sorts the codes it finds into character codes and the rest. Both jobs take
 * everything from a '<' to a '>' as one code; the trimming looks no further into it, while the
 * sorting parses each piece and judges the result. No state is kept between calls.
 */
#include "documents/sentence_content.h"

#include "documents/mdf_code.h"
#include "documents/mdf_text.h"
#include "documents/mdf_value.h"

namespace {

// The first argument of a colour code that gives colours of its own.
constexpr std::int32_t kOwnColours = 99;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The position of the first `c` at or after `from`; the length when none.
std::uint32_t FindFrom(const CDynString& text, char c, std::uint32_t from) {
    const std::uint32_t length = text.GetLength();
    while (from < length && text.CharAt(from) != c) {
        ++from;
    }
    return from;
}

} // namespace

void TrimToContent(const CDynString& text, std::uint32_t& start, std::uint32_t& end) {
    const std::uint32_t length = text.GetLength();
    while (start < length) {
        const char c = text.CharAt(start);
        if (IsBlank(c)) {
            ++start;
        } else if (const std::uint32_t close = FindFrom(text, '>', start);
                   c == '<' && close < length) {
            start = close + 1;
        } else {
            break;
        }
    }
    // The end is clamped before the loop because the loop reads the character at end - 1.
    end = end < length ? end : length;
    while (end > 0) {
        const char c = text.CharAt(end - 1);
        if (IsBlank(c)) {
            --end;
            continue;
        }
        if (c != '>') {
            break;
        }
        std::uint32_t open = end - 1;
        while (open > 0 && text.CharAt(open) != '<') {
            --open;
        }
        // The search also stops at offset 0, which may hold another character: in "a>" no '<'
        // opens the '>', so it counts as content.
        if (text.CharAt(open) != '<') {
            break;
        }
        end = open;
    }
    // In a text of codes only, the two scans pass each other: "<ca1l1>" gives start 7 and end 0.
    if (end < start) {
        start = 0;
        end = 0;
    }
}

void SplitContent(CDynString& text, CDynString& lead, CDynString& trail, CodesOnlyText codesOnly) {
    const std::uint32_t length = text.GetLength();
    std::uint32_t start = 0;
    std::uint32_t end = length;
    TrimToContent(text, start, end);
    if (start == end && codesOnly == CodesOnlyText::kLead) {
        lead = text;
        trail = CDynString();
        text = CDynString();
        return;
    }
    // A text of codes only under kTrail also comes here, with both offsets 0, so all of it lands
    // in `trail`. `text` is replaced last because the slices before it still read from it.
    lead = MdfSlice(text, 0, start);
    trail = MdfSlice(text, end, length - end);
    text = MdfSlice(text, start, end - start);
}

bool IsCharacterCodeOff(const CMdfCode& code) {
    if (code.GetClass() != 'c') {
        return false;
    }
    const CMdfValue first = code.GetArg(0);
    switch (code.GetCodeLetter()) {
    case 'i':
    case 'k':
    case 'H':
        // An empty argument is told apart from a written 0; only the written one means off.
        return first.GetKind() != kMdfValueEmpty && first.GetNumber() == 0;
    case 'j':
        return first.GetNumber() != kOwnColours;
    case 'L':
        return code.GetArg(1).GetKind() != kMdfValueEmpty && code.GetArg(1).GetNumber() == 0;
    default:
        // The flag kind is required as well as the 0, so a plain number 0 in one of the remaining
        // codes does not count as off.
        return first.GetKind() == kMdfValueFlag && first.GetNumber() == 0;
    }
}

void SplitCharacterCodes(const CDynString& text, CMdfCodeList& character, CDynString& other) {
    SplitCharacterCodes(text, CharacterCodes::kAny, character, other);
}

void SplitCharacterCodes(const CDynString& text, CharacterCodes which, CMdfCodeList& character,
                         CDynString& other) {
    const std::uint32_t length = text.GetLength();
    for (std::uint32_t open = FindFrom(text, '<', 0); open < length;) {
        const std::uint32_t close = FindFrom(text, '>', open);
        // A '<' without a '>' takes the rest of the text as its piece and ends the loop. In
        // "x<ca1l1>y<b" the pieces are 1 to 7 and 9 to 10.
        const std::uint32_t next = close < length ? close + 1 : length;
        const CDynString piece = MdfSlice(text, open, next - open);
        CMdfCode code;
        if (code.Parse(piece) && code.GetStatus() == 0 && code.GetClass() == 'c' &&
            (which == CharacterCodes::kAny || code.GetFlag() == 1)) {
            character.AppendCode(code);
        } else {
            other.Append(piece);
        }
        open = FindFrom(text, '<', next);
    }
}
