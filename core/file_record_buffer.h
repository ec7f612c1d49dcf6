#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "core/record_buffer.h"
#include "core/win32_file.h"

// A record stack whose spill goes to a file of its own, made anew in the
// temporary area (AREA_TEMP) and deleted with the buffer.
//
// Errors besides those of CRecordBuffer: the file's error state
// (FILE_READ_ERROR, FILE_WRITE_ERROR, FILE_SEEK_ERROR; core/file_object.h)
// after a failed read or write, and kRecordBufferNoRoom when the file could
// not be made.
class CFileRecordBuffer : public CRecordBuffer {
public:
    // A block of `size` bytes (see CRecordBuffer) over the file `name`,
    // resolved in AREA_TEMP and created new and empty. The file is made only
    // when the block was had.
    CFileRecordBuffer(std::int32_t size, const CDynString& name);
    // Deletes the file from disk.
    ~CFileRecordBuffer() override;

    // The file, null when it could not be made.
    const CWin32File* GetFile() const { return file_.get(); }

protected:
    void ReadAt(std::uint8_t* block, std::int32_t offset, std::int32_t count) override;
    void WriteAt(const std::uint8_t* block, std::int32_t offset, std::int32_t count) override;

private:
    // Moves the file's error, if any, into the buffer.
    void TakeFileError();

    std::unique_ptr<CWin32File> file_;
};
