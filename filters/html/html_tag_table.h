#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// What a tag does to the document being read (filters/html_reader/).
enum class HtmlTagClass : std::int8_t {
    kBlock = 1,          // a paragraph of a style of its own
    kKept = 2,           // kept verbatim, nothing else
    kParagraph = 3,      // P: kept, then a break paragraph
    kAnchor = 5,         // A: an entry of the anchor table
    kProtected = 6,      // SCRIPT, STYLE and the like: the body is kept verbatim too
    kPreformatted = 7,   // PRE: each line a break paragraph
    kCharacterStyle = 8, // B, I and the like: character codes
    kLineBreak = 9,      // BR
    kImage = 10,         // IMG: its ALT text is read as text
};

// One row of the tag table: the tag's name in upper case, its class, the
// style index of the paragraph it starts (filters/html_reader/html_style_sheet.h)
// and its character code (1 to 22, and 8 for BR; 0 for none).
struct HtmlTagRow {
    std::string_view name;
    HtmlTagClass tag_class;
    std::int8_t style_index;
    std::int8_t character_code;
};

// The 88 named rows, in the order they are searched. Built at compile time
// and shared read-only.
std::span<const HtmlTagRow> HtmlTagTable();

// The row that answers a tag no row names: no name, kept.
const HtmlTagRow& UnknownHtmlTag();

// The row for a tag's text (its leading '/' already removed), compared in
// upper case over the engine's character table: the first row whose name
// equals the whole text answers with `has_attributes` false; else the first
// row whose name begins the text and is followed there by a blank, tab, CR
// or LF answers with `has_attributes` true; else UnknownHtmlTag with
// `has_attributes` false.
const HtmlTagRow& LookUpTag(std::string_view tag_text, bool& has_attributes);

// The name of the first row with character code `code`; empty for 0 and
// for a code no row has.
std::string_view TagNameOfCharacterCode(int code);
