/*
 * Serves reads from bytes held in memory and builds such a stream from a whole file. Read leaves
 * the copying to ReadSome and adds the demand for the full count; while error_ is set, neither
 * copies anything.
 */
#include "core/memory_stream.h"

#include <cstring>
#include <new>

void CMemoryStream::Create() {
    error_ = FILE_OPEN_ERROR;
}

void CMemoryStream::Read(void* buffer, std::uint32_t count) {
    std::uint32_t count_read = 0;
    ReadSome(buffer, count, count_read);
    if (error_ == FILE_OK && count_read < count) {
        error_ = FILE_READ_ERROR;
    }
}

void CMemoryStream::Write(const void* /*buffer*/, std::uint32_t /*count*/) {
    error_ = FILE_WRITE_ERROR;
}

void CMemoryStream::ReadSome(void* buffer, std::uint32_t count, std::uint32_t& count_read) {
    if (error_ != FILE_OK) {
        return;
    }
    count_read = 0;
    // A position exactly at the end is already an error, so an empty stream fails even a read of 0
    // bytes.
    if (position_ < 0 || static_cast<std::size_t>(position_) >= bytes_.size()) {
        error_ = FILE_READ_ERROR;
        return;
    }
    const std::size_t left = bytes_.size() - static_cast<std::size_t>(position_);
    // With 10 bytes, position 8 and count 5, 2 bytes are copied and the position becomes 10.
    count_read = static_cast<std::uint32_t>(count < left ? count : left);
    std::memcpy(buffer, bytes_.data() + position_, count_read);
    position_ += static_cast<std::int32_t>(count_read);
}

std::unique_ptr<CStream> ReadFileImage(std::unique_ptr<CStream> file) {
    if (file == nullptr) {
        return nullptr;
    }
    const std::int32_t length = file->GetLength();
    if (length < 0 || file->GetError() != FILE_OK) {
        return nullptr;
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    file->Seek(0);
    if (length != 0 && !ReadExactly(*file, bytes.data(), static_cast<std::uint32_t>(length))) {
        return nullptr;
    }
    // For an empty file no read is made, so this check is the one that sees an error set by Seek.
    if (file->GetError() != FILE_OK) {
        return nullptr;
    }
    return std::unique_ptr<CStream>(new (std::nothrow) CMemoryStream(std::move(bytes)));
}
