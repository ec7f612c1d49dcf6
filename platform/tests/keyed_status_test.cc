#include "platform/keyed_status.h"

#include <cerrno>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using platform::KeyedStatus;
using platform::KeyedStatusFromSqlite;

TEST(KeyedStatusTest, SqliteResultsMapByMeaning) {
    struct Case {
        int result;
        int system_error;
        KeyedStatus status;
    };
    const Case cases[] = {
        {SQLITE_OK, 0, KeyedStatus::kOk},
        {SQLITE_DONE, 0, KeyedStatus::kOk},
        {SQLITE_BUSY, 0, KeyedStatus::kBusy},
        {SQLITE_BUSY_SNAPSHOT, 0, KeyedStatus::kBusy},
        {SQLITE_READONLY, 0, KeyedStatus::kReadOnly},
        {SQLITE_IOERR_WRITE, EIO, KeyedStatus::kIoError},
        {SQLITE_IOERR_WRITE, ENOSPC, KeyedStatus::kDiskFull},
        {SQLITE_FULL, 0, KeyedStatus::kDiskFull},
        {SQLITE_CANTOPEN, ENOENT, KeyedStatus::kFileNotFound},
        {SQLITE_CANTOPEN, EMFILE, KeyedStatus::kTooManyFiles},
        {SQLITE_CANTOPEN, EACCES, KeyedStatus::kCantOpen},
        {SQLITE_NOTADB, 0, KeyedStatus::kNotKeyedFile},
        {SQLITE_CORRUPT, 0, KeyedStatus::kCorrupt},
        {SQLITE_CONSTRAINT_PRIMARYKEY, 0, KeyedStatus::kExists},
        {SQLITE_TOOBIG, 0, KeyedStatus::kTooBig},
        {SQLITE_ERROR, 0, KeyedStatus::kFailed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyedStatusFromSqlite(c.result, c.system_error), c.status)
            << c.result << " " << c.system_error;
    }
}

} // namespace
