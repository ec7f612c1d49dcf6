#include "filters/text_reader/text_reader.h"

#include <array>
#include <new>

#include "core/file_area.h"
#include "core/file_object.h"
#include "documents/mdf_code.h"
#include "documents/mdf_font_table.h"
#include "documents/mdf_status.h"
#include "documents/mdf_value.h"

namespace {

constexpr int kLineFeed = 10;
constexpr int kCarriageReturn = 13;
constexpr int kEndOfFileMark = 26;

// One MDF line of 1/6 inch, and a line-spacing multiple of 1 (times 256).
constexpr std::int32_t kLineSpacing = 600;
constexpr std::int32_t kSpacingMultiple = 256;
// MDF units of one character column in the section layout.
constexpr std::int32_t kColumnWidth = 300;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

CMdfValue Signed(std::int32_t value) {
    return CMdfValue(kMdfValueSigned, value);
}
CMdfValue Number(std::int32_t value) {
    return CMdfValue(kMdfValueNumber, value);
}
CMdfValue Flag(bool value) {
    return CMdfValue(kMdfValueFlag, value ? 1 : 0);
}

// Whether the upper-half bytes counted in `histogram` (index 0 is byte 128)
// look like OEM text: letters with accents of the OEM pages against the
// small letters with accents of Windows-1252.
bool LooksLikeOemText(const std::array<std::uint32_t, 128>& histogram) {
    const auto count = [&histogram](int from, int to) {
        std::uint32_t total = 0;
        for (int byte = from; byte <= to; ++byte) {
            total += histogram[byte - 128];
        }
        return total;
    };
    const std::uint32_t oem = count(129, 141) + count(147, 152) + count(160, 168);
    const std::uint32_t windows =
        count(191, 191) + count(224, 239) + count(241, 246) + count(249, 253);
    if (oem >= 28) {
        return oem / 28 > windows / 30;
    }
    return oem > windows;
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

int TextReader::ReadRawByte() {
    if (lookahead_ >= 0) {
        const int byte = lookahead_;
        lookahead_ = -1;
        return byte;
    }
    const int byte = input_->GetChar();
    if (byte < 0 && !input_->IsEOF()) {
        Fail(MDF_READERROR);
    }
    return byte;
}

int TextReader::ReadInputByte() {
    const int byte = ReadRawByte();
    if (byte == kEndOfFileMark) {
        // The old end-of-file mark as the very last byte ends the text; any
        // other is a blank, as the zero byte is, and no text behind it is
        // lost.
        lookahead_ = ReadRawByte();
        return lookahead_ < 0 ? -1 : ' ';
    }
    return byte == 0 ? ' ' : byte;
}

int TextReader::NextByte() {
    if (pendingChar_ >= 0) {
        const int byte = pendingChar_;
        pendingChar_ = -1;
        return byte;
    }
    return ReadInputByte();
}

bool TextReader::Rewind() {
    lookahead_ = -1;
    input_->ClearError();
    if (input_->Seek(0) != 0 || input_->Tell() != 0) {
        Fail(MDF_SEEKERROR);
        return false;
    }
    return true;
}

void TextReader::Prescan() {
    std::array<std::uint32_t, 128> histogram{};
    std::uint32_t length = 0;
    longestLine_ = 0;
    const auto end_line = [this, &length] {
        if (length > longestLine_) {
            longestLine_ = length;
        }
        length = 0;
    };
    bool after_return = false;
    for (int byte = ReadInputByte(); byte >= 0; byte = ReadInputByte()) {
        if (after_return) {
            after_return = false;
            if (byte == kLineFeed) {
                end_line();
                continue;
            }
        }
        if (byte == kLineFeed) {
            end_line();
        } else if (byte == kCarriageReturn) {
            after_return = true;
        } else {
            ++length;
            if (byte >= 128) {
                ++histogram[byte - 128];
            }
        }
    }
    // The last line counts whether or not a line end closes it.
    end_line();
    shortLines_ = longestLine_ <= kShortLineLimit;
    oemText_ = LooksLikeOemText(histogram);
}

void TextReader::Read() {
    Prescan();
    if (status_ != 0 || !Rewind()) {
        return;
    }
    document_->SetName("AS");
    Check(document_->WriteCode(CMdfCode("dB0", Flag(shortLines_))) &&
          document_->WriteCode(CMdfCode("dA0", Flag(oemText_))));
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
    if (status_ == 0 && WriteParagraphStart()) {
        ReadBody();
    }
    Finish();
}

bool TextReader::WriteParagraphStart() {
    return Check(document_->WriteParagraphStart(CDynString(), paragraphFormat_, 0));
}

void TextReader::AppendTextByte(int byte, std::string& out) const {
    switch (byte) {
    case '\\':
        out += "\\092";
        break;
    case '<':
        out += "\\060";
        break;
    case '>':
        out += "\\062";
        break;
    default:
        out += static_cast<char>(oemText_ ? OemToWindows(static_cast<unsigned char>(byte), page_)
                                          : byte);
        break;
    }
}

bool TextReader::WritePendingText(const std::string& text) {
    for (const char c : text) {
        if (!Check(document_->AddPendingChar(c))) {
            return false;
        }
    }
    return true;
}

void TextReader::ReadBody() {
    if (!shortLines_) {
        ReadLongLines();
        return;
    }
    while (status_ == 0 && ReadLine()) {
    }
}

void TextReader::ReadLongLines() {
    int previous = -1;
    std::string text;
    for (int byte = ReadInputByte(); status_ == 0 && byte >= 0; byte = ReadInputByte()) {
        if (byte == kCarriageReturn || (byte == kLineFeed && previous != kCarriageReturn)) {
            if (!WritePendingText(text) || !WriteParagraphStart()) {
                return;
            }
            text.clear();
        } else if (byte != kLineFeed) {
            AppendTextByte(byte, text);
        }
        previous = byte;
    }
    if (status_ == 0) {
        WritePendingText(text);
    }
}

bool TextReader::ReadLine() {
    if (textEnded_) {
        return false;
    }
    lineBuffer_.clear();
    bool any_byte = false;
    for (;;) {
        int byte = NextByte();
        if (byte < 0) {
            textEnded_ = true;
            break;
        }
        any_byte = true;
        if (byte == kLineFeed) {
            // A line feed alone ends a line as a carriage return and line
            // feed do: the blank keeps the last word of the line apart from
            // the first word of the next.
            lineBuffer_ += ' ';
            break;
        }
        if (byte == kCarriageReturn) {
            byte = ReadInputByte();
            if (byte == kLineFeed) {
                lineBuffer_ += ' ';
                break;
            }
            if (byte < 0) {
                textEnded_ = true;
                break;
            }
            // A lone carriage return is dropped; the byte after it comes next.
            pendingChar_ = byte;
            continue;
        }
        // The line is kept raw here and escaped below, after the OEM
        // conversion of its upper-half bytes.
        lineBuffer_ += static_cast<char>(byte);
    }
    if (!any_byte || status_ != 0) {
        return false;
    }

    std::size_t first = 0;
    while (first < lineBuffer_.size() && IsBlank(lineBuffer_[first])) {
        ++first;
    }
    if (first == lineBuffer_.size()) {
        // An empty line ends the paragraph before it and is one of its own.
        if (previousLineLength_ != 0) {
            previousLineLength_ = 0;
            if (!WriteParagraphStart()) {
                return false;
            }
        }
        return WriteParagraphStart() && !textEnded_;
    }

    std::string escaped;
    for (const char c : lineBuffer_) {
        AppendTextByte(static_cast<unsigned char>(c), escaped);
    }
    if (previousLineLength_ > 0) {
        // A first word that would have fitted at the end of the line before
        // means that line ended its paragraph.
        std::size_t word_end = first;
        while (word_end < lineBuffer_.size() && !IsBlank(lineBuffer_[word_end])) {
            ++word_end;
        }
        std::size_t word_length = 0;
        for (std::size_t k = first; k < word_end; ++k) {
            word_length +=
                (lineBuffer_[k] == '\\' || lineBuffer_[k] == '<' || lineBuffer_[k] == '>') ? 4 : 1;
        }
        if (previousLineLength_ < longestLine_ &&
            word_length + 2 < longestLine_ - previousLineLength_ && !WriteParagraphStart()) {
            return false;
        }
        previousLineLength_ = 0;
    }
    if (!WritePendingText(escaped)) {
        return false;
    }
    previousLineLength_ = escaped.size();
    return !textEnded_;
}

void TextReader::Finish() {
    if (status_ == 0) {
        Fail(output_->Finish());
    }
}
