#pragma once

#include <cstdint>

// Status codes of the keyed tables. Every table operation leaves one of these
// in the table's status word (0 on success), and the dictionaries and rule
// bases pass them on. A value above 100 is a code of the keyed-file manager
// plus 100 for a failure that has no code of its own here. Code 1 has no name
// and no table sets it.
enum TableStatus : std::int32_t {
    TBL_ENDOFTABLE = 2,               // stepped past the last key, or nothing to position at
    TBL_RECNOTFOUND = 3,              // no such key; an empty table
    TBL_STARTOFTABLE = 4,             // stepped before the first key
    TBL_RECDELETED = 5,               // the record was deleted
    TBL_RECLOCKED = 6,                // the record is locked
    TBL_CANT_OPEN = 7,                // the table cannot be opened
    TBL_CANT_CREATE = 8,              // the table cannot be created
    TBL_CANT_INIT = 9,                // the keyed-file manager could not be started
    TBL_CANT_LOCK = 10,               // a lock could not be taken
    TBL_CANT_UNLOCK = 11,             // a lock could not be released
    TBL_INDEX_FAILED = 12,            // the index could not be updated
    TBL_CANT_ADD = 13,                // a record could not be added
    TBL_CANT_DELETE = 14,             // a record could not be deleted
    TBL_MEMORY = 15,                  // memory exhausted
    TBL_BAD_VERSION = 16,             // the "version" property is missing or differs
    TBL_NO_CTREE = 17,                // the keyed-file manager is not running
    TBL_NO_FILES = 18,                // no free file number (no file handle left)
    TBL_CANT_LOCK_RESOURCES = 19,     // the properties could not be locked
    TBL_RESOURCES_DISABLED = 20,      // the file cannot hold properties
    TBL_RESOURCE_ALREADY_EXISTS = 21, // the property is already stored
    TBL_BAD_RESOURCE_PARAMETERS = 22, // a property request was malformed
    TBL_BAD_RESOURCES = 23,           // a property is missing, unreadable or has the wrong value
    TBL_BAD_OPEN_PARAMETERS = 24,     // an open request was malformed
    TBL_FILE_NOT_FOUND = 25,          // the file does not exist or cannot be opened
    TBL_NOT_CTREE_FILE = 26,          // the file is not a keyed file
    TBL_CORRUPT_FILE = 27,            // the file is damaged, or no space for a new record
    TBL_BAD_READ_PARAMETERS = 28,     // a read request was malformed
    TBL_WRITE_ERROR = 29,             // the file could not be written
    TBL_READ_ERROR = 30,              // the file could not be read
    TBL_DATA_NOT_FOUND = 31,          // data missing
    TBL_BAD_READ_FILE = 32,           // the record could not be read from this file
    TBL_INTERNAL_LOCK_ERROR = 33,     // the manager's lock table failed
    TBL_DATA_WASNT_LOCKED = 34,       // releasing a lock that was not held
    TBL_DATA_ALREADY_LOCKED = 35,     // someone else holds the lock
    TBL_NOT_CREATED = 36,             // the file could not be created
    TBL_FILE_ALREADY_EXISTS = 37,     // the file to create exists
    TBL_BAD_CREATE_PARAMETERS = 38,   // a create request was malformed
    TBL_BAD_SUPERFILE = 39,           // the container file is unusable
    TBL_RECORD_NOT_FOUND = 40,        // the position holds no record
    TBL_KEY_TO_DELETE_NOT_FOUND = 41, // the key of a deleted record was not in the index
    TBL_RECORD_ALREADY_DELETED = 42,  // the record was deleted before
    TBL_BAD_WRITE_PARAMETERS = 43,    // a write request was malformed
    TBL_KEY_ALREADY_EXISTS = 44,      // the key is in the index already
    TBL_BAD_ADDKEY_PARAMETERS = 45,   // an index insertion was malformed
    TBL_INDEX_FULL = 46,              // the index has no room
    TBL_BAD_DELETE_PARAMETERS = 47,   // a delete request was malformed
};

// What the dictionary services answer for a name a new dictionary may not
// take (the standard dictionaries' names, a name that is no plain file
// name). It has no table code name.
constexpr std::int32_t kReservedDictionaryName = 48;

// The offset added to a keyed-file manager code that has no table code.
constexpr std::int32_t kTableManagerCodeBase = 100;

// The name of a code, such as "TBL_RECNOTFOUND", under which the editors
// show a table failure; the empty text for 0, 1 and every code without a
// name (manager codes above 100 included).
const char* TableStatusName(std::int32_t status);
