/*
 * Turns a document back into a page in two passes over it, the header and then the body.
 * CollectAnchors must return true before WriteHtml is called, because it makes page_ and
 * elements_, which the second pass uses. The body loop sends each item to text, paragraph, block
 * or inline-element handling, and inline tags wait in elements_ until content needs them. The
 * first failure stays in status_ and ends the loop.
 */
#include "filters/html_writer/html_writer.h"

#include <new>

#include "documents/mdf_reader.h"
#include "documents/mdf_status.h"
#include "documents/mdf_unicode_char.h"
#include "filters/html/html_document_numbers.h"
#include "filters/html_writer/html_text.h"
#include "filters/html_writer/writer_stream.h"
#include "platform/system_name.h"
#include "platform/unicode_text.h"

namespace {

// The count is passed on explicitly, so that zero bytes within the value do not cut the string
// short.
std::string BytesOf(const CMdfValue& value) {
    std::unique_ptr<unsigned char[]> bytes;
    const std::uint32_t count = value.GetBytes(bytes);
    return std::string(reinterpret_cast<const char*>(bytes.get()), count);
}

std::string ToString(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

} // namespace

HtmlWriter::HtmlWriter(const CDynString& source, const CDynString& target) {
    writer_.reset(new (std::nothrow) CMdfStreamWriter(target));
    if (writer_ == nullptr || writer_->GetStatus() != 0) {
        // Dropping the writer here keeps the destructor from calling Abandon on one that never
        // opened. When the document fails below, the writer stays, so its output is abandoned.
        writer_.reset();
        status_ = MDF_ERRORCREATINGOUTPUTFILE;
        return;
    }
    document_.reset(new (std::nothrow) CFilterMdfDocument(source, false));
    if (document_ == nullptr || document_->GetStatus() != 0) {
        status_ = MDF_FILEOPENFAILED;
    }
}

HtmlWriter::~HtmlWriter() {
    if (writer_ != nullptr && !finished_) {
        writer_->Abandon();
    }
}

// Keeps the first status: later failures are often consequences of it and must not hide it.
void HtmlWriter::Fail(std::int32_t status) {
    if (status_ == 0) {
        status_ = status;
    }
}

bool HtmlWriter::CollectAnchors() {
    if (status_ != 0) {
        return false;
    }
    if (!document_->BeginRead()) {
        // BeginRead can fail with the document's status still 0; the fallback ensures that a false
        // result always comes with a failure status.
        Fail(document_->GetStatus() != 0 ? document_->GetStatus() : MDF_FILEOPENFAILED);
        return false;
    }
    PageEncoding encoding = PageEncoding::kWindows1252;
    std::vector<std::string> anchor_tags;
    CMdfCode code;
    while (document_->ReadHeaderCode(code)) {
        if (!code.Is('e', 'd')) {
            continue;
        }
        const std::int32_t record = code.GetArg(0).GetNumber();
        if (record == kHtmlAnchorRecord) {
            // The order of the records matters: an anchor code's number is the index into this
            // list, and InlineElements takes index 0 as no anchor.
            anchor_tags.push_back(BytesOf(code.GetArg(1)));
        } else if (record == kHtmlEncodingRecord) {
            encoding = PageEncodingNamed(BytesOf(code.GetArg(1)));
        } else if (record == kHtmlLineEndRecord && BytesOf(code.GetArg(1)) == "\n") {
            line_end_ = "\n";
        }
    }
    if (document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    // Both objects wait for the end of the header, since the encoding, anchor and line end records
    // must all have been seen by then.
    page_ = std::make_unique<PageOutput>(*writer_, encoding);
    elements_ = std::make_unique<InlineElements>(std::move(anchor_tags), line_end_);
    return status_ == 0;
}

void HtmlWriter::WriteHtml() {
    // The status is tested before ReadNext, so no further item is read after a failure.
    while (status_ == 0 && document_->ReadNext()) {
        switch (document_->GetItemKind()) {
        case kMdfItemText: {
            std::string text = ToString(document_->GetItemText());
            UnescapeMdfText(text);
            // Tags that wait must come out ahead of the words they hold: a switched-on bold
            // followed by "x" gives "<B>" and then "x".
            OpenWaitingElements();
            WriteHtmlText(text);
            break;
        }
        case kMdfItemParagraph:
            WriteParagraphStart();
            break;
        case kMdfItemExtended:
            WriteExtendedCode(document_->GetItemCodes().GetItem(0));
            break;
        case kMdfItemCharacter: {
            std::string markup;
            elements_->Apply(document_->GetItemCodes(), markup);
            WriteMarkup(markup);
            break;
        }
        default:
            break;
        }
        // The write helpers return nothing, so a failed write is noticed here, once per item.
        if (writer_->GetStatus() != 0) {
            Fail(MDF_WRITEFAILED);
        }
    }
    if (document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    if (status_ == 0) {
        std::string markup;
        // Closes an anchor still open at the end of the body; this has to precede Finish, after
        // which nothing more is written.
        elements_->EndDocument(markup);
        WriteMarkup(markup);
        Finish();
    }
}

void HtmlWriter::Finish() {
    page_->Finish();
    // Set before Close, so that the destructor does not call Abandon on a writer that has been
    // closed, even when closing fails.
    finished_ = true;
    if (writer_->Close() != 0) {
        Fail(MDF_WRITEFAILED);
    }
}

// Only a paragraph whose style has the break origin writes something, a line end, as between the
// lines of preformatted text. The first paragraph item of the body writes nothing, whatever its
// style.
void HtmlWriter::WriteParagraphStart() {
    if (first_paragraph_) {
        first_paragraph_ = false;
        return;
    }
    const CMdfCodeList codes = document_->GetItemCodes();
    bool paragraph_start = false;
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        paragraph_start = paragraph_start || codes.GetItem(k).Is('p', 'a');
    }
    if (paragraph_start &&
        document_->GetStyleTable().GetOrigin(document_->GetStyleNumber()) == kHtmlBreakOutput) {
        WriteMarkup(line_end_);
    }
}

void HtmlWriter::WriteExtendedCode(const CMdfCode& code) {
    if (code.Is('e', 'q')) {
        OpenWaitingElements();
        WriteBlock(code);
        return;
    }
    const std::uint32_t code_point = UnicodeCharOf(code);
    // Returning before OpenWaitingElements leaves waiting tags waiting, so a code without a
    // character does not force out an empty element.
    if (code_point == 0) {
        return;
    }
    std::string character;
    // For code point 8594 this gives the UTF-8 bytes E2 86 92 on a Unicode page, UTF-16 included,
    // and "&#8594;" on a Windows-1252 page.
    if (IsUnicodePage(page_->GetEncoding())) {
        platform::AppendUtf8(character, code_point);
    } else {
        character = NumericReference(code_point);
    }
    OpenWaitingElements();
    WriteMarkup(character);
}

void HtmlWriter::WriteBlock(const CMdfCode& code) {
    CWriterStream out(*page_);
    // A number that names no stored block writes nothing; a block that
    // cannot be copied fails the page.
    const auto number = static_cast<std::uint16_t>(code.GetArg(0).GetNumber());
    if (!document_->CopyBlockTo(number, out) && out.GetError() != FILE_OK) {
        Fail(MDF_WRITEFAILED);
    }
}

void HtmlWriter::OpenWaitingElements() {
    std::string markup;
    elements_->OpenWaiting(markup);
    WriteMarkup(markup);
}

// Expects text already unescaped. On a Windows-1252 page the byte 0xE9 leaves as "&#233;". Tags
// and references go through WriteMarkup instead, which converts nothing here.
void HtmlWriter::WriteHtmlText(std::string_view text) {
    page_->Write(IsUnicodePage(page_->GetEncoding()) ? platform::SystemText(std::string(text))
                                                     : EscapeHtmlText(text));
}

void HtmlWriter::WriteMarkup(std::string_view markup) {
    page_->Write(markup);
}
