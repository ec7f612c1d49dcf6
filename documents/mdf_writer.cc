/*
 * Turns font tables, code lists, codes and text into bytes for PutBytes, copies stored chunks to a
 * writer, and supplies a writer that puts the bytes in a file. That writer fills a file under a
 * partial name, and Close gives it the target's name only if no error was met. An error stays in
 * status_ and stops further writing, while the functions that write codes and text return 0
 * whatever happens.
 */
#include "documents/mdf_writer.h"

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_object.h"
#include "platform/file_system.h"

int CMdfWriter::WriteFontTable(const CMdfFontTable& fonts) {
    for (std::uint32_t position = 0; position < fonts.GetCount(); ++position) {
        WriteCode(MdfFontCode(static_cast<std::int32_t>(position), fonts.GetAt(position)));
    }
    return 0;
}

int CMdfWriter::WriteCodeList(const CMdfCodeList& codes) {
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        WriteCode(codes.GetItem(k));
    }
    return 0;
}

int CMdfWriter::WriteCode(const CMdfCode& code) {
    return WriteString(code.GetText());
}

int CMdfWriter::WriteChar(char character) {
    PutBytes(&character, 1);
    return 0;
}

int CMdfWriter::WriteString(const CDynString& text) {
    const char* bytes = text.GetStr();
    for (std::uint32_t left = text.GetLength(); left > 0;) {
        // PutBytes takes a 16-bit length; without the pieces the cast would drop the high bits of
        // a longer one.
        const std::uint32_t piece = left < kMostBytes ? left : kMostBytes;
        PutBytes(bytes, static_cast<std::uint16_t>(piece));
        bytes += piece;
        left -= piece;
    }
    return 0;
}

// The result speaks for the store alone; a failure of the writer has to be asked of the writer.
bool WriteChunkSection(CMdfChunkStore& store, std::int32_t section, CMdfWriter& writer) {
    // Chunks reach the writer in pieces of at most this many bytes.
    constexpr std::uint32_t kTransferPiece = 4095;
    if (store.Rewind(section)) {
        char buffer[kTransferPiece];
        while (store.Remaining(section) > 0) {
            const std::uint32_t count = store.Read(section, buffer, kTransferPiece);
            if (count == 0) {
                break;
            }
            writer.PutBytes(buffer, static_cast<std::uint16_t>(count));
            if (!store.Step(section, kTransferPiece)) {
                break;
            }
        }
    }
    return store.GetStatus() == 0;
}

CMdfStreamWriter::CMdfStreamWriter(const CDynString& path)
    : target_(ResolvedFileName(AREA_TEMP, path)), partial_(target_ + ".part") {
    // What an earlier writer left under the partial name goes, and the file
    // is made new: never an entry that is there, so that a link (or a hard
    // link to a file elsewhere) put under that name is never written.
    DeleteAreaFile(AREA_AS_GIVEN, partial_);
    if (platform::CreateSharedNewFile(partial_.GetStr())) {
        file_ = OpenBufferedReadWrite(AREA_AS_GIVEN, partial_, 'b');
    }
    if (file_ == nullptr) {
        status_ = FILE_OPEN_ERROR;
        return;
    }
    TakeFileError();
}

// Closing also puts the file in place, so an unwanted one has to be given up with Abandon first.
CMdfStreamWriter::~CMdfStreamWriter() {
    Close();
}

void CMdfStreamWriter::TakeFileError() {
    // FILE_OK does not clear status_, so an earlier error is kept.
    if (file_ != nullptr && file_->GetError() != FILE_OK) {
        status_ = file_->GetError();
    }
}

void CMdfStreamWriter::PutBytes(const char* bytes, std::uint16_t length) {
    if (file_ == nullptr || status_ != 0 || length == 0) {
        return;
    }
    file_->Write(bytes, length);
    TakeFileError();
}

std::int32_t CMdfStreamWriter::Close() {
    // A second call, such as the destructor's after an explicit Close, only repeats the status.
    if (file_ == nullptr) {
        return status_;
    }
    // Flushing must come before the reset, while file_ can still be asked for the error of a late
    // write.
    file_->Flush();
    TakeFileError();
    file_.reset();
    if (status_ == 0 && !platform::ReplaceFileName(partial_.GetStr(), target_.GetStr())) {
        status_ = FILE_WRITE_ERROR;
    }
    if (status_ != 0) {
        DeleteAreaFile(AREA_AS_GIVEN, partial_);
    }
    return status_;
}

void CMdfStreamWriter::Abandon() {
    if (file_ == nullptr) {
        return;
    }
    // With file_ gone, the destructor's Close returns at once and leaves the target alone.
    file_.reset();
    DeleteAreaFile(AREA_AS_GIVEN, partial_);
}
