#pragma once

#include <cstdint>

#include "core/stream.h"

// A stream over a system file. Its name is the resolved name of the file
// layer (core/file_area.h), in the engine's text.
//
// The layer may close the file to free a system handle (see
// core/open_file_list.h). The file then keeps its position, and its next
// Seek, Tell, GetLength, Read, Write or ReadSome reopens it in the
// open-existing mode with the same access and seeks back, so its owner does
// not notice.
class CWin32File : public CStream {
public:
    CWin32File() = default;
    // A closed file; nothing is opened yet.
    CWin32File(const CDynString& name, bool share, bool write, bool read);
    // Closes the file; the node leaves its list.
    ~CWin32File() override;

    bool CanClose() const override { return true; }
    // When closed: opens the existing file with the file's access, freeing a
    // handle and trying once more when that fails (FILE_OPEN_ERROR when it
    // fails again), then seeks to the saved position (FILE_SEEK_ERROR).
    void Open() override;
    // When open: saves the position and closes the system file.
    void Close() override;
    // Closes the file when it is open, then deletes it by name.
    void Delete() override;
    // When closed: makes the file anew (empty) and opens it, with the same
    // single retry as Open; the position is not restored.
    void Create() override;
    // When closed: opens the existing file, with the same single retry as
    // Open; returns 0, or the system error code of the failed open
    // (platform/file_error.h) with FILE_OPEN_ERROR set. Returns 0 when the
    // file is open already.
    int OpenExisting() override;

    // The system handle: -1 while closed or after a failed open.
    int GetHandle() const override { return handle_; }
    void Seek(std::int32_t position) override;
    std::int32_t Tell() override;
    // 0 also when the file cannot be reopened.
    std::int32_t GetLength() override;
    // One system read. FILE_READ_ERROR when it fails or finds nothing to
    // read; fewer bytes than asked are not an error. A count of 0 reads
    // nothing and is no error.
    void Read(void* buffer, std::uint32_t count) override;
    void Write(const void* buffer, std::uint32_t count) override;
    void ReadSome(void* buffer, std::uint32_t count, std::uint32_t& count_read) override;

    // Opens the system file `name`: for reading when `read` is set, for
    // writing when `write` is set, shared for reading and writing with other
    // opens when `share` is set (else excluding them), made anew when
    // `create` is set (else it must exist). Returns the handle or -1.
    virtual int OpenHandle(const CDynString& name, bool read, bool write, bool share, bool create);

protected:
    int handle_ = -1;

private:
    // OpenHandle, and once more after FreeFileHandle when it fails. Sets
    // FILE_OPEN_ERROR and returns the system error when both fail; marks the
    // file open and returns 0 otherwise.
    int OpenWithRetry(bool create);
    // Open for an operation: false when the file holds an error afterwards.
    bool Reopen();
};
