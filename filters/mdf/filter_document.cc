/*
 * Sends what a filter writes along two paths: block pieces, fonts, styles and collected header
 * codes go to the base document's header, while text, section codes and paragraph starts gather in
 * body_. WriteStyleTable has to run before WriteDocument, because the definitions must be in the
 * header when it is written. Failures of the body, the style table and the block store are copied
 * into the document's status, which the body calls check first. On the reading side ReadHeaderCode
 * diverts "eq" pieces into the block store, and CopyBlockTo serves them from there.
 */
#include "filters/mdf/filter_document.h"

#include <algorithm>
#include <array>

#include "documents/mdf_status.h"

CFilterMdfDocument::CFilterMdfDocument(const CDynString& path, bool for_writing)
    : CMdfDocument(path, for_writing), for_writing_(for_writing) {}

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
            // Store can answer false while its own status is 0, so a fallback is set; without it
            // the caller would take this false for the normal end of the header.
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
    // 10000 bytes give pieces of 4096, 4096 and 1808 bytes, and only the one at offset 0 can carry
    // the first-piece flag. With a length of 0 no code is written, so the block is never started.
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
        // The buffer holds one piece, so each round writes one code. The flag goes out only while
        // `done` is 0; on later rounds the offset inside WritePieces is 0 again and could not tell
        // the pieces apart.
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

CMdfCodeList CFilterMdfDocument::GetParagraphCodes() const {
    return for_writing_ ? section_codes_ : GetStyleCodes();
}

bool CFilterMdfDocument::TakeBodyStatus() {
    if (GetStatus() == 0 && body_.GetStatus() != 0) {
        SetStatus(body_.GetStatus());
    }
    return GetStatus() == 0;
}

bool CFilterMdfDocument::WriteBodyCode(const CMdfCode& code) {
    if (GetStatus() != 0) {
        return false;
    }
    // The answer of Append is not needed here: TakeBodyStatus picks up the same failure from the
    // body's status.
    body_.Append(code.GetText());
    return TakeBodyStatus();
}

bool CFilterMdfDocument::WriteCodeText(const CMdfCode& code) {
    if (collecting_header_) {
        return WriteCode(code);
    }
    if (code.GetClass() == 's') {
        // A later code of the same letter takes the earlier one's place, so a second "si0"
        // replaces the first and keeps its position in the list.
        section_codes_.SetCodeInPlace(code);
    }
    return WriteBodyCode(code);
}

bool CFilterMdfDocument::WriteParagraphStart(const CDynString& name, const CMdfCodeList& codes,
                                             std::uint16_t output) {
    if (GetStatus() != 0) {
        return false;
    }
    CMdfStyleTable& styles = GetStyleTable();
    const std::uint16_t number = styles.FindOrAddDerived(name, output, codes);
    // Number 0 means that the table gave no style; a "pa1" with it must not reach the body.
    if (number == 0) {
        SetStatus(styles.GetStatus() != 0 ? styles.GetStatus() : MDF_MEMORYALLOCERROR);
        return false;
    }
    return WriteBodyCode(CMdfCode("pa1", CMdfValue(kMdfValueNumber, number)));
}

bool CFilterMdfDocument::AddStyle(std::uint16_t output, std::uint16_t base_output,
                                  const CDynString& name, const CMdfCodeList& codes) {
    CMdfStyleTable& styles = GetStyleTable();
    styles.AddWithBase(name, output, base_output, codes);
    if (GetStatus() == 0 && styles.GetStatus() != 0) {
        SetStatus(styles.GetStatus());
    }
    return GetStatus() == 0;
}

bool CFilterMdfDocument::WriteStyleTable() {
    const CMdfStyleTable& styles = GetStyleTable();
    for (std::uint32_t position = 0; position < styles.GetCount(); ++position) {
        if (!WriteHeaderText(styles.GetAt(position).GetText())) {
            return false;
        }
    }
    return GetStatus() == 0;
}

bool CFilterMdfDocument::WriteFontDefinition(std::uint16_t index, const CMdfFontEntry& font) {
    return WriteCode(MdfFontCode(index, font));
}

bool CFilterMdfDocument::AddPendingText(const CDynString& text) {
    if (GetStatus() != 0) {
        return false;
    }
    body_.Append(text);
    return TakeBodyStatus();
}

bool CFilterMdfDocument::AddPendingChar(char character) {
    if (GetStatus() != 0) {
        return false;
    }
    body_.AppendChar(character);
    return TakeBodyStatus();
}

bool CFilterMdfDocument::WriteDocument(CMdfWriter* writer) {
    // The body's status is taken before the header goes out, so a body already known to be
    // incomplete leaves the writer untouched.
    if (!TakeBodyStatus() || !Write(writer)) {
        return false;
    }
    body_.WriteTo(*writer);
    return TakeBodyStatus();
}
