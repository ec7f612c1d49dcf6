#include "filters/html_writer/writer_stream.h"

#include <string_view>

#include "filters/html/bytes_text.h"

void CWriterStream::Write(const void* buffer, std::uint32_t count) {
    if (error_ != FILE_OK) {
        return;
    }
    const auto* bytes = static_cast<const char*>(buffer);
    writer_.WriteString(BytesText(std::string_view(bytes, count)));
    if (writer_.GetStatus() != 0) {
        error_ = FILE_WRITE_ERROR;
        return;
    }
    written_ += static_cast<std::int32_t>(count);
}
