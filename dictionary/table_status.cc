/*
 * Turns a table status code into its symbolic name by direct indexing into a constant array. The
 * array has no gaps, so its order must follow the enum values exactly. Codes outside the named
 * range give an empty text, never null.
 */
#include "dictionary/table_status.h"

namespace {

// The names of codes 2 to 47, in order.
constexpr const char* kNames[] = {
    "TBL_ENDOFTABLE",
    "TBL_RECNOTFOUND",
    "TBL_STARTOFTABLE",
    "TBL_RECDELETED",
    "TBL_RECLOCKED",
    "TBL_CANT_OPEN",
    "TBL_CANT_CREATE",
    "TBL_CANT_INIT",
    "TBL_CANT_LOCK",
    "TBL_CANT_UNLOCK",
    "TBL_INDEX_FAILED",
    "TBL_CANT_ADD",
    "TBL_CANT_DELETE",
    "TBL_MEMORY",
    "TBL_BAD_VERSION",
    "TBL_NO_CTREE",
    "TBL_NO_FILES",
    "TBL_CANT_LOCK_RESOURCES",
    "TBL_RESOURCES_DISABLED",
    "TBL_RESOURCE_ALREADY_EXISTS",
    "TBL_BAD_RESOURCE_PARAMETERS",
    "TBL_BAD_RESOURCES",
    "TBL_BAD_OPEN_PARAMETERS",
    "TBL_FILE_NOT_FOUND",
    "TBL_NOT_CTREE_FILE",
    "TBL_CORRUPT_FILE",
    "TBL_BAD_READ_PARAMETERS",
    "TBL_WRITE_ERROR",
    "TBL_READ_ERROR",
    "TBL_DATA_NOT_FOUND",
    "TBL_BAD_READ_FILE",
    "TBL_INTERNAL_LOCK_ERROR",
    "TBL_DATA_WASNT_LOCKED",
    "TBL_DATA_ALREADY_LOCKED",
    "TBL_NOT_CREATED",
    "TBL_FILE_ALREADY_EXISTS",
    "TBL_BAD_CREATE_PARAMETERS",
    "TBL_BAD_SUPERFILE",
    "TBL_RECORD_NOT_FOUND",
    "TBL_KEY_TO_DELETE_NOT_FOUND",
    "TBL_RECORD_ALREADY_DELETED",
    "TBL_BAD_WRITE_PARAMETERS",
    "TBL_KEY_ALREADY_EXISTS",
    "TBL_BAD_ADDKEY_PARAMETERS",
    "TBL_INDEX_FULL",
    "TBL_BAD_DELETE_PARAMETERS",
};

// Must be the code of the array's first name, since it is subtracted to form the index.
constexpr std::int32_t kFirstNamed = TBL_ENDOFTABLE;
constexpr std::int32_t kLastNamed = TBL_BAD_DELETE_PARAMETERS;
// 47 - 2 + 1 requires 46 names. A missing or extra name stops the build, but two swapped names
// would pass.
static_assert(sizeof kNames / sizeof kNames[0] == kLastNamed - kFirstNamed + 1);

} // namespace

const char* TableStatusName(std::int32_t status) {
    // Checked before indexing: 1 would give index -1, and 48 would give 46, one past the end.
    if (status < kFirstNamed || status > kLastNamed) {
        return "";
    }
    // Status 3 gives index 1, "TBL_RECNOTFOUND". The result is a string literal, so callers must
    // not free it.
    return kNames[status - kFirstNamed];
}
