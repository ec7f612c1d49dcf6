/*
 * Translates the result of a keyed-file call into the TBL_ codes that the dictionary reports. The
 * operation matters because one result can mean different things: kReadOnly is TBL_FILE_NOT_FOUND
 * when opening, TBL_NOT_CREATED when creating and TBL_WRITE_ERROR when writing. IsamStatus settles
 * success first, then asks OperationStatus for a code of the operation's own, then tries the codes
 * shared by all operations, and last derives a number from the result itself.
 */
#include "dictionary/isam_status.h"

#include "dictionary/table_status.h"

using platform::KeyedStatus;

namespace {

// The code of a result for the operation; 0 when the operation gives it no
// code of its own.
std::int32_t OperationStatus(IsamOperation operation, KeyedStatus result) {
    // Each case returns on every path, so none falls into the next operation. A result left to a
    // default goes on to the shared codes in IsamStatus.
    switch (operation) {
    case IsamOperation::kOpen:
        switch (result) {
        case KeyedStatus::kFileNotFound:
        case KeyedStatus::kMemberNotFound:
        case KeyedStatus::kCantOpen:
        case KeyedStatus::kReadOnly:
            return TBL_FILE_NOT_FOUND;
        case KeyedStatus::kNotKeyedFile:
            return TBL_NOT_CTREE_FILE;
        case KeyedStatus::kCorrupt:
            return TBL_CORRUPT_FILE;
        case KeyedStatus::kBadArgument:
            return TBL_BAD_OPEN_PARAMETERS;
        case KeyedStatus::kBusy:
            return TBL_DATA_ALREADY_LOCKED;
        default:
            return 0;
        }
    case IsamOperation::kCreate:
        switch (result) {
        case KeyedStatus::kExists:
            return TBL_FILE_ALREADY_EXISTS;
        case KeyedStatus::kFileNotFound:
        case KeyedStatus::kCantOpen:
        case KeyedStatus::kReadOnly:
        case KeyedStatus::kDiskFull:
        case KeyedStatus::kIoError:
            return TBL_NOT_CREATED;
        case KeyedStatus::kBadArgument:
            return TBL_BAD_CREATE_PARAMETERS;
        case KeyedStatus::kNotKeyedFile:
        // A damaged or foreign file met while creating gets one code, whereas opening tells the
        // two apart.
        case KeyedStatus::kCorrupt:
            return TBL_BAD_SUPERFILE;
        default:
            return 0;
        }
    case IsamOperation::kPropertyRead:
        // A property that cannot be read is unreadable; a file that another
        // connection holds locked is reported as locked (below).
        return result == KeyedStatus::kBusy ? 0 : TBL_BAD_RESOURCES;
    case IsamOperation::kPropertyWrite:
        switch (result) {
        case KeyedStatus::kReadOnly:
        case KeyedStatus::kIoError:
            return TBL_WRITE_ERROR;
        case KeyedStatus::kDiskFull:
        case KeyedStatus::kCorrupt:
            return TBL_CORRUPT_FILE;
        case KeyedStatus::kBadArgument:
        case KeyedStatus::kTooBig:
            return TBL_BAD_RESOURCE_PARAMETERS;
        default:
            return 0;
        }
    case IsamOperation::kRead:
        switch (result) {
        case KeyedStatus::kBadArgument:
            return TBL_BAD_READ_PARAMETERS;
        case KeyedStatus::kNoRecord:
            return TBL_RECORD_NOT_FOUND;
        case KeyedStatus::kIoError:
            return TBL_READ_ERROR;
        case KeyedStatus::kCorrupt:
            return TBL_BAD_READ_FILE;
        default:
            return 0;
        }
    case IsamOperation::kLockRecord:
        switch (result) {
        // A locked record gets the same code as the shared one for kBusy, so callers cannot tell a
        // held record from a held file by the code alone.
        case KeyedStatus::kRecordLocked:
            return TBL_DATA_ALREADY_LOCKED;
        case KeyedStatus::kLockFailed:
            return TBL_INTERNAL_LOCK_ERROR;
        default:
            return 0;
        }
    case IsamOperation::kUnlockRecord:
        switch (result) {
        case KeyedStatus::kNotLocked:
            return TBL_DATA_WASNT_LOCKED;
        case KeyedStatus::kLockFailed:
            return TBL_INTERNAL_LOCK_ERROR;
        default:
            return 0;
        }
    case IsamOperation::kLockFile:
        // A file held elsewhere arrives as kBusy, gets 0 here and becomes TBL_DATA_ALREADY_LOCKED
        // through the shared codes.
        return result == KeyedStatus::kLockFailed ? TBL_INTERNAL_LOCK_ERROR : 0;
    case IsamOperation::kUnlockFile:
        switch (result) {
        case KeyedStatus::kNotLocked:
            return TBL_DATA_WASNT_LOCKED;
        case KeyedStatus::kAborted:
        case KeyedStatus::kReadOnly:
        case KeyedStatus::kIoError:
        case KeyedStatus::kDiskFull:
            // The commit failed, or an earlier failure undid the changes
            // made under the lock.
            return TBL_WRITE_ERROR;
        default:
            return 0;
        }
    case IsamOperation::kWrite:
        switch (result) {
        case KeyedStatus::kExists:
            return TBL_KEY_ALREADY_EXISTS;
        // A full disk while writing is reported like a corrupt file, but while deleting it is
        // TBL_WRITE_ERROR. Code that handles both operations must expect either.
        case KeyedStatus::kDiskFull:
        case KeyedStatus::kCorrupt:
            return TBL_CORRUPT_FILE;
        case KeyedStatus::kReadOnly:
        case KeyedStatus::kIoError:
        case KeyedStatus::kAborted:
            return TBL_WRITE_ERROR;
        case KeyedStatus::kBadArgument:
        case KeyedStatus::kTooBig:
            return TBL_BAD_WRITE_PARAMETERS;
        default:
            return 0;
        }
    case IsamOperation::kDelete:
        switch (result) {
        // A key that is absent and a record that is already gone are kept apart by separate codes.
        case KeyedStatus::kNoKey:
            return TBL_KEY_TO_DELETE_NOT_FOUND;
        case KeyedStatus::kNoRecord:
            return TBL_RECORD_ALREADY_DELETED;
        case KeyedStatus::kBadArgument:
            return TBL_BAD_DELETE_PARAMETERS;
        case KeyedStatus::kReadOnly:
        case KeyedStatus::kIoError:
        case KeyedStatus::kDiskFull:
        case KeyedStatus::kAborted:
            return TBL_WRITE_ERROR;
        case KeyedStatus::kCorrupt:
            return TBL_CORRUPT_FILE;
        default:
            return 0;
        }
    }
    // Reached only for an operation value that has no case above.
    return 0;
}

} // namespace

std::int32_t IsamStatus(IsamOperation operation, KeyedStatus result) {
    // Must come before OperationStatus, where 0 means "no code of its own" and not success. A kOk
    // passed on with kPropertyRead would come back as TBL_BAD_RESOURCES.
    if (result == KeyedStatus::kOk) {
        return 0;
    }
    const std::int32_t status = OperationStatus(operation, result);
    if (status != 0) {
        return status;
    }
    switch (result) {
    case KeyedStatus::kBusy:
        return TBL_DATA_ALREADY_LOCKED;
    case KeyedStatus::kNoMemory:
        return TBL_MEMORY;
    case KeyedStatus::kTooManyFiles:
        return TBL_NO_FILES;
    case KeyedStatus::kNotStarted:
        return TBL_NO_CTREE;
    default:
        // Keeps an otherwise unnamed result recognisable: a result with the value 7 would give
        // kTableManagerCodeBase + 7. These codes follow the numeric values of KeyedStatus, so
        // renumbering it changes what callers see. A read that ends in kNoKey, for example, takes
        // this way.
        return static_cast<std::int32_t>(result) + kTableManagerCodeBase;
    }
}
