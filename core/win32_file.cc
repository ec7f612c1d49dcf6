/*
 * Implements a stream over a platform file handle that is opened on demand. Seek, Tell, GetLength
 * and the read and write calls go through Reopen, so a file closed in between is opened again at
 * the position Close saved. Failures are kept in error_, and while it is set these calls do no
 * file work.
 */
#include "core/win32_file.h"

#include "core/open_file_list.h"
#include "platform/file_error.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"

CWin32File::CWin32File(const CDynString& name, bool share, bool write, bool read)
    : CStream(name, share, write, read) {}

CWin32File::~CWin32File() {
    // Named with its class because virtual dispatch in a destructor does not reach a derived class
    // anyway; a file already closed is left alone.
    CWin32File::Close();
}

int CWin32File::OpenHandle(const CDynString& name, bool read, bool write, bool share, bool create) {
    return platform::OpenFileHandle(name.GetStr(), read, write, share, create);
}

int CWin32File::OpenWithRetry(bool create) {
    handle_ = OpenHandle(name_, read_, write_, share_, create);
    if (handle_ == -1) {
        // Whatever the reason, one more try after giving back a handle: the
        // common one is that the process has none left.
        FreeFileHandle();
        handle_ = OpenHandle(name_, read_, write_, share_, create);
    }
    if (handle_ == -1) {
        error_ = FILE_OPEN_ERROR;
        // The result must be nonzero on failure, since callers take 0 as success; a general
        // failure stands in when the platform recorded no error.
        const int error = platform::LastFileError();
        return error != platform::kFileErrorNone ? error : platform::kFileErrorGeneralFailure;
    }
    open_ = true;
    return 0;
}

void CWin32File::Open() {
    if (!IsClosed()) {
        return;
    }
    if (OpenWithRetry(false) != 0) {
        return;
    }
    // A new handle starts at the beginning, so it is moved to the saved position. If that fails
    // the handle stays open, but the error makes Reopen answer false.
    if (platform::SeekFileHandle(handle_, position_, platform::SeekOrigin::kBegin) < 0) {
        error_ = FILE_SEEK_ERROR;
    }
}

void CWin32File::Create() {
    if (IsClosed()) {
        OpenWithRetry(true);
    }
}

int CWin32File::OpenExisting() {
    return IsClosed() ? OpenWithRetry(false) : 0;
}

void CWin32File::Close() {
    if (IsClosed()) {
        return;
    }
    // The position has to be asked for while the handle is still valid. If the query fails, the
    // earlier saved position is kept.
    const std::int64_t position =
        platform::SeekFileHandle(handle_, 0, platform::SeekOrigin::kCurrent);
    if (position >= 0) {
        position_ = static_cast<std::int32_t>(position);
    }
    platform::CloseFileHandle(handle_);
    handle_ = -1;
    open_ = false;
}

void CWin32File::Delete() {
    // Closing first gives up this object's own handle, which could otherwise hold up the deletion
    // on Windows.
    Close();
    platform::DeleteFileName(name_.GetStr());
}

bool CWin32File::Reopen() {
    Open();
    // Open returns nothing, so its outcome is read from error_; on a file already open it does
    // nothing.
    return error_ == FILE_OK;
}

void CWin32File::Seek(std::int32_t position) {
    if (error_ != FILE_OK || !Reopen()) {
        return;
    }
    if (platform::SeekFileHandle(handle_, position, platform::SeekOrigin::kBegin) < 0) {
        error_ = FILE_SEEK_ERROR;
    }
}

std::int32_t CWin32File::Tell() {
    if (error_ != FILE_OK || !Reopen()) {
        return -1;
    }
    return static_cast<std::int32_t>(
        platform::SeekFileHandle(handle_, 0, platform::SeekOrigin::kCurrent));
}

std::int32_t CWin32File::GetLength() {
    if (error_ != FILE_OK || !Reopen()) {
        return 0;
    }
    const std::int64_t length = platform::FileHandleLength(handle_);
    return length < 0 ? 0 : static_cast<std::int32_t>(length);
}

void CWin32File::Read(void* buffer, std::uint32_t count) {
    // A count of 0 must leave here, because the zero bytes it would read count as a failure below.
    if (error_ != FILE_OK || count == 0 || !Reopen()) {
        return;
    }
    // Reading nothing at the end of the file is an error here, whereas ReadSome reports it as a
    // count of 0 without one.
    if (platform::ReadFileHandle(handle_, buffer, count) <= 0) {
        error_ = FILE_READ_ERROR;
    }
}

void CWin32File::Write(const void* buffer, std::uint32_t count) {
    if (error_ != FILE_OK || !Reopen()) {
        return;
    }
    if (!platform::WriteFileHandle(handle_, buffer, count)) {
        error_ = FILE_WRITE_ERROR;
    }
}

void CWin32File::ReadSome(void* buffer, std::uint32_t count, std::uint32_t& count_read) {
    if (error_ != FILE_OK || !Reopen()) {
        return;
    }
    const std::int64_t got = platform::ReadFileHandle(handle_, buffer, count);
    if (got < 0) {
        error_ = FILE_READ_ERROR;
        count_read = 0;
        return;
    }
    count_read = static_cast<std::uint32_t>(got);
}
