#pragma once

#include <cstddef>

#include "documents/mdf_code.h"

// The formats that the tags of the tag table's character codes give the
// text, as the HTML reader's formatting codes say them ("ca" bold, "cb"
// italic, "cc" strike-through, "ck" underlined, "ci" raised or lowered),
// and the way back from a formatting code to a tag.

enum class TagFormat { kNone, kBold, kItalic, kUnderline, kSuperscript, kSubscript, kStrike };
inline constexpr std::size_t kTagFormats = 7;

// The format of a character code's tag: B, DFN, EM and STRONG bold, I and
// CITE italic, U, SUP, SUB, S their own; none for the others.
TagFormat FormatOfTag(int character_code);

// The character code of the tag the writer makes for a format: B, I, U,
// SUP, SUB or S; 0 for none.
int DefaultTagOf(TagFormat format);

// A formatting code as a format switched on or off. "ci" 0 switches both
// raised and lowered text off (`vertical`); a code or value of no format
// gives kNone.
struct FormatSwitch {
    TagFormat format = TagFormat::kNone;
    bool on = false;
    bool vertical = false;
};
FormatSwitch SwitchOf(const CMdfCode& code);

// True when the switch concerns the format.
bool Switches(const FormatSwitch& change, TagFormat format);
