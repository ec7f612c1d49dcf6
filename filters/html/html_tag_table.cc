/*
 * Classifies HTML tags through one constant table, searched in two directions. Reading goes from a
 * tag's text to its row, which gives the class, style index and character code; the other
 * direction goes from a character code back to a tag name. Both are linear searches that return
 * references or views into constant data, so results stay valid for the whole run. A tag without a
 * row gets a shared nameless row instead of an error.
 */
#include "filters/html/html_tag_table.h"

#include <array>

#include "core/char_tables.h"

namespace {

using enum HtmlTagClass;

// The array size must follow the number of rows. Too many rows do not compile, but too few leave
// zeroed rows at the end, whose empty name would match an empty tag text ahead of kUnknownTag.
// Names must be in upper case, since the comparison converts only the tag's text. Character codes
// above 0 must stay unique for TagNameOfCharacterCode to find each row.
constexpr std::array<HtmlTagRow, 88> kTagTable = {{
    {"HTML", kKept, 0, 0},
    {"HEAD", kKept, 0, 0},
    {"BODY", kKept, 0, 0},
    {"!--", kKept, 0, 0},
    {"ISINDEX", kKept, 0, 0},
    {"BASE", kKept, 0, 0},
    {"NEXTID", kKept, 0, 0},
    {"LINK", kKept, 0, 0},
    {"META", kKept, 0, 0},
    {"CODE", kProtected, 0, 0},
    {"LIT", kProtected, 0, 0},
    {"MATH", kProtected, 0, 0},
    {"ADDRESS", kProtected, 0, 0},
    {"STYLE", kProtected, 0, 0},
    {"SCRIPT", kProtected, 0, 0},
    {"NOTRANSLATE", kProtected, 0, 0},
    {"P", kParagraph, 0, 0},
    {"BR", kLineBreak, 0, 8},
    {"A", kAnchor, 0, 0},
    {"IMG", kImage, 0, 0},
    {"FIG", kKept, 0, 0},
    {"MAP", kKept, 0, 0},
    {"AREA", kKept, 0, 0},
    {"APPLET", kKept, 0, 0},
    {"PARAM", kKept, 0, 0},
    {"FRAMESET", kKept, 0, 0},
    {"FRAME", kKept, 0, 0},
    {"NOFRAME", kKept, 0, 0},
    {"FONT", kKept, 0, 0},
    {"DIV", kKept, 0, 0},
    {"CENTER", kKept, 0, 0},
    {"TITLE", kBlock, 2, 0},
    {"H1", kBlock, 3, 0},
    {"H2", kBlock, 4, 0},
    {"H3", kBlock, 5, 0},
    {"H4", kBlock, 6, 0},
    {"H5", kBlock, 7, 0},
    {"H6", kBlock, 8, 0},
    {"BLOCKQUOTE", kBlock, 9, 0},
    {"PRE", kPreformatted, 10, 0},
    {"DL", kBlock, 15, 0},
    {"DT", kBlock, 12, 0},
    {"DD", kBlock, 13, 0},
    {"DIR", kBlock, 16, 0},
    {"MENU", kBlock, 17, 0},
    {"OL", kBlock, 18, 0},
    {"UL", kBlock, 19, 0},
    {"LI", kBlock, 14, 0},
    {"ABSTRACT", kBlock, 20, 0},
    {"FOOTNOTE", kBlock, 21, 0},
    {"MARGIN", kBlock, 22, 0},
    {"NOTE", kBlock, 23, 0},
    {"ONLINE", kBlock, 24, 0},
    {"PRINTED", kBlock, 25, 0},
    {"FORM", kBlock, 26, 0},
    {"INPUT", kBlock, 27, 0},
    {"SELECT", kBlock, 28, 0},
    {"OPTION", kBlock, 29, 0},
    {"TEXTAREA", kBlock, 30, 0},
    {"BIG", kBlock, 31, 0},
    {"SMALL", kBlock, 32, 0},
    {"HR", kBlock, 1, 0},
    {"TABLE", kBlock, 33, 0},
    {"CAPTION", kBlock, 34, 0},
    {"TH", kBlock, 35, 0},
    {"TD", kBlock, 36, 0},
    {"TR", kBlock, 37, 0},
    {"B", kCharacterStyle, 0, 1},
    {"I", kCharacterStyle, 0, 2},
    {"TT", kCharacterStyle, 0, 4},
    {"U", kCharacterStyle, 0, 3},
    {"S", kCharacterStyle, 0, 7},
    {"SUB", kCharacterStyle, 0, 6},
    {"SUP", kCharacterStyle, 0, 5},
    {"CITE", kCharacterStyle, 0, 9},
    {"DFN", kCharacterStyle, 0, 10},
    {"EM", kCharacterStyle, 0, 11},
    {"KBD", kCharacterStyle, 0, 12},
    {"SAMP", kCharacterStyle, 0, 13},
    {"STRIKE", kCharacterStyle, 0, 14},
    {"STRONG", kCharacterStyle, 0, 15},
    {"VAR", kCharacterStyle, 0, 16},
    {"ARG", kCharacterStyle, 0, 17},
    {"ABBREV", kCharacterStyle, 0, 18},
    {"CMD", kCharacterStyle, 0, 19},
    {"ACRONYM", kCharacterStyle, 0, 20},
    {"PERSON", kCharacterStyle, 0, 21},
    {"Q", kCharacterStyle, 0, 22},
}};

constexpr HtmlTagRow kUnknownTag = {"", kKept, 0, 0};

// Compares the first `length` characters. Both views must be at least that long, which the callers
// check first, as nothing here tests it.
bool EqualsUpper(std::string_view name, std::string_view text, std::size_t length) {
    for (std::size_t k = 0; k < length; ++k) {
        if (UpperCaseOf(static_cast<unsigned char>(text[k])) !=
            static_cast<unsigned char>(name[k])) {
            return false;
        }
    }
    return true;
}

bool IsTagBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::span<const HtmlTagRow> HtmlTagTable() {
    return kTagTable;
}

const HtmlTagRow& UnknownHtmlTag() {
    return kUnknownTag;
}

// Whole-text matches are tried over all rows before any match with attributes. The caller must
// have removed the '/' of an end tag, since "/B" matches no row.
const HtmlTagRow& LookUpTag(std::string_view tag_text, bool& has_attributes) {
    has_attributes = false;
    for (const HtmlTagRow& row : kTagTable) {
        if (row.name.size() == tag_text.size() &&
            EqualsUpper(row.name, tag_text, tag_text.size())) {
            return row;
        }
    }
    // The shorter-name test keeps the subscript inside the text, and the blank marks where the
    // name ends. For "br clear=all", row "B" fails because 'r' follows it, while "BR" is followed
    // by a space and matches. A trailing blank alone also sets `has_attributes`. "!--note" has no
    // blank after "!--" and so falls to the unknown row, which is kKept as well.
    for (const HtmlTagRow& row : kTagTable) {
        if (row.name.size() < tag_text.size() && IsTagBlank(tag_text[row.name.size()]) &&
            EqualsUpper(row.name, tag_text, row.name.size())) {
            has_attributes = true;
            return row;
        }
    }
    return kUnknownTag;
}

std::string_view TagNameOfCharacterCode(int code) {
    // Many rows carry code 0 for "none", so searching for it would wrongly return "HTML", the
    // first of them.
    if (code == 0) {
        return {};
    }
    for (const HtmlTagRow& row : kTagTable) {
        if (row.character_code == code) {
            return row.name;
        }
    }
    return {};
}
