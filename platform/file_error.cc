#include "platform/file_error.h"

#include <cerrno>

namespace platform {

FileError FileErrorFromErrno(int error_number) {
    switch (error_number) {
    case 0:
        return kFileErrorNone;
    case ENOENT:
        return kFileErrorNotFound;
    case ENOTDIR:
    case ELOOP:
        return kFileErrorPathNotFound;
    case EMFILE:
    case ENFILE:
        return kFileErrorTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return kFileErrorAccessDenied;
    case EBADF:
        return kFileErrorInvalidHandle;
    case ENOMEM:
        return kFileErrorNotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
        return kFileErrorSharingViolation;
    case EEXIST:
        return kFileErrorFileExists;
    case EINVAL:
    case ESPIPE:
    case EOVERFLOW:
        return kFileErrorInvalidParameter;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kFileErrorDiskFull;
    case ENAMETOOLONG:
        return kFileErrorNameTooLong;
    case ENOTEMPTY:
        return kFileErrorDirectoryNotEmpty;
    default:
        return kFileErrorGeneralFailure;
    }
}

const char* FileErrorText(int error) {
    switch (error) {
    case kFileErrorNone:
        return "no error";
    case kFileErrorInvalidFunction:
        return "invalid function";
    case kFileErrorNotFound:
        return "file not found";
    case kFileErrorPathNotFound:
        return "path not found";
    case kFileErrorTooManyOpenFiles:
        return "too many open files";
    case kFileErrorAccessDenied:
        return "access denied";
    case kFileErrorInvalidHandle:
        return "invalid handle";
    case kFileErrorNotEnoughMemory:
        return "not enough memory";
    case kFileErrorGeneralFailure:
        return "device error";
    case kFileErrorSharingViolation:
        return "sharing violation";
    case kFileErrorFileExists:
        return "file exists";
    case kFileErrorInvalidParameter:
        return "invalid parameter";
    case kFileErrorDiskFull:
        return "disk full";
    case kFileErrorNameTooLong:
        return "name too long";
    case kFileErrorDirectoryNotEmpty:
        return "directory not empty";
    default:
        return "unknown error";
    }
}

namespace {

FileError& LastErrorCell() {
    thread_local FileError last = kFileErrorNone;
    return last;
}

} // namespace

FileError LastFileError() {
    return LastErrorCell();
}

void SetLastFileError(FileError error) {
    LastErrorCell() = error;
}

} // namespace platform
