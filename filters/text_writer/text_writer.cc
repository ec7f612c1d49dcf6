#include "filters/text_writer/text_writer.h"

#include <new>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_object.h"
#include "documents/mdf_code.h"
#include "documents/mdf_reader.h"
#include "documents/mdf_status.h"
#include "platform/file_system.h"
#include "platform/temp_file.h"

namespace {

// MDF units of one character column in the section layout.
constexpr std::int32_t kColumnWidth = 300;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks and control characters end a word; a carriage return belongs to
// the word.
bool EndsWord(unsigned char c) {
    return c <= ' ' && c != '\r' && c != '\n';
}

} // namespace

TextWriter::TextWriter(const CDynString& source, const CDynString& target, OemCodePage page)
    : page_(page), targetPath_(ResolvedFileName(AREA_USER, target)) {
    document_.reset(new (std::nothrow) CFilterMdfDocument(source, false));
    if (document_ == nullptr || document_->GetStatus() != 0) {
        document_.reset();
        Fail(MDF_INPUTFILEOPENERROR);
        return;
    }
    const std::string partial = platform::CreateFileBeside(targetPath_.GetStr());
    if (!partial.empty()) {
        partialPath_ = CDynString(partial.c_str());
        output_ = OpenBufferedReadWrite(AREA_AS_GIVEN, partialPath_, 'b');
    }
    if (output_ == nullptr || output_->GetError() != FILE_OK) {
        Fail(MDF_ERRORCREATINGOUTPUTFILE);
    }
}

TextWriter::~TextWriter() {
    output_.reset();
    if (!committed_ && partialPath_.GetLength() != 0) {
        DeleteAreaFile(AREA_AS_GIVEN, partialPath_);
    }
}

void TextWriter::Fail(std::int32_t status) {
    if (status_ == 0) {
        status_ = status;
    }
}

bool TextWriter::Write() {
    shortLines_ = true;
    lineWidth_ = kDefaultLineWidth;
    if (ReadHeader()) {
        WriteBody();
    }
    if (status_ == 0) {
        output_->Flush();
        if (output_->GetError() != FILE_OK) {
            Fail(output_->GetError());
        }
    }
    if (status_ != 0) {
        return false;
    }
    output_.reset();
    if (!platform::ReplaceFileName(partialPath_.GetStr(), targetPath_.GetStr())) {
        Fail(MDF_ERRORCREATINGOUTPUTFILE);
        return false;
    }
    committed_ = true;
    return true;
}

bool TextWriter::ReadHeader() {
    if (!document_->BeginRead()) {
        Fail(document_->GetStatus());
        return false;
    }
    CMdfCode code;
    while (document_->ReadHeaderCode(code)) {
        if (code.GetClass() != 'd') {
            continue;
        }
        switch (code.GetCodeLetter()) {
        case 'A':
            oemText_ = code.GetArg(0).GetNumber() != 0;
            break;
        case 'B':
            shortLines_ = code.GetArg(0).GetNumber() != 0;
            break;
        case 'i':
            lineWidth_ = code.GetArg(2).GetNumber() / kColumnWidth;
            widthFromHeader_ = true;
            break;
        default:
            break;
        }
    }
    if (document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    return status_ == 0;
}

void TextWriter::TakeSectionWidth(const CMdfCodeList& codes) {
    if (widthFromHeader_) {
        return;
    }
    const CMdfCode layout = codes.FindCode('s', 'i');
    if (!layout.IsEmpty()) {
        lineWidth_ = layout.GetArg(2).GetNumber() / kColumnWidth;
    }
}

void TextWriter::WriteBody() {
    while (status_ == 0 && document_->ReadNext()) {
        switch (document_->GetItemKind()) {
        case kMdfItemStyle:
            TakeSectionWidth(document_->GetItemCodes());
            break;
        case kMdfItemParagraph:
            if (document_->GetItemCodes().FindCode('p', 'a').IsEmpty()) {
                break;
            }
            PutWord();
            if (!firstParagraph_) {
                PutLineEnd();
            }
            firstParagraph_ = false;
            column_ = 0;
            break;
        case kMdfItemText:
            WriteText(DecodeText(document_->GetItemText()));
            break;
        default:
            break;
        }
    }
    if (document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    PutWord();
}

std::string TextWriter::DecodeText(const CDynString& text) const {
    const char* bytes = text.GetStr();
    const std::size_t length = static_cast<std::size_t>(text.GetLength());
    std::string decoded;
    decoded.reserve(length);
    for (std::size_t k = 0; k < length; ++k) {
        unsigned char c = static_cast<unsigned char>(bytes[k]);
        if (c == '\\' && k + 3 < length && IsDigit(bytes[k + 1]) && IsDigit(bytes[k + 2]) &&
            IsDigit(bytes[k + 3])) {
            c = static_cast<unsigned char>((bytes[k + 1] - '0') * 100 + (bytes[k + 2] - '0') * 10 +
                                           (bytes[k + 3] - '0'));
            k += 3;
        } else if (c == '\n') {
            continue;
        }
        decoded += static_cast<char>(oemText_ ? WindowsToOem(c, page_) : c);
    }
    return decoded;
}

void TextWriter::WriteText(const std::string& text) {
    if (shortLines_ && lineWidth_ > 0) {
        WriteWrapped(text);
    } else {
        Put(text);
    }
}

void TextWriter::WriteWrapped(const std::string& text) {
    const auto width = static_cast<std::size_t>(lineWidth_);
    for (const char c : text) {
        word_ += c;
        if (EndsWord(static_cast<unsigned char>(c))) {
            PutWord();
            continue;
        }
        // A word longer than a line is cut where the line is full.
        if (word_.size() > width) {
            std::size_t used = static_cast<std::size_t>(column_);
            if (used >= width) {
                PutLineEnd();
                used = 0;
            }
            const std::size_t room = width - used;
            Put(word_.substr(0, room));
            word_.erase(0, room);
            PutLineEnd();
            column_ = 0;
        }
    }
}

void TextWriter::PutWord() {
    if (word_.empty()) {
        return;
    }
    // The blank that ends a word may stand past the width: a line as wide
    // as the widest line of the text stays one line.
    const bool ends_with_blank = EndsWord(static_cast<unsigned char>(word_.back()));
    const auto fitting = static_cast<std::int32_t>(word_.size() - (ends_with_blank ? 1 : 0));
    if (column_ > 0 && column_ + fitting > lineWidth_) {
        PutLineEnd();
        column_ = 0;
    }
    Put(word_);
    column_ += static_cast<std::int32_t>(word_.size());
    word_.clear();
}

void TextWriter::PutLineEnd() {
    Put("\r\n");
}

void TextWriter::Put(const std::string& bytes) {
    if (status_ != 0 || bytes.empty()) {
        return;
    }
    if (output_->Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())) < 0 ||
        output_->GetError() != FILE_OK) {
        Fail(output_->GetError() != FILE_OK ? output_->GetError() : FILE_WRITE_ERROR);
    }
}
