/*
 * Turns the outcome of a root stream lookup into a single number, either the caller's own kind or
 * the MDF code for the failure.
 */
#include "filters/storage_stream.h"

#include "documents/mdf_status.h"

std::int32_t TestStorageStream(const std::string& path, const char* stream_name,
                               std::int32_t kind) {
    const platform::CompoundFileStatus status = platform::FindRootStream(path, stream_name);
    return status == platform::CompoundFileStatus::kStreamFound ? kind : MapStorageError(status);
}

std::int32_t MapStorageError(platform::CompoundFileStatus status) {
    switch (status) {
    case platform::CompoundFileStatus::kNotCompoundFile:
        return MDF_STG_E_FILEALREADYEXISTS;
    case platform::CompoundFileStatus::kStreamNotFound:
        return MDF_STG_E_FILENOTFOUND;
    case platform::CompoundFileStatus::kUnreadable:
        return MDF_STG_E_READFAULT;
    // kStreamFound would land here too, so callers rule it out first, as TestStorageStream does.
    default:
        return MDF_OLE_CANTOPENSTG;
    }
}
