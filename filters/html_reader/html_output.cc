// What the reader writes into the document: text, characters that
// Windows-1252 lacks, blocks of markup, codes, paragraph starts, the page's
// encoding and the anchor table.

#include "documents/mdf_status.h"
#include "documents/mdf_text.h"
#include "documents/mdf_unicode_char.h"
#include "filters/html/bytes_text.h"
#include "filters/html/html_document_numbers.h"
#include "filters/html_reader/html_reader.h"
#include "filters/html_reader/mdf_arguments.h"
#include "filters/html_reader/page_charset.h"
#include "platform/system_name.h"
#include "platform/unicode_text.h"

// Writes the waiting text after whatever precedes it on the page: the codes of a held opening,
// then waiting markup. After a failure the text is dropped, so it cannot pile up.
void HtmlReader::FlushText() {
    if (text_.empty() || status_ != 0) {
        text_.clear();
        return;
    }
    ReleaseHeldOpening();
    StoreBlock();
    Check(document_->AddPendingText(BytesText(text_)));
    // Must be read before the text is cleared; back() is valid because empty text returned above.
    last_text_without_blank_ = text_.back() != ' ';
    text_.clear();
    codes_in_run_ = 0;
    after_line_break_ = false;
}

void HtmlReader::AddPageText(std::string_view bytes) {
    for (const char byte : bytes) {
        if (byte == kStandIn && IsUnicodePage(encoding_)) {
            const std::string run = TakeRun();
            for (std::size_t position = 0; position < run.size();) {
                const platform::Utf8Step step = platform::ReadUtf8(run, position);
                WriteUnicodeChar(step.code_point);
                position += step.length;
            }
        } else if (byte == '<' || byte == '>' || byte == '\\' || byte == '\r' || byte == '\n' ||
                   byte == '\0') {
            // Bytes that cannot stand plainly in MDF text are escaped one at a time; the others
            // are appended as they are.
            const CDynString escaped = EscapeMdfBytes(&byte, 1);
            text_.append(escaped.GetStr(), escaped.GetLength());
        } else {
            text_ += byte;
        }
    }
}

// For example, 0xE9 becomes byte 0xE9 and 150 stays byte 150, while 0x20AC is looked up and
// becomes 0x80. 0x2192 has no byte, so the lookup gives a negative value and a code is written.
void HtmlReader::AddCharacter(std::uint32_t code_point) {
    const int byte =
        code_point <= 0xFF ? static_cast<int>(code_point) : platform::Windows1252ByteOf(code_point);
    if (byte < 0) {
        WriteUnicodeChar(code_point);
        return;
    }
    const char character = static_cast<char>(byte);
    const CDynString escaped = EscapeMdfBytes(&character, 1);
    text_.append(escaped.GetStr(), escaped.GetLength());
}

void HtmlReader::WriteUnicodeChar(std::uint32_t code_point) {
    FlushText();
    // The text before had to go out first, since WriteCode does not flush it. This code is not of
    // class 'c', so it also ends a run of character codes.
    WriteCode(UnicodeCharCode(code_point));
    // The character is text without a blank.
    last_text_without_blank_ = true;
}

void HtmlReader::StoreHiddenText(std::string_view bytes) {
    StoreMarkup(MarkupBytes(bytes));
}

void HtmlReader::StoreMarkup(std::string_view markup) {
    if (markup.empty()) {
        return;
    }
    // The held codes belong before this markup. Releasing them also stores older markup, so the
    // append below starts a new block in that case.
    ReleaseHeldOpening();
    // Markup that follows markup joins its block: a page holds many more
    // tags than an MDF number can count blocks.
    pending_block_.append(markup);
    after_line_break_ = false;
    if (pending_block_.size() >= kLargestBlock) {
        StoreBlock();
    }
}

// Stores the waiting markup under the next number, starting at 1, and writes the code that refers
// to it at this place in the text. Number 9999 is still given out; one more block fails the page.
void HtmlReader::StoreBlock() {
    if (pending_block_.empty() || status_ != 0) {
        pending_block_.clear();
        return;
    }
    if (blocks_ == kMostBlocks) {
        Fail(MDF_TOOMANYGRAPHICS);
        return;
    }
    ++blocks_;
    const CDynString bytes = BytesText(pending_block_);
    pending_block_.clear();
    codes_in_run_ = 0;
    if (Check(document_->WriteBlockFromText(bytes, blocks_))) {
        // Goes straight to the document: WriteCode would clear after_line_break_ and call back
        // into this method.
        Check(document_->WriteCodeText(CMdfCode("eq1", NumberArgument(blocks_))));
    }
}

// Writes a code after the held opening and the waiting markup. Text still in text_ is not flushed
// here, so a caller with text waiting calls FlushText first. ReleaseHeldOpening empties held_
// before it calls back, which ends the recursion.
void HtmlReader::WriteCode(const CMdfCode& code) {
    if (status_ != 0) {
        return;
    }
    ReleaseHeldOpening();
    StoreBlock();
    // Counted after StoreBlock, which sets the count to 0 when it stores a block. The 4096th code
    // in a row passes and the 4097th fails the page.
    codes_in_run_ = code.GetClass() == 'c' ? codes_in_run_ + 1 : 0;
    if (codes_in_run_ > kLongestCodeRun) {
        Fail(MDF_COMPLEXFILE);
        return;
    }
    after_line_break_ = code.Is('c', 'B');
    Check(document_->WriteCodeText(code));
}

void HtmlReader::WriteFormatCode(const CMdfCode& code) {
    // Remembered so that StartParagraphOf can hand the format in force to the next paragraph.
    current_format_.SetCodeInPlace(code);
    WriteCode(code);
}

void HtmlReader::StartParagraph() {
    StartParagraphOf("HTML Normal", kHtmlNormalOutput);
}

void HtmlReader::StartBreakParagraph() {
    StartParagraphOf("HTML Break", kHtmlBreakOutput);
}

void HtmlReader::StartParagraphOf(const char* name, std::uint16_t output) {
    // Releasing first brings the held style into current_format_ before the paragraph start is
    // written with it.
    ReleaseHeldOpening();
    StoreBlock();
    if (status_ == 0) {
        Check(document_->WriteParagraphStart(name, current_format_, output));
    }
    codes_in_run_ = 0;
    after_line_break_ = false;
    blank_pending_ = false;
    last_text_without_blank_ = false;
}

void HtmlReader::WriteEncodingAndAnchors() {
    const std::string_view encoding = PageEncodingName(encoding_);
    if (!encoding.empty() &&
        !Check(document_->WriteCode(CMdfCode(
            "ed0", NumberArgument(kHtmlEncodingRecord),
            CMdfValue::FromBytes(encoding.data(), static_cast<std::uint32_t>(encoding.size())))))) {
        return;
    }
    // "\r\n" is the default and gets no record; only a page with bare line feeds has one.
    if (line_end_ != "\r\n" &&
        !Check(document_->WriteCode(
            CMdfCode("ed0", NumberArgument(kHtmlLineEndRecord),
                     CMdfValue::FromBytes(line_end_.data(),
                                          static_cast<std::uint32_t>(line_end_.size())))))) {
        return;
    }
    // The empty anchor 0 is written too, so that the position of a record equals the number in the
    // "cH1" codes, where real anchors start at 1.
    for (const Anchor& anchor : anchors_) {
        if (!Check(document_->WriteCode(CMdfCode(
                "ed0", NumberArgument(kHtmlAnchorRecord),
                CMdfValue::FromBytes(anchor.tag_text.data(),
                                     static_cast<std::uint32_t>(anchor.tag_text.size())))))) {
            return;
        }
    }
}
