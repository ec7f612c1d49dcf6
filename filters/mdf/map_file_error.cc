/*
 * Translates file-layer error states into MDF statuses, so that a filter's caller deals with one
 * set of codes; 0 passes through unchanged.
 */
#include "filters/mdf/map_file_error.h"

#include "core/file_object.h"
#include "documents/mdf_status.h"

std::int32_t MapFileError(std::int32_t status) {
    switch (status) {
    case FILE_READ_ERROR:
        return MDF_READERROR;
    case FILE_WRITE_ERROR:
        return MDF_WRITEFAILED;
    case FILE_OPEN_ERROR:
        return MDF_FILEOPENFAILED;
    case FILE_SEEK_ERROR:
        return MDF_SEEKERROR;
    case FILE_DIRECTORY_ERROR:
        return MDF_MEMORYALLOCERROR;
    default:
        return status;
    }
}
