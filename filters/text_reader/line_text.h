#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/oem_code_page.h"
#include "filters/text_reader/text_scan.h"

// A line of a plain text as the reader writes it into MDF, and what the
// joining of lines measures of it, in characters (a character of a UTF-8
// text being one of its code points).
struct LineText {
    // '\', '<' and '>' as their escapes; a UTF-8 line in Windows-1252 with
    // every character that Windows-1252 lacks as its "eu0" code.
    std::string mdf;
    std::size_t characters = 0;
    // The characters before the first blank.
    std::size_t firstWord = 0;
    // The line begins with a blank or a tab.
    bool startsWithBlank = false;
    // The line holds a character other than blanks and tabs.
    bool hasText = false;
    // The line's last word ends a sentence: '.', '!', '?' or an ellipsis,
    // then perhaps closing quotation marks or brackets and a footnote's
    // number ("garden.1"), then perhaps blanks.
    bool endsSentence = false;
    // The line begins, after blanks and tabs, with a bullet ("\x95", "-",
    // "*", "\xB7") or a list number ("1.", "12)", "a)") and a blank.
    bool startsItem = false;
};

// `bytes` of a text in `encoding` (OEM text in `page`). In a UTF-8 text a
// byte that is no part of UTF-8 is read as the Windows-1252 character it
// stands for.
LineText ConvertLine(const std::string& bytes, TextEncoding encoding, OemCodePage page);

// The characters of `text`: its bytes, or its code points when `utf8` (the
// text then valid UTF-8).
std::size_t CharacterCount(std::string_view text, bool utf8);
