// Inline elements: character styles and anchors, which the reader writes
// as character codes, the count of those open, and the element held back
// until it is seen not to be empty.

#include "documents/mdf_status.h"
#include "filters/html/html_document_numbers.h"
#include "filters/html_reader/html_reader.h"
#include "filters/html_reader/mdf_arguments.h"

void HtmlReader::OpenInlineElement() {
    // The writer keeps a stack of these elements to nest them well; past
    // the limit the page is refused rather than read into a document whose
    // nesting no writer takes.
    if (open_tags_.size() + (anchor_open_ ? 1 : 0) >= kDeepestInlineNesting) {
        Fail(MDF_COMPLEXFILE);
    }
}

void HtmlReader::HandleCharacterStyle(const HtmlTagRow& row, std::string_view tag_text,
                                      bool opening) {
    CMdfCodeList codes;
    WriteCharacterCodes(codes, row.character_code, opening);
    codes.AppendCode(
        CMdfCode("cL1", NumberArgument(row.character_code), NumberArgument(opening ? 1 : 0)));
    if (opening) {
        OpenInlineElement();
        // The codes say which tags hold a word, not how often: an element
        // inside one of its own tag (<sup>2<sup>3</sup></sup>) is markup.
        bool inside_own = false;
        for (const OpenTag& open : open_tags_) {
            inside_own = inside_own || open.character_code == row.character_code;
        }
        open_tags_.push_back(OpenTag{row.character_code, inside_own});
        if (inside_own) {
            KeepTag(tag_text);
        } else {
            held_ = HeldOpening{MarkupBytes("<" + std::string(tag_text) + ">"), codes,
                                row.character_code};
        }
        return;
    }
    // A closing tag of an element that is not open closes nothing: it is
    // kept as it stands, and no code asks the writer to close what it has
    // not opened.
    for (std::size_t k = open_tags_.size(); k-- > 0;) {
        if (open_tags_[k].character_code == row.character_code) {
            const bool kept = open_tags_[k].kept;
            open_tags_.erase(open_tags_.begin() + static_cast<std::ptrdiff_t>(k));
            if (kept) {
                KeepTag(tag_text);
                return;
            }
            for (std::uint32_t c = 0; c < codes.GetCount(); ++c) {
                WriteFormatCode(codes.GetItem(c));
            }
            return;
        }
    }
    KeepTag(tag_text);
}

void HtmlReader::HandleAnchor(std::string_view tag_text, bool opening) {
    if (!opening) {
        if (!anchor_open_) {
            KeepTag(tag_text);
            return;
        }
        // The tag is not kept: what stands for characters in it is passed.
        MarkupBytes(tag_text);
        anchor_open_ = false;
        WriteCode(CMdfCode("cH1", NumberArgument(0)));
        WriteCode(CMdfCode("cH0", NumberArgument(last_anchor_)));
        WriteCode(CMdfCode("cH0", NumberArgument(0)));
        return;
    }
    if (anchors_.size() > kMostAnchors) {
        KeepTag(tag_text);
        return;
    }
    anchors_.push_back(Anchor{MarkupBytes("<" + std::string(tag_text) + ">")});
    last_anchor_ = static_cast<std::uint16_t>(anchors_.size() - 1);
    const CMdfCode code("cH1", NumberArgument(last_anchor_));
    if (anchor_open_) {
        // An anchor opened inside another ends it (anchors do not nest):
        // its code goes out at once, so that the writer closes the other.
        WriteCode(code);
        return;
    }
    OpenInlineElement();
    anchor_open_ = true;
    CMdfCodeList codes;
    codes.AppendCode(code);
    held_ = HeldOpening{anchors_.back().tag_text, codes, 0};
}

bool HtmlReader::CloseHeldOpening(const HtmlTagRow& row, std::string_view tag_text,
                                  bool has_attributes) {
    if (!held_.has_value()) {
        return false;
    }
    const bool anchor = held_->character_code == 0;
    const bool closes = anchor ? row.tag_class == HtmlTagClass::kAnchor
                               : row.tag_class == HtmlTagClass::kCharacterStyle &&
                                     !has_attributes && row.character_code == held_->character_code;
    if (!closes) {
        return false;
    }
    // An element with nothing in it is markup alone: its codes would say
    // nothing of any word, and a row of such elements would make a row of
    // codes without end.
    const std::string opening_tag = std::move(held_->markup);
    held_.reset();
    if (anchor) {
        anchors_.pop_back();
        last_anchor_ = static_cast<std::uint16_t>(anchors_.size() - 1);
        anchor_open_ = false;
    } else {
        open_tags_.pop_back();
    }
    StoreMarkup(opening_tag);
    KeepTag(tag_text);
    return true;
}

void HtmlReader::ReleaseHeldOpening() {
    if (!held_.has_value()) {
        return;
    }
    const CMdfCodeList codes = held_->codes;
    const bool anchor = held_->character_code == 0;
    held_.reset();
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        if (anchor) {
            WriteCode(codes.GetItem(k));
        } else {
            WriteFormatCode(codes.GetItem(k));
        }
    }
}
