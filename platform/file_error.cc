/*
 * Translates errno values into the layer's error codes and keeps the last code for each thread.
 * The setters and LastFileError share one thread-local cell, so threads do not see each other's
 * errors.
 */
#include "platform/file_error.h"

#include <cerrno>

namespace platform {

FileError FileErrorFromErrno(int error_number) {
    switch (error_number) {
    case 0:
        return kFileErrorNone;
    // errno does not tell a missing file from a missing directory on the way to it; both end up
    // here.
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
    // A non-blocking flock reports a lock held elsewhere this way.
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

// Call it right after the failing call, before anything else can change errno.
void SetLastFileErrorFromErrno() {
    SetLastFileError(FileErrorFromErrno(errno));
}

} // namespace platform
