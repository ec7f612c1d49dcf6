#include "filters/mdf/filter_document.h"

#include <algorithm>
#include <array>

#include "documents/mdf_status.h"

bool CFilterMdfDocument::ReadHeaderCode(CMdfCode& code) {
    while (ReadHeaderItem(code)) {
        if (!code.Is('e', 'q')) {
            return true;
        }
        if (blocks_ == nullptr) {
            block_chunks_ = std::make_unique<CMdfChunkStore>();
            blocks_ =
                std::make_unique<CMdfBlockStore>(block_chunks_.get(), block_chunks_->NewSection());
        }
        if (!blocks_->Store(code)) {
            SetStatus(blocks_->GetStatus() != 0 ? blocks_->GetStatus() : MDF_DATAINTEGRITY);
            return false;
        }
    }
    return false;
}

bool CFilterMdfDocument::CopyBlockTo(std::uint16_t number, CStream& out) {
    return blocks_ != nullptr && blocks_->CopyTo(number, out);
}

bool CFilterMdfDocument::WritePieces(const char* bytes, std::uint32_t length, std::uint16_t number,
                                     bool first) {
    for (std::uint32_t offset = 0; offset < length; offset += CMdfBlockStore::kLargestPiece) {
        const std::uint32_t count = std::min(CMdfBlockStore::kLargestPiece, length - offset);
        if (!WriteCode(BlockPieceCode(first && offset == 0, number, bytes + offset, count))) {
            return false;
        }
    }
    return true;
}

bool CFilterMdfDocument::WriteBlock(CStream& source, std::uint32_t length, std::uint16_t number) {
    std::array<char, CMdfBlockStore::kLargestPiece> buffer;
    for (std::uint32_t done = 0; done < length;) {
        const std::uint32_t count = std::min(CMdfBlockStore::kLargestPiece, length - done);
        if (!ReadExactly(source, buffer.data(), count) ||
            !WritePieces(buffer.data(), count, number, done == 0)) {
            return false;
        }
        done += count;
    }
    return true;
}

bool CFilterMdfDocument::WriteBlockFromText(const CDynString& bytes, std::uint16_t number) {
    return WritePieces(bytes.GetStr(), bytes.GetLength(), number, true);
}
