#pragma once

#include <cstdint>

#include "platform/keyed_status.h"

// What a result of the keyed-file manager means for a keyed table, by the
// table operation that met it. Results that have no table code of their own
// become the manager's code plus 100, so that no failure reads as success.
enum class IsamOperation {
    kOpen,          // opening a file or a member
    kCreate,        // creating a file or a member
    kPropertyRead,  // reading a property while checking them
    kPropertyWrite, // storing a property
    kRead,          // reading a record, searching or counting keys
    kLockRecord,
    kUnlockRecord,
    kLockFile,
    kUnlockFile,
    kWrite, // storing a record
    kDelete,
};

// 0 for KeyedStatus::kOk, otherwise a non-zero TableStatus or manager code.
std::int32_t IsamStatus(IsamOperation operation, platform::KeyedStatus result);
