#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "documents/mdf_chunk_store.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_file_reader.h"
#include "documents/mdf_font_table.h"
#include "documents/mdf_reader.h"
#include "documents/mdf_style_table.h"
#include "documents/mdf_writer.h"

// An MDF document. A file, as written:
//   1. "dx0" with "MDF file", then "da0" with the document's name;
//   2. the document codes (WriteCode), in the order given;
//   3. one "dh0" per font, newest first;
//   4. one style definition per style ("de0", its codes, "df0");
//   5. the body, written by the caller through the same writer.
// Nothing stands between header items: the first text (a line end
// included) ends the header.
//
// Reading: BeginRead, ReadHeaderItem until false (fonts and styles go into
// the tables), then ReadNext until false. Writing: SetName, WriteCode for
// each document code, fonts and styles into the tables, Write and
// WriteStyles, then the body; the document codes wait in a chunk store of
// temporary files, deleted with the document.
//
// Status: MDF_MEMORYALLOCERROR when a part of the document cannot be made
// or a reader fails on opening; the status of the item reader (malformed
// input MDF_BADMDFFORMAT, a read error MDF_READERROR) or of a table that
// refused an item, taken over while reading; the chunk store's. Once set,
// reading ends.
class CMdfDocument {
public:
    // Reading phases.
    enum Phase : int {
        kPhaseNone = 0,
        kPhaseHeader = 1,
        kPhaseBody = 2,
    };

    // For writing: a chunk store with its section for document codes. For
    // reading: the readers over the file `path` (a bare name lies in the
    // user file area).
    CMdfDocument(const CDynString& path, bool for_writing);
    CMdfDocument(const CMdfDocument&) = delete;
    CMdfDocument& operator=(const CMdfDocument&) = delete;
    virtual ~CMdfDocument();

    std::int32_t GetStatus() const { return status_; }
    // Sets the status to take over a failure found by an owner.
    void SetStatus(std::int32_t status) { status_ = status; }

    // Makes the readers for `path`, so that a document made for writing
    // reads a file; true when they opened.
    bool OpenRead(const CDynString& path);
    // Reads items from `stream` (not owned) in place of the file; enters
    // the header phase.
    void AttachReader(CMdfStream* stream);
    void CloseReaders();

    // Starts reading from the beginning: the style table is emptied, the
    // header phase entered. True when the status is 0.
    bool BeginRead();
    // The next document or extended code of the header. False at the end
    // of the header (the body phase follows) or on an error (reading ends).
    bool ReadHeaderItem(CMdfCode& code);
    // Reads the next body item into the current fields. False at the end
    // and on an error; a document code or style definition in the body ends
    // reading with MDF_BADMDFFORMAT.
    bool ReadNext();
    int GetItemKind() const { return item_kind_; }
    CDynString GetText() const { return text_; }
    CMdfCodeList GetCodes() const { return codes_; }
    // The style-class codes last read in the body.
    CMdfCodeList GetStyleCodes() const { return style_codes_; }
    // The style number of the last "pa" code read.
    std::uint16_t GetStyleNumber() const { return style_number_; }
    int GetPhase() const { return phase_; }

    const CDynString& GetName() const { return name_; }
    // The name written in "da0".
    void SetName(const CDynString& name) { name_ = name; }
    const CDynString& GetFilePath() const { return path_; }
    void SetFilePath(const CDynString& path) { path_ = path; }
    CMdfFontTable& GetFontTable() { return fonts_; }
    CMdfStyleTable& GetStyleTable() { return styles_; }

    // Keeps a document code for the header; true when it was stored.
    bool WriteCode(const CMdfCode& code);
    // Keeps MDF text (codes already written out) for the header, after the
    // document codes kept so far; true when it was stored.
    bool WriteHeaderText(const CDynString& text);
    // Writes the header codes, the document codes and the fonts. False,
    // with MDF_MEMORYALLOCERROR, without a writer, and with the chunk
    // store's status when it failed (document codes were lost).
    bool Write(CMdfWriter* writer);
    // Writes the style definitions; answers 1.
    int WriteStyles(CMdfWriter* writer);

private:
    // Makes the file and item readers for `path`; false, with
    // MDF_MEMORYALLOCERROR, when they fail.
    bool MakeReaders(const CDynString& path);
    // Stores a "dh0" code in the font table.
    void ReadFont(const CMdfCode& code);
    // Takes a status of the item reader or a table; true when one was set.
    bool TakeReadStatus();

    std::int32_t status_ = 0;
    CDynString name_;
    CMdfStyleTable styles_;
    CMdfFontTable fonts_;
    std::unique_ptr<CMdfReader> reader_;
    int phase_ = kPhaseNone;
    bool style_codes_read_ = false;
    CMdfCodeList style_codes_;
    std::uint16_t style_number_ = 0;
    int item_kind_ = 0;
    CDynString text_;
    CMdfCodeList codes_;
    CDynString path_;
    std::unique_ptr<CMdfFileReader> file_reader_;
    std::unique_ptr<CMdfChunkStore> store_;
    std::int32_t code_section_ = -1;
};
