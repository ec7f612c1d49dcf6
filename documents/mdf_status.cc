#include "documents/mdf_status.h"

const char* MdfStatusText(std::int32_t status) {
    switch (status) {
    case MDF_OK:
        return "no error";
    case MDF_MEMORYALLOCERROR:
        return "out of memory, or more than the document can hold";
    case MDF_FILEOPENFAILED:
        return "the document file could not be opened";
    case MDF_BADMDFFORMAT:
        return "the MDF text is malformed";
    case MDF_READERROR:
        return "the document file could not be read";
    case MDF_ERRORCREATINGOUTPUTFILE:
        return "a temporary file could not be created";
    default:
        return "unknown MDF status";
    }
}
