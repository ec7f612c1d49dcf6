#pragma once

#include <cstdint>
#include <vector>

#include "core/stream.h"
#include "documents/mdf_chunk_store.h"
#include "documents/mdf_code.h"

// The "eq" code of one piece of block `number`: the flag `first`, the
// number, 0, and the `count` bytes at `data` (at most kLargestPiece).
CMdfCode BlockPieceCode(bool first, std::uint16_t number, const void* data, std::uint32_t count);

// Numbered byte blocks of a document (pictures, objects and other data that
// MDF has no code for), as the code "eq" carries them in pieces: argument 0
// a flag, 1 on a block's first piece; 1 the block number; 2 written as 0;
// 3 the piece, a bytes value of at most 4096 bytes. A block's pieces follow
// one another; the pieces are kept in one section of the document's chunk
// store.
//
// Errors, which stay: MDF_DATAINTEGRITY for a damaged block code (a piece
// without bytes or of more than 4096, a block number past 65534, a piece
// for a block not started or not the last one started, a block of more
// than 65535 pieces): that block is then unusable; MDF_MEMORYALLOCERROR or
// a file error taken over from the chunk store.
class CMdfBlockStore {
public:
    static constexpr std::uint32_t kLargestPiece = 4096;

    // Blocks kept in `section` of `store`, which outlives this object; a
    // null store holds nothing.
    CMdfBlockStore(CMdfChunkStore* store, std::int32_t section);

    std::int32_t GetStatus() const { return status_; }
    // One more than the highest block number started.
    std::uint16_t GetCount() const { return static_cast<std::uint16_t>(blocks_.size()); }

    // Takes one "eq" piece. False, doing nothing, for another code, with
    // no store, or once the status is set; false with the status set when
    // the piece cannot be kept.
    bool Store(const CMdfCode& code);
    // Writes block `number` to `out`. False, writing nothing, for a number
    // not started, an unusable block, or once the status is set; false with
    // the status set (the stream's error or the store's) when a read or the
    // write fails.
    bool CopyTo(std::uint16_t number, CStream& out);

private:
    struct Block {
        std::uint32_t first_chunk = 0; // the chunk store's count when it began
        std::uint32_t length = 0;
        std::uint16_t pieces = 0;
        bool usable = false; // started and undamaged
    };

    bool Fail(std::int32_t status);

    CMdfChunkStore* store_;
    std::int32_t section_;
    std::int32_t status_ = 0;
    std::vector<Block> blocks_;
    // The block that the next continuing piece may belong to; -1 for none.
    std::int32_t open_block_ = -1;
};
