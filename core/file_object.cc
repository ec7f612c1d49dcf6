/*
 * Supplies the default behaviour of file objects, which touches no system file: opening and
 * closing just flip a flag, and the two calls that need a real file fail. Derived classes override
 * what they support.
 */
#include "core/file_object.h"

#include "platform/file_error.h"

const char* FileErrorStateText(std::int32_t error) {
    switch (error) {
    case FILE_OK:
        return "no error";
    case FILE_READ_ERROR:
        return "read error";
    case FILE_WRITE_ERROR:
        return "write error";
    case FILE_OPEN_ERROR:
        return "open error";
    case FILE_SEEK_ERROR:
        return "seek error";
    case FILE_DIRECTORY_ERROR:
        return "package directory error";
    case FILE_NO_MEMORY:
        return "out of memory";
    default:
        return "unknown file error";
    }
}

CFileObject::CFileObject(const CDynString& name, bool share, bool write, bool read)
    : share_(share), write_(write), read_(read), name_(name) {}

void CFileObject::Open() {
    open_ = true;
}

void CFileObject::Close() {
    open_ = false;
}

void CFileObject::Delete() {
    // Close is virtual, so a derived class that overrides only Close has its own version run here.
    Close();
}

bool CFileObject::IsClosed() const {
    return !open_;
}

void CFileObject::Create() {
    error_ = FILE_OPEN_ERROR;
}

int CFileObject::OpenExisting() {
    // The failure is both stored and returned, so a caller may check either one.
    error_ = FILE_OPEN_ERROR;
    return platform::kFileErrorInvalidFunction;
}

bool CFileObject::GetMode() const {
    // Reports the access asked for, whether or not the file is open at the moment.
    return write_;
}

void CFileObject::SetAccess(bool share, bool write, bool read) {
    share_ = share;
    write_ = write;
    read_ = read;
}
