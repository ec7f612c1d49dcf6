#pragma once

#include <cstdint>

// The answer of a filter entry for a status that may be a file-layer error
// state (core/file_object.h): 1 read, 2 write, 3 open, 4 seek and 5 memory
// become MDF_READERROR, MDF_WRITEFAILED, MDF_FILEOPENFAILED, MDF_SEEKERROR
// and MDF_MEMORYALLOCERROR (documents/mdf_status.h); any other status
// stays as it is.
std::int32_t MapFileError(std::int32_t status);
