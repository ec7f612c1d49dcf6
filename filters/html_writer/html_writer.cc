#include "filters/html_writer/html_writer.h"

#include <new>

#include "documents/mdf_reader.h"
#include "documents/mdf_status.h"
#include "documents/mdf_unicode_char.h"
#include "filters/html/html_document_numbers.h"
#include "filters/html/unicode_bytes.h"
#include "filters/html_writer/html_text.h"
#include "filters/html_writer/writer_stream.h"
#include "platform/system_name.h"

namespace {

// The character codes of the tag table the writer makes tags of.
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kUnderline = 3;
constexpr int kSuperscript = 5;
constexpr int kSubscript = 6;
constexpr int kStrike = 7;
constexpr int kLineBreak = 8;

// What an anchor whose start code was lost is written with at its end code.
constexpr std::string_view kRelinkNote = "[&lt;A&gt;]</a><!-- needs to be relinked -->";

std::string BytesOf(const CMdfValue& value) {
    std::unique_ptr<unsigned char[]> bytes;
    const std::uint32_t count = value.GetBytes(bytes);
    return std::string(reinterpret_cast<const char*>(bytes.get()), count);
}

std::string ToString(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The character code a formatting code stands for, or 0.
int CharacterCodeOf(char letter) {
    switch (letter) {
    case 'a':
        return kBold;
    case 'b':
        return kItalic;
    case 'c':
        return kStrike;
    case 'k':
        return kUnderline;
    default:
        return 0;
    }
}

} // namespace

HtmlWriter::HtmlWriter(const CDynString& source, const CDynString& target) {
    writer_.reset(new (std::nothrow) CMdfStreamWriter(target));
    if (writer_ == nullptr || writer_->GetStatus() != 0) {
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
        Fail(document_->GetStatus() != 0 ? document_->GetStatus() : MDF_FILEOPENFAILED);
        return false;
    }
    PageEncoding encoding = PageEncoding::kWindows1252;
    CMdfCode code;
    while (document_->ReadHeaderCode(code)) {
        if (!code.Is('e', 'd')) {
            continue;
        }
        const std::int32_t record = code.GetArg(0).GetNumber();
        if (record == kHtmlAnchorRecord) {
            anchors_.push_back(Anchor{BytesOf(code.GetArg(1)), false});
        } else if (record == kHtmlEncodingRecord) {
            encoding = PageEncodingNamed(BytesOf(code.GetArg(1)));
        }
    }
    if (document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    page_ = std::make_unique<PageOutput>(*writer_, encoding);
    return status_ == 0;
}

void HtmlWriter::WriteHtml() {
    while (status_ == 0 && document_->ReadNext()) {
        switch (document_->GetItemKind()) {
        case kMdfItemText: {
            std::string text = ToString(document_->GetItemText());
            UnescapeMdfText(text);
            WriteHtmlText(text);
            break;
        }
        case kMdfItemParagraph:
            WriteParagraphStart();
            break;
        case kMdfItemExtended:
            WriteExtendedCode(document_->GetItemCodes().GetItem(0));
            break;
        case kMdfItemCharacter:
            WriteCharacterCodes(document_->GetItemCodes());
            break;
        default:
            break;
        }
        if (writer_->GetStatus() != 0) {
            Fail(MDF_WRITEFAILED);
        }
    }
    if (document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    if (status_ == 0 && open_anchor_ != 0) {
        WriteMarkup("</a>");
    }
    if (status_ == 0) {
        Finish();
    }
}

void HtmlWriter::Finish() {
    page_->Finish();
    finished_ = true;
    if (writer_->Close() != 0) {
        Fail(MDF_WRITEFAILED);
    }
}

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
        WriteLineBreak();
    }
}

void HtmlWriter::WriteExtendedCode(const CMdfCode& code) {
    if (code.Is('e', 'q')) {
        WriteBlock(code);
        return;
    }
    const std::uint32_t code_point = UnicodeCharOf(code);
    if (code_point == 0) {
        return;
    }
    std::string character;
    if (IsUnicodePage(page_->GetEncoding())) {
        AppendUtf8(character, code_point);
    } else {
        character = NumericReference(code_point);
    }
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

void HtmlWriter::WriteCharacterCodes(const CMdfCodeList& codes) {
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        const std::int32_t value = code.GetArg(0).GetNumber();
        // A tag read without attributes left its formatting code and, at
        // once after it, the "cL" code that names the tag: the tag is
        // written once, from the "cL".
        const bool named_next = k + 1 < codes.GetCount() && codes.GetItem(k + 1).Is('c', 'L');
        switch (code.GetCodeLetter()) {
        case 'B':
            WriteLineBreak();
            break;
        case 'H':
            WriteAnchorCode(code);
            break;
        case 'L':
            WriteMarkup(MakeTagText(value, code.GetArg(1).GetNumber() != 0));
            break;
        case 'a':
        case 'b':
        case 'c':
        case 'k':
            if (!named_next) {
                WriteMarkup(MakeTagText(CharacterCodeOf(code.GetCodeLetter()), value != 0));
            }
            break;
        case 'p':
            WriteMarkup(MakeTagText(kLineBreak, true));
            break;
        case 'i':
            if (!named_next) {
                WriteVerticalPosition(value);
            }
            break;
        default:
            break;
        }
    }
}

void HtmlWriter::WriteVerticalPosition(std::int32_t value) {
    if (value == 1 || value == 2) {
        vertical_tag_ = value == 1 ? kSuperscript : kSubscript;
        WriteMarkup(MakeTagText(vertical_tag_, true));
    } else if (value == 0) {
        WriteMarkup(MakeTagText(vertical_tag_, false));
        vertical_tag_ = 0;
    }
}

void HtmlWriter::WriteAnchorCode(const CMdfCode& code) {
    const bool on = code.GetFlag() == 1;
    std::int32_t anchor = code.GetArg(0).GetNumber();
    if (anchor < 0 || static_cast<std::size_t>(anchor) >= anchors_.size()) {
        anchor = 0;
    }
    if (on && open_anchor_ != 0 && anchor != open_anchor_) {
        WriteMarkup("</a>");
    }
    if (anchor != 0) {
        Anchor& entry = anchors_[static_cast<std::size_t>(anchor)];
        if (on) {
            WriteMarkup(entry.tag_text);
        } else if (!entry.used) {
            WriteMarkup(entry.tag_text);
            WriteMarkup(kRelinkNote);
            anchor = 0;
        }
        entry.used = true;
    }
    open_anchor_ = static_cast<std::uint16_t>(anchor);
}

void HtmlWriter::WriteHtmlText(std::string_view text) {
    page_->Write(IsUnicodePage(page_->GetEncoding()) ? platform::SystemText(std::string(text))
                                                     : EscapeHtmlText(text));
}

void HtmlWriter::WriteMarkup(std::string_view markup) {
    page_->Write(markup);
}

void HtmlWriter::WriteLineBreak() {
    WriteMarkup("\r\n");
}
