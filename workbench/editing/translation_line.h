#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// One translation of an entry as the entry editor shows it on a line: the
// translation, a comment, the source of a phrase, the inclusion character,
// the author's initials and the time stamp (seconds since 1970), with the
// attributes that go with it and the text last formatted from them.
struct TranslationLine {
    CDynString display;
    CAttrSpecList attributes;
    CDynString translation;
    CDynString comment;
    CDynString phraseSource;
    char inclusion = ' ';
    CDynString initials = "VRN";
    std::int32_t timeStamp = 0;

    // Translation, comment and phrase source all empty.
    bool IsBlank() const;
    bool operator==(const TranslationLine& other) const;
};

// The line's text: "source : " before a phrase's translation, the comment
// after two blanks in parentheses; with `developer` the inclusion character
// in braces (one of "(){}[]" becomes '~' in the line first) when there are
// initials, and the attributes in brackets.
CDynString FormatTranslationLine(TranslationLine& line, bool developer);
// The inverse: comments from every "(...)", the phrase source before the
// first ':', and with `developer` the inclusion from "{c}" and the
// attributes from "[...]" (cleared when there is none).
void ParseTranslationLine(const CDynString& text, TranslationLine& line, bool developer);

// True unless a '*' stands anywhere but right after the word it marks, or a
// word goes on right after it: "casa* roja" passes, "casa *roja" fails.
bool CheckAsteriskPlacement(const CDynString& text);
// True when a character of `text` is in `set`.
bool ContainsAnyOf(const CDynString& set, const CDynString& text);
// `text` without blanks at either end.
CDynString TrimEntryBlanks(const CDynString& text);
