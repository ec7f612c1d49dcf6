#pragma once

#include <string>

#include "platform/keyed_status.h"

namespace platform {

// Puts the keyed file `built` in the place of `target` as a whole. The side
// files of the file it replaces (its write-ahead log with the log's index,
// and a rollback journal) go first, since the database library would apply
// them to the new file as if they were its own. The file is replaced only
// while no program has it open: kBusy, nothing changed, when one holds its
// share lock. kFileNotFound when `built` is missing; kIoError when it cannot
// be renamed, and when it is not whole: a closed file beside which the
// database library left a log or journal with pages (its close could not
// move them into the file, as on a full disk), so that the file alone would
// lose commits.
KeyedStatus ReplaceKeyedFile(const std::string& built, const std::string& target);

// Deletes the keyed file `name` (a name as DeleteFileName takes it) with the
// side files that the database library and the record locks make beside it.
void DeleteKeyedFile(const std::string& name);

} // namespace platform
