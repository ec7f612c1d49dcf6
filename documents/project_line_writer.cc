/*
 * Keeps one 'H' line open in the project file from construction to destruction, with each piece
 * ending that line and starting the next.
 */
#include "documents/project_line_writer.h"

#include <cstring>

CProjectLineWriter::CProjectLineWriter(CBufferedFile& file) : file_(file) {
    file_.WriteByte('H');
}

CProjectLineWriter::~CProjectLineWriter() {
    file_.NewLine();
}

void CProjectLineWriter::PutBytes(const char* bytes, std::uint16_t length) {
    // For the four bytes "ab", zero, "c", only the first two are written.
    const void* zero = std::memchr(bytes, 0, length);
    const auto count = zero == nullptr
                           ? length
                           : static_cast<std::uint32_t>(static_cast<const char*>(zero) - bytes);
    file_.Write(bytes, count);
    file_.NewLine();
    file_.WriteByte('H');
}
