// What the reader writes into the document: text, blocks of markup, codes,
// paragraph starts and the anchor table.

#include "documents/mdf_status.h"
#include "filters/html/bytes_text.h"
#include "filters/html/html_document_numbers.h"
#include "filters/html_reader/html_reader.h"
#include "filters/html_reader/mdf_arguments.h"

void HtmlReader::FlushText() {
    if (text_.empty() || status_ != 0) {
        text_.clear();
        return;
    }
    StoreBlock();
    Check(document_->AddPendingText(BytesText(text_)));
    last_text_without_blank_ = text_.back() != ' ';
    text_.clear();
}

void HtmlReader::StoreHiddenText(std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    // Markup that follows markup joins its block: a page holds many more
    // tags than an MDF number can count blocks.
    pending_block_.append(MarkupBytes(bytes));
    if (pending_block_.size() >= kLargestBlock) {
        StoreBlock();
    }
}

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
    if (Check(document_->WriteBlockFromText(bytes, blocks_))) {
        Check(document_->WriteCodeText(CMdfCode("eq1", NumberArgument(blocks_))));
    }
}

void HtmlReader::WriteCode(const CMdfCode& code) {
    if (status_ != 0) {
        return;
    }
    StoreBlock();
    Check(document_->WriteCodeText(code));
}

void HtmlReader::WriteFormatCode(const CMdfCode& code) {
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
    StoreBlock();
    if (status_ == 0) {
        Check(document_->WriteParagraphStart(name, current_format_, output));
    }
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
    for (const Anchor& anchor : anchors_) {
        if (!Check(document_->WriteCode(CMdfCode(
                "ed0", NumberArgument(kHtmlAnchorRecord),
                CMdfValue::FromBytes(anchor.tag_text.data(),
                                     static_cast<std::uint32_t>(anchor.tag_text.size())))))) {
            return;
        }
    }
}
