#pragma once

// Results of the keyed-file layer (platform/keyed_file.h). Every call of the
// layer answers one of these; SQLite's result codes and the errno values met
// on the way become these codes in one place (KeyedStatusFromSqlite).

namespace platform {

enum class KeyedStatus : int {
    kOk = 0,             // the call succeeded
    kFileNotFound = 1,   // no file of that name, or a directory of its path is missing
    kMemberNotFound = 2, // the keyed file holds no member of that name
    kNotKeyedFile = 3,   // the file exists but is not a keyed file of this layer and version
    kCorrupt = 4,        // the keyed file is damaged
    kCantOpen = 5,       // the file exists but cannot be opened (permissions, a directory)
    kReadOnly = 6,       // writing is refused: the file or its connection is read only
    kTooManyFiles = 7,   // the process or the system has no file handle left
    kExists = 8,         // the file, member or key to add is there already
    kNoKey = 9,          // no key or property answers the request
    kNoRecord = 10,      // no record of the member at that position
    kBusy = 11,          // another connection holds a lock that excludes this one
    kRecordLocked = 12,  // another process holds the record lock
    kNotLocked = 13,     // releasing a lock that is not held
    kLockFailed = 14,    // the record-lock file could not be opened or locked
    kDiskFull = 15,      // no space left on the device or over quota
    kIoError = 16,       // the system failed to read or write the file
    kNoMemory = 17,      // memory ran out
    kBadArgument = 18,   // a malformed request: wrong member kind, key length or position
    kTooBig = 19,        // a record or value larger than the layer stores
    kAborted = 20,       // a failure ended the transaction and undid its changes
    kNotStarted = 21,    // the database library could not be started
    kFailed = 22,        // any other failure of the database library
};

// The code for an SQLite result code (primary or extended); `system_error`
// is the errno value behind it (sqlite3_system_errno), which tells missing
// files, exhausted handles and full disks apart.
KeyedStatus KeyedStatusFromSqlite(int result, int system_error);

// The code for an errno value of a call the layer makes itself.
KeyedStatus KeyedStatusFromErrno(int error_number);

} // namespace platform
