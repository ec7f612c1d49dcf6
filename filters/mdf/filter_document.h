#pragma once

#include <cstdint>
#include <memory>

#include "core/stream.h"
#include "documents/mdf_chunk_store.h"
#include "documents/mdf_document.h"
#include "filters/mdf/block_store.h"

// The MDF document as the filters use it: the documents library's document
// with the numbered byte blocks of its header (filters/mdf/block_store.h).
// An import filter writes blocks into the header of the document it makes;
// an export filter reads them back while it reads the header.
class CFilterMdfDocument : public CMdfDocument {
public:
    using CMdfDocument::CMdfDocument;

    // The next document or extended code of the header that is no block
    // piece ("eq"); the pieces met on the way are kept. False at the end of
    // the header, on a read error, and when a piece cannot be kept: the
    // block store's status then becomes the document's.
    bool ReadHeaderCode(CMdfCode& code);
    // Writes block `number` of the header to `out` (CMdfBlockStore::CopyTo);
    // false for a block that was not read.
    bool CopyBlockTo(std::uint16_t number, CStream& out);

    // Writes `length` bytes of `source` from its position into the header
    // as block `number`, in "eq" pieces of at most 4096 bytes. False when
    // the source gives fewer bytes or reports an error (the pieces before
    // stay written), or when a piece cannot be kept (the document's status
    // then says why).
    bool WriteBlock(CStream& source, std::uint32_t length, std::uint16_t number);
    // The same with the bytes of `bytes`.
    bool WriteBlockFromText(const CDynString& bytes, std::uint16_t number);

private:
    bool WritePieces(const char* bytes, std::uint32_t length, std::uint16_t number, bool first);

    // Made at the first piece read: the chunk store makes files.
    std::unique_ptr<CMdfChunkStore> block_chunks_;
    std::unique_ptr<CMdfBlockStore> blocks_;
};
