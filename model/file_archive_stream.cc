/*
 * Lets archive code use a CStream with all-or-nothing counts: a transfer answers the full count or
 * 0, never a part.
 */
#include "model/file_archive_stream.h"

#include <algorithm>

#include "core/file_object.h"

std::uint32_t CFileArchiveStream::Read(void* buffer, std::uint32_t count) {
    if (count == 0) {
        return 0;
    }
    std::uint32_t delivered = 0;
    file_.ReadSome(buffer, count, delivered);
    // A short read answers 0 even though the delivered bytes are already in the buffer.
    return delivered == count && file_.GetError() == FILE_OK ? count : 0;
}

std::uint32_t CFileArchiveStream::Write(const void* buffer, std::uint32_t count) {
    file_.Write(buffer, count);
    return file_.GetError() == FILE_OK ? count : 0;
}

void CFileArchiveStream::Seek(std::uint32_t position) {
    // The file takes a signed position, so 0x80000000 is clamped to INT32_MAX instead of turning
    // negative in the cast.
    file_.Seek(static_cast<std::int32_t>(std::min<std::uint32_t>(position, INT32_MAX)));
}

std::uint32_t CFileArchiveStream::Tell() const {
    const std::int32_t position = file_.Tell();
    return position < 0 ? 0 : static_cast<std::uint32_t>(position);
}

std::uint32_t CFileArchiveStream::GetLength() const {
    const std::int32_t length = file_.GetLength();
    return length < 0 ? 0 : static_cast<std::uint32_t>(length);
}
