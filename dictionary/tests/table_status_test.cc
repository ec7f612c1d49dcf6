/*
 * Pins down the table status codes as plain numbers, together with their names and the way results
 * of the keyed-file manager are turned into them. The first two tests go through TableStatusName,
 * with and without a known code. The last one passes pairs of operation and manager result to
 * IsamStatus and compares the status that comes out.
 */
#include "dictionary/table_status.h"

#include <string>

#include <gtest/gtest.h>

#include "dictionary/isam_status.h"

namespace {

using platform::KeyedStatus;

// The editors show these numbers and names to the user, and the engine
// passes the numbers on as a session's last error: each code keeps its
// number.
TEST(TableStatusTest, EveryCodeHasItsNumberAndItsName) {
    // The number is written out beside the constant, so that renumbering a constant fails here
    // instead of changing both sides of the comparison.
    struct Row {
        std::int32_t code;
        std::int32_t number;
        const char* name;
    };
    // The rows run from 2 to 47 without a gap. A new code needs a row of its own, since nothing
    // here notices one that is absent from the table.
    const Row kRows[] = {
        {TBL_ENDOFTABLE, 2, "TBL_ENDOFTABLE"},
        {TBL_RECNOTFOUND, 3, "TBL_RECNOTFOUND"},
        {TBL_STARTOFTABLE, 4, "TBL_STARTOFTABLE"},
        {TBL_RECDELETED, 5, "TBL_RECDELETED"},
        {TBL_RECLOCKED, 6, "TBL_RECLOCKED"},
        {TBL_CANT_OPEN, 7, "TBL_CANT_OPEN"},
        {TBL_CANT_CREATE, 8, "TBL_CANT_CREATE"},
        {TBL_CANT_INIT, 9, "TBL_CANT_INIT"},
        {TBL_CANT_LOCK, 10, "TBL_CANT_LOCK"},
        {TBL_CANT_UNLOCK, 11, "TBL_CANT_UNLOCK"},
        {TBL_INDEX_FAILED, 12, "TBL_INDEX_FAILED"},
        {TBL_CANT_ADD, 13, "TBL_CANT_ADD"},
        {TBL_CANT_DELETE, 14, "TBL_CANT_DELETE"},
        {TBL_MEMORY, 15, "TBL_MEMORY"},
        {TBL_BAD_VERSION, 16, "TBL_BAD_VERSION"},
        {TBL_NO_CTREE, 17, "TBL_NO_CTREE"},
        {TBL_NO_FILES, 18, "TBL_NO_FILES"},
        {TBL_CANT_LOCK_RESOURCES, 19, "TBL_CANT_LOCK_RESOURCES"},
        {TBL_RESOURCES_DISABLED, 20, "TBL_RESOURCES_DISABLED"},
        {TBL_RESOURCE_ALREADY_EXISTS, 21, "TBL_RESOURCE_ALREADY_EXISTS"},
        {TBL_BAD_RESOURCE_PARAMETERS, 22, "TBL_BAD_RESOURCE_PARAMETERS"},
        {TBL_BAD_RESOURCES, 23, "TBL_BAD_RESOURCES"},
        {TBL_BAD_OPEN_PARAMETERS, 24, "TBL_BAD_OPEN_PARAMETERS"},
        {TBL_FILE_NOT_FOUND, 25, "TBL_FILE_NOT_FOUND"},
        {TBL_NOT_CTREE_FILE, 26, "TBL_NOT_CTREE_FILE"},
        {TBL_CORRUPT_FILE, 27, "TBL_CORRUPT_FILE"},
        {TBL_BAD_READ_PARAMETERS, 28, "TBL_BAD_READ_PARAMETERS"},
        {TBL_WRITE_ERROR, 29, "TBL_WRITE_ERROR"},
        {TBL_READ_ERROR, 30, "TBL_READ_ERROR"},
        {TBL_DATA_NOT_FOUND, 31, "TBL_DATA_NOT_FOUND"},
        {TBL_BAD_READ_FILE, 32, "TBL_BAD_READ_FILE"},
        {TBL_INTERNAL_LOCK_ERROR, 33, "TBL_INTERNAL_LOCK_ERROR"},
        {TBL_DATA_WASNT_LOCKED, 34, "TBL_DATA_WASNT_LOCKED"},
        {TBL_DATA_ALREADY_LOCKED, 35, "TBL_DATA_ALREADY_LOCKED"},
        {TBL_NOT_CREATED, 36, "TBL_NOT_CREATED"},
        {TBL_FILE_ALREADY_EXISTS, 37, "TBL_FILE_ALREADY_EXISTS"},
        {TBL_BAD_CREATE_PARAMETERS, 38, "TBL_BAD_CREATE_PARAMETERS"},
        {TBL_BAD_SUPERFILE, 39, "TBL_BAD_SUPERFILE"},
        {TBL_RECORD_NOT_FOUND, 40, "TBL_RECORD_NOT_FOUND"},
        {TBL_KEY_TO_DELETE_NOT_FOUND, 41, "TBL_KEY_TO_DELETE_NOT_FOUND"},
        {TBL_RECORD_ALREADY_DELETED, 42, "TBL_RECORD_ALREADY_DELETED"},
        {TBL_BAD_WRITE_PARAMETERS, 43, "TBL_BAD_WRITE_PARAMETERS"},
        {TBL_KEY_ALREADY_EXISTS, 44, "TBL_KEY_ALREADY_EXISTS"},
        {TBL_BAD_ADDKEY_PARAMETERS, 45, "TBL_BAD_ADDKEY_PARAMETERS"},
        {TBL_INDEX_FULL, 46, "TBL_INDEX_FULL"},
        {TBL_BAD_DELETE_PARAMETERS, 47, "TBL_BAD_DELETE_PARAMETERS"},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(row.code, row.number) << row.name;
        // The lookup uses the literal number, not the constant, so the name is checked even if the
        // constant has moved.
        EXPECT_EQ(std::string(TableStatusName(row.number)), row.name) << row.number;
    }
    // These two have no row because they are not named statuses: 48 follows directly on the last
    // named code, and 100 is the offset added to manager results.
    EXPECT_EQ(kReservedDictionaryName, 48);
    EXPECT_EQ(kTableManagerCodeBase, 100);
}

TEST(TableStatusTest, CodesWithoutANameHaveTheEmptyName) {
    // The values lie just below the first named code, just above the last, beyond the manager base
    // of 100, and below zero. Each must give an empty string, so a caller can show the result
    // without checking the code first.
    for (const std::int32_t code : {0, 1, 48, 49, 101, 122, -2}) {
        EXPECT_EQ(std::string(TableStatusName(code)), "") << code;
    }
}

// A dictionary read under lock answers 35 when another process holds the
// word; a manager result without a code of its own reads as the result plus
// 100, never as success.
TEST(TableStatusTest, TheStoreGivesManagerResultsTheirTableCodes) {
    struct Row {
        IsamOperation operation;
        KeyedStatus result;
        std::int32_t status;
    };
    // Busy gives the same code whether it comes from a read or an open, and a locked record gives
    // that code as well. Callers therefore have one value to test for a word held elsewhere.
    const Row kRows[] = {
        {IsamOperation::kRead, KeyedStatus::kOk, 0},
        {IsamOperation::kRead, KeyedStatus::kBusy, TBL_DATA_ALREADY_LOCKED},
        {IsamOperation::kOpen, KeyedStatus::kBusy, TBL_DATA_ALREADY_LOCKED},
        {IsamOperation::kLockRecord, KeyedStatus::kRecordLocked, TBL_DATA_ALREADY_LOCKED},
        {IsamOperation::kUnlockRecord, KeyedStatus::kNotLocked, TBL_DATA_WASNT_LOCKED},
        {IsamOperation::kRead, KeyedStatus::kNoMemory, TBL_MEMORY},
        {IsamOperation::kRead, KeyedStatus::kFailed,
         static_cast<std::int32_t>(KeyedStatus::kFailed) + kTableManagerCodeBase},
        {IsamOperation::kRead, KeyedStatus::kTooBig,
         static_cast<std::int32_t>(KeyedStatus::kTooBig) + kTableManagerCodeBase},
    };
    // The two results without a table code have their expected status computed from the enum value
    // plus the base, so a manager result of 5, say, would be expected as 105. The cast in the
    // message prints the result as a number.
    for (const Row& row : kRows) {
        EXPECT_EQ(IsamStatus(row.operation, row.result), row.status)
            << static_cast<int>(row.result);
    }
}

} // namespace
