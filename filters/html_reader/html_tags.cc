// Tags: what each class of the tag table does to the document.

#include <algorithm>

#include "core/char_tables.h"
#include "documents/mdf_text.h"
#include "filters/html_reader/html_reader.h"
#include "filters/html_reader/mdf_arguments.h"

namespace {

// The position of `pattern` (upper case) in `text` compared without regard
// to case, or npos.
std::size_t FindUpper(std::string_view text, std::string_view pattern) {
    // Only the characters of the text are put in upper case, so a lower-case letter in the pattern
    // would never match. In `img alt="x"` the pattern `ALT="` is found at 4.
    const auto match =
        std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), [](char a, char b) {
            return UpperCaseOf(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        });
    return match == text.end() ? std::string_view::npos
                               : static_cast<std::size_t>(match - text.begin());
}

} // namespace

void HtmlReader::HandleTag(std::string_view tag_text) {
    // The text comes without its angle brackets. A leading slash marks a closing tag and is
    // dropped for the lookup, so "/b" finds the same row as "b".
    const bool opening = !tag_text.starts_with('/');
    bool has_attributes = false;
    const HtmlTagRow& row = LookUpTag(opening ? tag_text : tag_text.substr(1), has_attributes);
    // A closing tag is first offered to the opening still held back. When the two are settled
    // together there, nothing more is done, and this must come before the release below.
    if (!opening && CloseHeldOpening(row, tag_text, has_attributes)) {
        return;
    }
    // What the tag does comes after the element opened before it.
    ReleaseHeldOpening();
    switch (row.tag_class) {
    case HtmlTagClass::kPreformatted:
        // Set before the shared block handling: while it is true, ScanText turns each line feed
        // into a new paragraph instead of a blank.
        inside_pre_ = opening;
        [[fallthrough]];
    case HtmlTagClass::kBlock:
        HandleBlockTag(row, opening);
        KeepTag(tag_text);
        break;
    case HtmlTagClass::kParagraph:
        // The tag is stored before the break here, whereas a block tag is stored after its
        // paragraph has been started.
        KeepTag(tag_text);
        StartBreakParagraph();
        break;
    case HtmlTagClass::kAnchor:
        HandleAnchor(tag_text, opening);
        break;
    case HtmlTagClass::kProtected:
        KeepTag(tag_text);
        if (opening) {
            // ScanTag has already gone back to the text state, so ScanHtml sees this name in the
            // same step and keeps everything up to the matching closing tag unscanned. A closing
            // tag must not set it, or the text after it would be kept as markup too.
            protected_name_ = row.name;
        }
        break;
    case HtmlTagClass::kCharacterStyle:
        // The character codes have no place for attributes, so a tag that has some is kept whole
        // as markup.
        if (has_attributes) {
            KeepTag(tag_text);
        } else {
            HandleCharacterStyle(row, tag_text, opening);
        }
        break;
    case HtmlTagClass::kLineBreak:
        StartBreakParagraph();
        if (has_attributes) {
            KeepTag(tag_text);
        } else {
            CMdfCodeList codes;
            WriteCharacterCodes(codes, row.character_code, opening);
            for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
                WriteCode(codes.GetItem(k));
            }
        }
        break;
    case HtmlTagClass::kImage:
        HandleImage(tag_text);
        break;
    default:
        KeepTag(tag_text);
        break;
    }
}

void HtmlReader::HandleBlockTag(const HtmlTagRow& row, bool opening) {
    // A closing tag goes back to style index 1, whose font is the base style's and which has no
    // extra code. The row's style index is used unchecked and must lie within the style table.
    const std::size_t index = opening ? static_cast<std::size_t>(row.style_index) : 1;
    current_format_ = document_->GetStyleTable().GetDefinition(style_numbers_[index]);
    StartParagraph();
}

// Splits the tag around its ALT value so that the value becomes ordinary text. From `img
// src="a.gif" alt="Logo"` the part up to and including the opening quote is stored as hidden text,
// Logo goes in as page text, and the closing quote with the rest is hidden again. Joined, the
// three parts give back the tag.
void HtmlReader::HandleImage(std::string_view tag_text) {
    current_format_ = document_->GetStyleTable().GetDefinition(style_numbers_[0]);
    StartParagraph();
    const std::size_t alt = FindUpper(tag_text, "ALT=\"");
    // The 5 is the length of the pattern, quote included. A missing ALT is passed on as npos,
    // because adding 5 to npos would wrap round to 4.
    const std::size_t value = alt == std::string_view::npos ? alt : alt + 5;
    const std::size_t close = value == std::string_view::npos ? value : tag_text.find('"', value);
    // Reached without an ALT, with a value not in double quotes, or with no closing quote: the tag
    // is then kept in one piece.
    if (close == std::string_view::npos) {
        KeepTag(tag_text);
        return;
    }
    StoreHiddenText("<" + std::string(tag_text.substr(0, value)));
    // The value is text: its line breaks (and stray control bytes) join it
    // with blanks.
    std::string alt_text(tag_text.substr(value, close - value));
    std::replace_if(
        alt_text.begin(), alt_text.end(),
        [](char c) { return c == '\r' || c == '\n' || c == '\0' || c == '\x1A'; }, ' ');
    AddPageText(alt_text);
    // The value has to be flushed before the rest of the tag is stored, or the closing quote would
    // come ahead of it.
    FlushText();
    StoreHiddenText(std::string(tag_text.substr(close)) + ">");
    StartParagraph();
}

// Appends the code that switches one character setting on for an opening tag and back to its
// neutral value for a closing one. Several character codes share a setting, and an unknown one
// appends nothing.
void HtmlReader::WriteCharacterCodes(CMdfCodeList& codes, int character_code, bool opening) const {
    switch (character_code) {
    case 1:
    case 10:
    case 11:
    case 15:
        codes.AppendCode(CMdfCode("ca1", FlagArgument(opening)));
        break;
    case 2:
    case 9:
        codes.AppendCode(CMdfCode("cb1", FlagArgument(opening)));
        break;
    case 3:
        codes.AppendCode(CMdfCode("ck1", SignedArgument(opening ? 1 : 0)));
        break;
    case 4:
    case 12:
    case 16:
    case 17:
    case 19:
        // Opening selects the font of style index 11 (Courier 24), closing that of index 1 (Times
        // 24), so the style sheet must have been written before.
        codes.AppendCode(CMdfCode("cg1", NumberArgument(font_indexes_[opening ? 11 : 1])));
        break;
    case 5:
        codes.AppendCode(CMdfCode("ci1", SignedArgument(opening ? 1 : 0)));
        break;
    case 6:
        // Shares "ci1" with the case above, with 2 in place of 1; closing either of them writes 0.
        codes.AppendCode(CMdfCode("ci1", SignedArgument(opening ? 2 : 0)));
        break;
    case 7:
        codes.AppendCode(CMdfCode("cc1", FlagArgument(opening)));
        break;
    case 8:
        codes.AppendCode(CMdfCode("cp1"));
        break;
    default:
        break;
    }
}

void HtmlReader::KeepTag(std::string_view tag_text) {
    StoreHiddenText("<" + std::string(tag_text) + ">");
}
