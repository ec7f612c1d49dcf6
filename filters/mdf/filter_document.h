#pragma once

#include <cstdint>
#include <memory>

#include "core/stream.h"
#include "documents/mdf_chunk_store.h"
#include "documents/mdf_document.h"
#include "filters/mdf/block_store.h"
#include "filters/mdf/body_output.h"

// The MDF document as the filters use it: the documents library's document
// with the numbered byte blocks of its header (filters/mdf/block_store.h)
// and a body output. An import filter writes blocks into the header of the
// document it makes and its text, codes and paragraph starts into the body,
// registering paragraph formats as styles on the way; WriteDocument then
// writes the header (which the style definitions have joined) and the body.
// An export filter reads blocks back while it reads the header.
class CFilterMdfDocument : public CMdfDocument {
public:
    CFilterMdfDocument(const CDynString& path, bool for_writing);

    // The item last read (ReadNext): its kind (GetItemKind), its text run or
    // its codes.
    CDynString GetItemText() const { return GetText(); }
    CMdfCodeList GetItemCodes() const { return GetCodes(); }
    // The section codes in force: those last read in the body, or, in a
    // document being written, the latest of each letter written so far.
    CMdfCodeList GetParagraphCodes() const;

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

    // While set, WriteCodeText keeps codes for the header.
    void CollectHeaderText(bool collect) { collecting_header_ = collect; }
    // Writes a code into the body, or into the header while header text is
    // collected. False once the status is set.
    bool WriteCodeText(const CMdfCode& code);
    // Starts a paragraph: its format `codes` becomes a style of output
    // number `output` (an equal style of that number is reused,
    // CMdfStyleTable::FindOrAddDerived) and "pa1" with the style's number is
    // written into the body. False when the style table refused it (its
    // status becomes the document's) or the write failed.
    bool WriteParagraphStart(const CDynString& name, const CMdfCodeList& codes,
                             std::uint16_t output);
    // Adds a style of a source style sheet (CMdfStyleTable::AddWithBase);
    // the table's status becomes the document's. True when it is 0.
    bool AddStyle(std::uint16_t output, std::uint16_t base_output, const CDynString& name,
                  const CMdfCodeList& codes);
    // Writes the definitions of the styles defined so far into the header.
    bool WriteStyleTable();
    // Writes the font as "dh0" under `index` into the header.
    bool WriteFontDefinition(std::uint16_t index, const CMdfFontEntry& font);
    // Text of the body, which stands before the next code written (every
    // byte kept). False once the status is set.
    bool AddPendingText(const CDynString& text);
    bool AddPendingChar(char character);
    // The header (Write) and then the body. False with the status set when
    // either was not written whole.
    bool WriteDocument(CMdfWriter* writer);

private:
    // Takes the body output's status; true when none is set.
    bool TakeBodyStatus();
    bool WriteBodyCode(const CMdfCode& code);
    bool WritePieces(const char* bytes, std::uint32_t length, std::uint16_t number, bool first);

    // Made at the first piece read: the chunk store makes files.
    std::unique_ptr<CMdfChunkStore> block_chunks_;
    std::unique_ptr<CMdfBlockStore> blocks_;
    bool for_writing_;
    bool collecting_header_ = false;
    CMdfBodyOutput body_;
    // The section codes written (GetParagraphCodes).
    CMdfCodeList section_codes_;
};
