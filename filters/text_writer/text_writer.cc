/*
 * Converts a document in two steps: ReadHeader settles encoding, line ends and width, then
 * WriteBody turns the body's items into calls on the LineWrapper, whose sink leads through Put,
 * which recodes for UTF-16, to PutBytes and the output. WriteText looks characters up in a table
 * that ReadHeader builds, so the header has to be read first. Failures meet in status_, which
 * stops the body loop and further output. When WriteBody sets needsUtf8_, Write drops the result
 * and runs both steps again with forceUtf8_ set.
 */
#include "filters/text_writer/text_writer.h"

#include <new>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_object.h"
#include "documents/mdf_code.h"
#include "documents/mdf_reader.h"
#include "documents/mdf_status.h"
#include "documents/mdf_unicode_char.h"
#include "platform/file_system.h"
#include "platform/system_name.h"
#include "platform/temp_file.h"
#include "platform/unicode_text.h"

namespace {

// MDF units of one character column in the section layout.
constexpr std::int32_t kColumnWidth = 300;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The document is opened first, so a source that cannot be opened leaves no new file beside the
// target.
TextWriter::TextWriter(const CDynString& source, const CDynString& target, OemCodePage page)
    : page_(page), sourcePath_(source), targetPath_(ResolvedFileName(AREA_USER, target)),
      wrapper_([this](std::string_view bytes) { Put(bytes); }) {
    if (!OpenDocument()) {
        Fail(MDF_INPUTFILEOPENERROR);
        return;
    }
    if (!OpenPartialFile()) {
        Fail(MDF_ERRORCREATINGOUTPUTFILE);
    }
}

TextWriter::~TextWriter() {
    if (!committed_) {
        DropPartialFile();
    }
}

bool TextWriter::OpenDocument() {
    document_.reset(new (std::nothrow) CFilterMdfDocument(sourcePath_, false));
    if (document_ == nullptr || document_->GetStatus() != 0) {
        document_.reset();
        return false;
    }
    return true;
}

bool TextWriter::OpenPartialFile() {
    const std::string partial = platform::CreateFileBeside(targetPath_.GetStr());
    if (!partial.empty()) {
        partialPath_ = CDynString(partial.c_str());
        output_ = OpenBufferedReadWrite(AREA_AS_GIVEN, partialPath_, 'b');
    }
    return output_ != nullptr && output_->GetError() == FILE_OK;
}

// Closes the file before deleting it, and empties the path so that a second call, as from the
// destructor after a failed second pass, deletes nothing.
void TextWriter::DropPartialFile() {
    output_.reset();
    if (partialPath_.GetLength() != 0) {
        DeleteAreaFile(AREA_AS_GIVEN, partialPath_);
        partialPath_.Empty();
    }
}

void TextWriter::Fail(std::int32_t status) {
    if (status_ == 0) {
        status_ = status;
    }
}

bool TextWriter::Write() {
    if (ReadHeader()) {
        WriteBody();
    }
    if (status_ == 0 && needsUtf8_) {
        WriteAgainInUtf8();
    }
    // Buffered bytes can still fail to be written, so the flush is checked while the old target is
    // in place.
    if (status_ == 0) {
        output_->Flush();
        if (output_->GetError() != FILE_OK) {
            Fail(output_->GetError());
        }
    }
    if (status_ != 0) {
        return false;
    }
    // The file is closed before it takes the target's name. If that fails, committed_ stays false
    // and the destructor deletes the new file.
    output_.reset();
    if (!platform::ReplaceFileName(partialPath_.GetStr(), targetPath_.GetStr())) {
        Fail(MDF_ERRORCREATINGOUTPUTFILE);
        return false;
    }
    committed_ = true;
    return true;
}

// Brings the fields that the first pass changed back to their initial values; a new field set
// while reading needs its reset here too. forceUtf8_ stays set, so the second pass cannot ask for
// a third.
bool TextWriter::WriteAgainInUtf8() {
    DropPartialFile();
    if (!OpenDocument()) {
        Fail(MDF_INPUTFILEOPENERROR);
        return false;
    }
    if (!OpenPartialFile()) {
        Fail(MDF_ERRORCREATINGOUTPUTFILE);
        return false;
    }
    forceUtf8_ = true;
    needsUtf8_ = false;
    shortLines_ = true;
    oemText_ = false;
    form_ = TextForm();
    lineWidth_ = kDefaultLineWidth;
    widthFromHeader_ = false;
    firstParagraph_ = true;
    // A fresh wrapper drops the word, blanks and column held from the abandoned pass, which would
    // otherwise come out in the new text.
    wrapper_ = LineWrapper([this](std::string_view bytes) { Put(bytes); });
    if (ReadHeader()) {
        WriteBody();
    }
    return status_ == 0;
}

bool TextWriter::ReadHeader() {
    if (!document_->BeginRead()) {
        Fail(document_->GetStatus());
        return false;
    }
    CMdfCode code;
    while (document_->ReadHeaderCode(code)) {
        if (code.GetClass() != 'd' || TakeTextFormCode(code, form_)) {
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
        return false;
    }
    // Has to come before MakeCharacterTable, which chooses its entries by form_.utf8. The new text
    // gets no byte-order mark, whatever the header said.
    if (forceUtf8_) {
        form_.utf8 = true;
        form_.byteOrderMark = false;
    }
    MakeCharacterTable();
    if (form_.utf16 != Utf16Order::kNone) {
        // The mark goes straight to PutBytes, as Put would take its two bytes for UTF-8 and
        // convert them.
        PutBytes(form_.utf16 == Utf16Order::kBigEndian ? "\xFE\xFF" : "\xFF\xFE");
    } else if (form_.utf8 && form_.byteOrderMark) {
        Put(kByteOrderMark);
    }
    paragraphEnd_ = form_.lineEnd;
    return status_ == 0;
}

// The index is the document's Windows-1252 byte: 0xE9 becomes C3 A9 in UTF-8, 0x82 in OEM page
// 850, and stays 0xE9 in a Windows-1252 text.
void TextWriter::MakeCharacterTable() {
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        if (form_.utf8) {
            characterBytes_[c] = platform::SystemText(std::string(1, static_cast<char>(c)));
        } else {
            characterBytes_[c] =
                std::string(1, static_cast<char>(oemText_ ? WindowsToOem(c, page_) : c));
        }
    }
}

void TextWriter::TakeSectionWidth(const CMdfCodeList& codes) {
    // The header's width outranks the section layouts: with 9000 in the header and 3000 in the
    // body, lines hold 9000 / 300 = 30 characters, not 10.
    if (widthFromHeader_) {
        return;
    }
    const CMdfCode layout = codes.FindCode('s', 'i');
    if (!layout.IsEmpty()) {
        lineWidth_ = layout.GetArg(2).GetNumber() / kColumnWidth;
    }
}

std::size_t TextWriter::WrapWidth() const {
    // 0 tells the wrapper to break no line. A negative width must not reach the cast, which would
    // make it huge.
    return shortLines_ && lineWidth_ > 0 ? static_cast<std::size_t>(lineWidth_) : 0;
}

void TextWriter::WriteBody() {
    while (status_ == 0 && !needsUtf8_ && document_->ReadNext()) {
        switch (document_->GetItemKind()) {
        case kMdfItemStyle:
            TakeSectionWidth(document_->GetItemCodes());
            break;
        case kMdfItemParagraph: {
            const CMdfCode start = document_->GetItemCodes().FindCode('p', 'a');
            if (!start.IsEmpty()) {
                StartParagraph(static_cast<std::uint16_t>(start.GetArg(0).GetNumber()));
            }
            break;
        }
        case kMdfItemText:
            WriteText(document_->GetItemText());
            break;
        case kMdfItemExtended: {
            const std::uint32_t code_point = UnicodeCharOf(document_->GetItemCodes().GetItem(0));
            if (code_point != 0 && !WriteUnicodeChar(code_point)) {
                needsUtf8_ = true;
            }
            break;
        }
        default:
            break;
        }
    }
    if (document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    if (status_ != 0 || needsUtf8_) {
        return;
    }
    wrapper_.EndParagraph();
    if (form_.lastLineEnded) {
        Put(LineEndBytes(paragraphEnd_));
    }
}

// The order matters: the wrapper first puts out the previous paragraph's last word and blanks,
// then comes that paragraph's own line end, and paragraphEnd_ changes after that.
void TextWriter::StartParagraph(std::uint16_t style) {
    wrapper_.EndParagraph();
    if (!firstParagraph_) {
        Put(LineEndBytes(paragraphEnd_));
    }
    firstParagraph_ = false;
    const CMdfCodeList& format = document_->GetStyleTable().GetDefinition(style);
    paragraphEnd_ = ParagraphLineEnd(format, form_.lineEnd);
    wrapper_.StartParagraph(ParagraphIsWrapped(format) ? WrapWidth() : 0,
                            LineEndBytes(paragraphEnd_));
}

void TextWriter::WriteText(const CDynString& text) {
    const char* bytes = text.GetStr();
    const std::size_t length = static_cast<std::size_t>(text.GetLength());
    for (std::size_t k = 0; k < length; ++k) {
        auto c = static_cast<unsigned char>(bytes[k]);
        // An escape is a backslash and three decimal digits: \200 gives 2 * 100 + 0 * 10 + 0 =
        // 200, the byte 0xC8. With fewer digits, as in \09 at the end of a run, the backslash is
        // an ordinary character.
        if (c == '\\' && k + 3 < length && IsDigit(bytes[k + 1]) && IsDigit(bytes[k + 2]) &&
            IsDigit(bytes[k + 3])) {
            c = static_cast<unsigned char>((bytes[k + 1] - '0') * 100 + (bytes[k + 2] - '0') * 10 +
                                           (bytes[k + 3] - '0'));
            k += 3;
        } else if (c == '\n') {
            // A line feed of the MDF file itself is no text.
            continue;
        }
        // Tested after decoding, so an escaped blank, \032, is a place to wrap too.
        if (c == ' ') {
            wrapper_.AddBlank();
        } else {
            wrapper_.AddCharacter(characterBytes_[c]);
        }
    }
}

bool TextWriter::WriteUnicodeChar(std::uint32_t code_point) {
    if (!form_.utf8) {
        return false;
    }
    std::string character;
    platform::AppendUtf8(character, code_point);
    wrapper_.AddCharacter(character);
    return true;
}

void TextWriter::Put(std::string_view bytes) {
    if (form_.utf16 == Utf16Order::kNone) {
        PutBytes(bytes);
        return;
    }
    // What is put is whole UTF-8 characters.
    std::string units;
    for (std::size_t k = 0; k < bytes.size();) {
        const platform::Utf8Step step = platform::ReadUtf8(bytes, k);
        platform::AppendUtf16(units,
                              step.kind == platform::Utf8Step::Kind::kCharacter
                                  ? step.code_point
                                  : platform::kReplacementCharacter,
                              form_.utf16 == Utf16Order::kBigEndian);
        k += step.length;
    }
    PutBytes(units);
}

// Does nothing once a failure is recorded, so callers can go on without checking each write.
void TextWriter::PutBytes(std::string_view bytes) {
    if (status_ != 0 || output_ == nullptr || bytes.empty()) {
        return;
    }
    if (output_->Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())) < 0 ||
        output_->GetError() != FILE_OK) {
        Fail(output_->GetError() != FILE_OK ? output_->GetError() : FILE_WRITE_ERROR);
    }
}
