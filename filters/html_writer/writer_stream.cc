/*
 * Passes each write on to the page until an error is set; from then on writes are dropped and the
 * count stands still.
 */
#include "filters/html_writer/writer_stream.h"

#include <string_view>

void CWriterStream::Write(const void* buffer, std::uint32_t count) {
    if (error_ != FILE_OK) {
        return;
    }
    page_.Write(std::string_view(static_cast<const char*>(buffer), count));
    if (page_.Failed()) {
        error_ = FILE_WRITE_ERROR;
        return;
    }
    // Counts the bytes handed in, not those the page's encoding makes of them.
    written_ += static_cast<std::int32_t>(count);
}
