/*
 * Forwards writes to the buffered file and keeps its error, which blocks later writes.
 */
#include "filters/rtf_writer/block_output_stream.h"

void BlockOutputStream::Write(const void* buffer, std::uint32_t count) {
    if (GetError() != FILE_OK) {
        return;
    }
    file_.Write(buffer, count);
    if (file_.GetError() != FILE_OK) {
        SetError(file_.GetError());
    }
}
