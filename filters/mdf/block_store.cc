/*
 * Gathers blocks from "eq" codes, one piece per code, as chunks of a single section, and copies
 * them out again by number. Store appends a piece and keeps the block's first chunk, length and
 * count of pieces; CopyTo rewinds to that chunk and reads the same count back. The first failure
 * stays in the status, and both methods refuse to work after it.
 */
#include "filters/mdf/block_store.h"

#include <memory>

#include "documents/mdf_status.h"
#include "documents/mdf_value.h"

namespace {

constexpr std::int32_t kMostBlocks = 65535;
// A block's count of pieces has to fit the 16-bit counter of the loop in CopyTo.
constexpr std::uint32_t kMostPieces = 65535;

} // namespace

// Store reads this layout back by position: the start flag from argument 0, the block number from
// 1 and the bytes from 3.
CMdfCode BlockPieceCode(bool first, std::uint16_t number, const void* data, std::uint32_t count) {
    return CMdfCode("eq0", CMdfValue(kMdfValueFlag, first ? 1 : 0),
                    CMdfValue(kMdfValueNumber, number), CMdfValue(kMdfValueNumber, 0),
                    CMdfValue::FromBytes(data, count));
}

CMdfBlockStore::CMdfBlockStore(CMdfChunkStore* store, std::int32_t section)
    : store_(store), section_(section) {}

bool CMdfBlockStore::Fail(std::int32_t status) {
    status_ = status;
    return false;
}

bool CMdfBlockStore::Store(const CMdfCode& code) {
    if (status_ != 0 || store_ == nullptr || !code.Is('e', 'q')) {
        return false;
    }
    if (store_->GetStatus() != 0) {
        return Fail(store_->GetStatus());
    }
    // The number comes from a file: any argument kind, any value.
    const std::int32_t number = code.GetArg(1).GetNumber();
    if (number < 0 || number >= kMostBlocks) {
        return Fail(MDF_DATAINTEGRITY);
    }
    if ((code.GetArg(0).GetNumber() & 1) != 0) {
        if (static_cast<std::size_t>(number) >= blocks_.size()) {
            blocks_.resize(static_cast<std::size_t>(number) + 1);
        }
        // Taken before the append, the chunk count is the index the first piece is about to get. A
        // number started a second time replaces its earlier entry, so CopyTo then finds the later
        // block.
        blocks_[static_cast<std::size_t>(number)] = Block{store_->GetChunkCount(), 0, 0, true};
        open_block_ = number;
    } else if (number != open_block_) {
        // A piece whose block was never started, or that would land amid
        // the pieces of another block.
        return Fail(MDF_DATAINTEGRITY);
    }
    // Relies on the open block's number being no valid one until a first block has started;
    // otherwise the entry might not exist.
    Block& block = blocks_[static_cast<std::size_t>(number)];
    std::unique_ptr<unsigned char[]> bytes;
    const std::uint32_t count = code.GetArg(3).GetBytes(bytes);
    // The upper bound matters twice: the count is narrowed to 16 bits for the append, and CopyTo
    // reads each piece into a buffer of this size.
    if (count == 0 || count > kLargestPiece || block.pieces >= kMostPieces) {
        block.usable = false;
        return Fail(MDF_DATAINTEGRITY);
    }
    if (!store_->Append(section_, static_cast<std::uint16_t>(count), bytes.get())) {
        block.usable = false;
        return Fail(store_->GetStatus() != 0 ? store_->GetStatus() : MDF_DATAINTEGRITY);
    }
    // Counted only after the append succeeded, so the length and pieces describe what the store
    // holds.
    block.length += count;
    ++block.pieces;
    return true;
}

bool CMdfBlockStore::CopyTo(std::uint16_t number, CStream& out) {
    if (status_ != 0 || store_ == nullptr || number >= blocks_.size() || !blocks_[number].usable) {
        return false;
    }
    const Block& block = blocks_[number];
    if (!store_->RewindTo(section_, block.first_chunk)) {
        return Fail(store_->GetStatus());
    }
    auto buffer = std::make_unique<unsigned char[]>(kLargestPiece);
    std::uint32_t written = 0;
    for (std::uint16_t piece = 0; piece < block.pieces; ++piece) {
        const std::uint32_t count = store_->Read(section_, buffer.get(), kLargestPiece);
        if (count == 0) {
            break;
        }
        out.Write(buffer.get(), count);
        written += count;
        if (out.GetError() != 0) {
            // An output error also becomes the store's own status and ends later calls; the bytes
            // already written stay in the output.
            return Fail(out.GetError());
        }
        store_->Step(section_, 0);
    }
    // Asked before the lengths are compared, so that the chunk store's own error is reported
    // rather than the general one.
    if (store_->GetStatus() != 0) {
        return Fail(store_->GetStatus());
    }
    // Pieces of 100 and 40 bytes make a length of 140; if the second reads as empty, the loop
    // stops at 100 and the copy fails.
    return written == block.length || Fail(MDF_DATAINTEGRITY);
}
