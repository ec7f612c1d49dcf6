#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"

// A stem rule of the inflection tables: a comma-separated list of patterns.
struct CMorphStringPair {
    // The text as the table stores it.
    CDynString text;
    // The text's key (MakeEntryKey in the inflector's language).
    CDynString key;
};

// An ending of the inflection tables, prepared once for generation (its
// text) and analysis (its key and the parts derived from it).
struct CMorphTableEntry {
    // The ending's flags; the value kTwoPartEnding marks an ending of two
    // parts, "first,second".
    static constexpr std::uint8_t kTwoPartEnding = 4;

    std::uint8_t flags = 0;
    // The number, from 1, of the stem rule that analysis puts back in place
    // of this ending.
    std::uint8_t stem_rule = 0;
    // The text as the table stores it; generation inserts it.
    CDynString text;
    // The text's key without a leading backquote and cut before a '{'.
    CDynString key;
    // The last character of the key before the cut at '{' (0 when the key
    // is empty); a blank means the ending is never stripped in analysis.
    char last_character = 0;
    // The items between the '{' and the key's last character, split at '|'
    // (an empty item between two '|' counts).
    CDynStringArray alternatives;
    // The position of the '{' in the key; 0 when there is none.
    std::uint8_t brace_position = 0;
    // For a two-part ending whose key holds a ',': the key before its first
    // ',' and after it.
    CDynString first_part;
    CDynString second_part;

    // True for an ending of two parts: the flag bit 4, alone or with the
    // German bit 0x10 that lets analysis strip the ending from a key.
    bool IsTwoPart() const { return (flags & kTwoPartEnding) != 0; }

    // The ending of `text` with its flags and stem-rule number, prepared in
    // `language`.
    static CMorphTableEntry Make(std::uint8_t flags, std::uint8_t stemRule, const CDynString& text,
                                 std::int32_t language);
};
