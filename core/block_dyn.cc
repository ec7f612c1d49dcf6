/*
 * Holds raw bytes in a counted buffer from the block pool. Each change first calls MakeUnique with
 * the size it needs, then writes through Data() and sets the length. MakeUnique may replace the
 * buffer, so a pointer from an earlier GetData or GetBuffer must not be used after a change.
 */
#include "core/block_dyn.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr BlockClient kClient = BlockClient::Bytes;
constexpr unsigned char kEmptyBlockByte = 0;
} // namespace

CBlockDyn::CBlockDyn(const void* bytes, std::uint32_t length) {
    if (bytes == nullptr) {
        // Does not return, so the copy below never reads from null.
        BlockDynError(kBlockAllocationFailure);
    }
    buffer_.Adopt(BlockAlloc(kClient, length));
    std::memcpy(buffer_->Data(), bytes, length);
    // BlockAlloc hands out buffers with length 0, so the length must be set here.
    buffer_->length = length;
}

CBlockDyn::CBlockDyn(unsigned char byte, std::uint32_t count) {
    buffer_.Adopt(BlockAlloc(kClient, count));
    std::memset(buffer_->Data(), byte, count);
    buffer_->length = count;
}

const unsigned char* CBlockDyn::GetData() const {
    if (!buffer_) {
        return &kEmptyBlockByte;
    }
    return reinterpret_cast<const unsigned char*>(buffer_->Data());
}

void CBlockDyn::AppendByte(unsigned char byte) {
    const std::uint32_t length = GetLength();
    // Added in 64 bits: a length of UINT32_MAX would wrap to 0, whereas the true sum makes
    // BlockAlloc end the process.
    buffer_.MakeUnique(std::uint64_t{length} + 1);
    buffer_->Data()[length] = static_cast<char>(byte);
    buffer_->length = length + 1;
}

void CBlockDyn::Append(const CBlockDyn& other) {
    const std::uint32_t length = GetLength();
    const std::uint32_t added = other.GetLength();
    buffer_.MakeUnique(std::uint64_t{length} + added);
    // Read the source only now: appending a block to itself reads the buffer
    // that BlockMakeUnique may just have replaced.
    std::memcpy(buffer_->Data() + length, other.GetData(), added);
    buffer_->length = length + added;
}

unsigned char* CBlockDyn::GetBuffer(std::uint32_t length) {
    buffer_.MakeUnique(length);
    buffer_->length = length;
    return reinterpret_cast<unsigned char*>(buffer_->Data());
}

CBlockDyn CBlockDyn::Mid(std::uint32_t offset, std::uint32_t count) const {
    const std::uint32_t length = GetLength();
    if (offset >= length || count == 0) {
        return CBlockDyn();
    }
    // With 10 bytes, offset 8 and count 5 this copies 2. The subtraction cannot wrap, as the
    // offset is below the length.
    return CBlockDyn(GetData() + offset, std::min(count, length - offset));
}
