/*
 * Turns SQLite result codes and errno values into KeyedStatus through two switches that keep no
 * state. The SQLite switch looks at the errno behind a result for two primary codes only, I/O
 * errors and failed opens, and for the latter it goes through the errno switch. A value that its
 * switch does not list becomes kFailed, so an unknown code cannot pass for success.
 */
#include "platform/keyed_status.h"

#include <cerrno>

#include <sqlite3.h>

namespace platform {

KeyedStatus KeyedStatusFromErrno(int error_number) {
    switch (error_number) {
    case 0:
        return KeyedStatus::kOk;
    case ENOENT:
    case ENOTDIR:
        return KeyedStatus::kFileNotFound;
    case EEXIST:
        return KeyedStatus::kExists;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return KeyedStatus::kCantOpen;
    case EROFS:
        return KeyedStatus::kReadOnly;
    case EMFILE:
    case ENFILE:
        return KeyedStatus::kTooManyFiles;
    case ENOSPC:
    case EDQUOT:
        return KeyedStatus::kDiskFull;
    case EFBIG:
        return KeyedStatus::kTooBig;
    case ENOMEM:
        return KeyedStatus::kNoMemory;
    case EIO:
        return KeyedStatus::kIoError;
    default:
        return KeyedStatus::kFailed;
    }
}

KeyedStatus KeyedStatusFromSqlite(int result, int system_error) {
    // Extended codes keep the primary code in their low byte, so one case covers a whole family:
    // SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10, SQLITE_IOERR.
    switch (result & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return KeyedStatus::kOk;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return KeyedStatus::kBusy;
    case SQLITE_NOMEM:
        return KeyedStatus::kNoMemory;
    case SQLITE_READONLY:
        return KeyedStatus::kReadOnly;
    case SQLITE_IOERR:
        // A write that ran out of space surfaces as an I/O error with the
        // system's reason behind it.
        return system_error == ENOSPC || system_error == EDQUOT ? KeyedStatus::kDiskFull
                                                                : KeyedStatus::kIoError;
    case SQLITE_CORRUPT:
        return KeyedStatus::kCorrupt;
    case SQLITE_FULL:
        return KeyedStatus::kDiskFull;
    case SQLITE_CANTOPEN: {
        // Only three reasons say more than kCantOpen and are passed on. The rest must not go
        // through as they are: an errno of 0 maps to kOk, which would report a failed open as a
        // success.
        const KeyedStatus reason = KeyedStatusFromErrno(system_error);
        return reason == KeyedStatus::kFileNotFound || reason == KeyedStatus::kTooManyFiles ||
                       reason == KeyedStatus::kReadOnly
                   ? reason
                   : KeyedStatus::kCantOpen;
    }
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return KeyedStatus::kCantOpen;
    case SQLITE_NOTADB:
        return KeyedStatus::kNotKeyedFile;
    case SQLITE_CONSTRAINT:
        return KeyedStatus::kExists;
    case SQLITE_TOOBIG:
    case SQLITE_NOLFS:
        return KeyedStatus::kTooBig;
    case SQLITE_MISMATCH:
    case SQLITE_MISUSE:
    case SQLITE_RANGE:
        return KeyedStatus::kBadArgument;
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
        return KeyedStatus::kAborted;
    default:
        return KeyedStatus::kFailed;
    }
}

} // namespace platform
