#include "filters/text_reader/text_reader.h"

#include <new>
#include <utility>

#include "core/file_area.h"
#include "core/file_object.h"
#include "documents/mdf_code.h"
#include "documents/mdf_font_table.h"
#include "documents/mdf_status.h"
#include "documents/mdf_value.h"

namespace {

// One MDF line of 1/6 inch, and a line-spacing multiple of 1 (times 256).
constexpr std::int32_t kLineSpacing = 600;
constexpr std::int32_t kSpacingMultiple = 256;
// MDF units of one character column in the section layout.
constexpr std::int32_t kColumnWidth = 300;

CMdfValue Signed(std::int32_t value) {
    return CMdfValue(kMdfValueSigned, value);
}
CMdfValue Number(std::int32_t value) {
    return CMdfValue(kMdfValueNumber, value);
}
CMdfValue Flag(bool value) {
    return CMdfValue(kMdfValueFlag, value ? 1 : 0);
}

} // namespace

TextReader::TextReader(const CDynString& source, const CDynString& target, OemCodePage page)
    : page_(page) {
    input_ = OpenBufferedRead(AREA_USER, source, 'b');
    if (input_ == nullptr || input_->GetError() != FILE_OK) {
        input_.reset();
        status_ = MDF_INPUTFILEOPENERROR;
        return;
    }
    output_.reset(new (std::nothrow) MdfTarget(target));
    if (output_ == nullptr || !output_->IsOpen()) {
        status_ = MDF_ERRORCREATINGOUTPUTFILE;
        return;
    }
    document_ = &output_->Document();
}

void TextReader::Fail(std::int32_t status) {
    if (status_ == 0) {
        status_ = status;
    }
}

bool TextReader::Check(bool done) {
    if (!done) {
        Fail(output_->FailureStatus());
    }
    return done;
}

bool TextReader::Rewind() {
    input_->ClearError();
    if (input_->Seek(0) != 0 || input_->Tell() != 0) {
        Fail(MDF_SEEKERROR);
        return false;
    }
    return true;
}

void TextReader::Prescan() {
    TextScan scan;
    TextLineSource lines(*input_);
    TextLine line;
    bool first = true;
    form_.lastLineEnded = false;
    while (lines.Next(line)) {
        scan.AddLine(line.bytes);
        if (first && line.end.has_value()) {
            form_.lineEnd = *line.end;
        }
        first = false;
        form_.lastLineEnded = line.end.has_value();
    }
    if (lines.Failed()) {
        Fail(MDF_READERROR);
    }
    form_.utf16 = lines.Utf16();
    encoding_ = scan.Decide(lines.HasByteOrderMark() || form_.utf16 != Utf16Order::kNone);
    form_.utf8 = encoding_ == TextEncoding::kUtf8;
    form_.byteOrderMark = lines.HasByteOrderMark();
    longestLine_ = static_cast<std::uint32_t>(scan.LongestLine(encoding_));
    shortLines_ = longestLine_ <= kShortLineLimit;
}

void TextReader::Read() {
    Prescan();
    if (status_ != 0 || !Rewind()) {
        return;
    }
    document_->SetName("AS");
    Check(document_->WriteCode(CMdfCode("dB0", Flag(shortLines_))) &&
          document_->WriteCode(CMdfCode("dA0", Flag(IsOemText()))) &&
          document_->WriteCode(EncodingCode(form_)) && document_->WriteCode(LineEndCode(form_)) &&
          (form_.utf16 == Utf16Order::kNone || document_->WriteCode(Utf16Code(form_))));
    if (shortLines_) {
        sectionFormat_.SetCode(CMdfCode(
            "si0", Signed(3600), Signed(3600),
            Signed(kColumnWidth * static_cast<std::int32_t>(longestLine_)), Signed(32400)));
    }
    sectionFormat_.SetCode(CMdfCode("sZ0"));
    for (std::uint32_t k = 0; status_ == 0 && k < sectionFormat_.GetCount(); ++k) {
        Check(document_->WriteCodeText(sectionFormat_.GetItem(k)));
    }
    if (status_ == 0) {
        Check(document_->WriteFontDefinition(0, CMdfFontEntry(CDynString())));
    }
    paragraphFormat_.SetCode(CMdfCode("pk0", Signed(0), Signed(0), Signed(0)));
    paragraphFormat_.SetCode(CMdfCode("pH0", Number(kLineSpacing)));
    paragraphFormat_.SetCode(CMdfCode("pS0", Number(kSpacingMultiple)));
    paragraphFormat_.SetCode(CMdfCode("pt0", Number(0)));
    paragraphFormat_.SetCode(CMdfCode("cg0", Number(0)));
    if (paragraphFormat_.GetStatus() != 0) {
        Fail(paragraphFormat_.GetStatus());
    }
    if (status_ == 0) {
        TextLineSource lines(*input_);
        ReadBody(lines);
    }
    Finish();
}

bool TextReader::WriteParagraph(const Paragraph& paragraph) {
    CMdfCodeList format = paragraphFormat_;
    if (paragraph.end != form_.lineEnd) {
        format.SetCode(ParagraphLineEndCode(paragraph.end));
    }
    if (shortLines_ && paragraph.lines == 1) {
        format.SetCode(OneLineParagraphCode());
    }
    if (!Check(document_->WriteParagraphStart(CDynString(), format, 0))) {
        return false;
    }
    for (const char c : paragraph.text) {
        if (!Check(document_->AddPendingChar(c))) {
            return false;
        }
    }
    return true;
}

void TextReader::ReadBody(TextLineSource& lines) {
    TextLine line;
    std::optional<LineText> previous;
    // The paragraph is written once it is known whether the next line joins
    // it. The first one's lines end as the first line does, which is the
    // text's line end; an empty text is one empty paragraph.
    Paragraph paragraph{form_.lineEnd, 1, {}};
    while (status_ == 0 && lines.Next(line)) {
        LineText text = ConvertLine(line.bytes, encoding_, page_);
        if (previous.has_value()) {
            if (Joins(*previous, text, line.end, paragraph.end)) {
                // The blank keeps the last word of the line before apart
                // from the first word of this one; the writer puts the line
                // end back in its place.
                paragraph.text += ' ';
                ++paragraph.lines;
            } else {
                if (!WriteParagraph(paragraph)) {
                    return;
                }
                paragraph = Paragraph{line.end.value_or(form_.lineEnd), 1, {}};
            }
        }
        paragraph.text += text.mdf;
        text.mdf.clear();
        previous = std::move(text);
    }
    if (lines.Failed()) {
        Fail(MDF_READERROR);
        return;
    }
    if (status_ == 0) {
        WriteParagraph(paragraph);
    }
}

bool TextReader::Joins(const LineText& previous, const LineText& next,
                       const std::optional<LineEnd>& next_end, LineEnd paragraph_end) const {
    if (!shortLines_ || !previous.hasText || !next.hasText || next.startsWithBlank ||
        previous.endsSentence || next.startsItem ||
        next_end.value_or(paragraph_end) != paragraph_end) {
        return false;
    }
    // A line that ends a sentence ends its paragraph, and a bullet or a list
    // number starts one: a text of one line a paragraph keeps its
    // paragraphs however short they are. Otherwise the line before ended
    // its paragraph when the first word of this line
    // would have fitted behind it, after one blank, within the longest line.
    return previous.characters + 1 + next.firstWord > longestLine_;
}

void TextReader::Finish() {
    if (status_ == 0) {
        Fail(output_->Finish());
    }
}
