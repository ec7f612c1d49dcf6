/*
 * Carries the spill of a record stack to and from a temporary file. Each transfer seeks, moves the
 * bytes and then passes any file error on to the buffer, where the owner finds it.
 */
#include "core/file_record_buffer.h"

#include "core/file_area.h"
#include "core/file_open.h"

CFileRecordBuffer::CFileRecordBuffer(std::int32_t size, const CDynString& name)
    : CRecordBuffer(size) {
    if (!HasBlock()) {
        // The base got no block, so no file is made; file_ stays null, which the transfers below
        // check for.
        return;
    }
    file_ = OpenWin32File(AREA_TEMP, name, 0);
    if (file_ == nullptr) {
        SetError(kRecordBufferNoRoom);
        return;
    }
    TakeFileError();
}

CFileRecordBuffer::~CFileRecordBuffer() {
    if (file_ != nullptr) {
        file_->Delete();
    }
}

void CFileRecordBuffer::TakeFileError() {
    if (file_->GetError() != FILE_OK) {
        SetError(file_->GetError());
        // Cleared because a file that holds an error ignores later reads, writes and seeks.
        file_->ClearError();
    }
}

void CFileRecordBuffer::ReadAt(std::uint8_t* block, std::int32_t offset, std::int32_t count) {
    if (file_ == nullptr) {
        SetError(FILE_READ_ERROR);
        return;
    }
    file_->Seek(offset);
    // The stack below the window was written whole, so a read that comes
    // back short means the file lost data.
    if (!ReadExactly(*file_, block, static_cast<std::uint32_t>(count)) &&
        file_->GetError() == FILE_OK) {
        file_->SetError(FILE_READ_ERROR);
    }
    TakeFileError();
}

void CFileRecordBuffer::WriteAt(const std::uint8_t* block, std::int32_t offset,
                                std::int32_t count) {
    if (file_ == nullptr) {
        SetError(FILE_WRITE_ERROR);
        return;
    }
    file_->Seek(offset);
    file_->Write(block, static_cast<std::uint32_t>(count));
    TakeFileError();
}
