#pragma once

// System error codes of the file layer. A failing call of the layer stores
// one of these as the calling thread's last error; the values are those of
// the Windows system error codes of the same meaning, so that callers that
// compare against them keep working.

namespace platform {

enum FileError : int {
    kFileErrorNone = 0,                // the last call succeeded
    kFileErrorInvalidFunction = 1,     // the operation does not apply to this object
    kFileErrorNotFound = 2,            // no file of that name
    kFileErrorPathNotFound = 3,        // a directory of the path is missing or not a directory
    kFileErrorTooManyOpenFiles = 4,    // the process or the system has no handle left
    kFileErrorAccessDenied = 5,        // permissions, a read-only medium, or a directory
    kFileErrorInvalidHandle = 6,       // the handle is not open
    kFileErrorNotEnoughMemory = 8,     // the system ran out of memory
    kFileErrorGeneralFailure = 31,     // an input/output error of the device
    kFileErrorSharingViolation = 32,   // another open of the file excludes this one
    kFileErrorFileExists = 80,         // the file exists already
    kFileErrorInvalidParameter = 87,   // a bad argument, such as a negative position
    kFileErrorDiskFull = 112,          // no space left on the device or over quota
    kFileErrorDirectoryNotEmpty = 145, // a directory to delete still has entries
    kFileErrorNameTooLong = 206,       // the name or one of its parts is too long
};

// The code for an errno value; kFileErrorGeneralFailure for values that have
// no better match.
FileError FileErrorFromErrno(int error_number);

// The error stored by the last failing call of the layer on this thread;
// successful calls leave it unchanged.
FileError LastFileError();

// Stores `error` as the last error of this thread.
void SetLastFileError(FileError error);

// Stores the code for the current errno value as the last error of this
// thread (see FileErrorFromErrno).
void SetLastFileErrorFromErrno();

} // namespace platform
