#pragma once

#include <cstdint>
#include <string>

#include "platform/compound_file.h"

// The compound-file tests of documents that no first-bytes test recognised.

// `kind` when the file `path` (engine text) is a compound file whose root storage holds a
// stream named `stream_name`; otherwise the MDF code of the failure
// (MapStorageError).
std::int32_t TestStorageStream(const std::string& path, const char* stream_name, std::int32_t kind);

// The MDF code of a compound-file failure: no compound file
// MDF_STG_E_FILEALREADYEXISTS (533), no such stream MDF_STG_E_FILENOTFOUND
// (534), unreadable MDF_STG_E_READFAULT (552), corrupt MDF_OLE_CANTOPENSTG
// (518).
std::int32_t MapStorageError(platform::CompoundFileStatus status);
