#pragma once

#include "dictionary/isam_table.h"
#include "platform/keyed_file.h"

// What the holder of answers read from a table learns, each time it looks,
// of the commits to the table's file since it looked last: by this process
// (any connection's) or by another process.
class CTableWatch {
public:
    struct Changes {
        // Some commit, of this process or another.
        bool any = false;
        // A commit of another process.
        bool by_others = false;
    };

    // The changes since the last look, as the table's current transaction
    // sees the file; both at the first look. False, with the table's
    // status, when the file's versions cannot be had.
    bool Look(CIsamTable& table, Changes& changes) {
        platform::DataVersions versions;
        if (!table.GetVersions(versions)) {
            return false;
        }
        changes.any = !looked_ || versions.all != seen_.all;
        changes.by_others = !looked_ || versions.others != seen_.others;
        looked_ = true;
        seen_ = versions;
        return true;
    }

private:
    bool looked_ = false;
    platform::DataVersions seen_;
};
