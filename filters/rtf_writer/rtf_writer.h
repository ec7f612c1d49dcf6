#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_font_table.h"
#include "filters/mdf/filter_document.h"
#include "filters/rtf/rtf_records.h"

// The RTF writer: replays an MDF document item by item as RTF text
// (filters/rtf_writer/README.md). Footnotes stand apart from their marks in
// MDF but at them in RTF, so the writer makes two passes: the first writes
// every footnote's text into a private capture file and notes where each
// begins and how long it is; the second writes the RTF file and copies each
// footnote's text in at its mark.
//
// One object per conversion: construct (the source opened, the capture file
// and the target's new file made), Write, destroy. The target is written
// into a new file beside it and takes its place only when Write succeeded;
// the capture file and, after a failure, the new file are deleted by the
// destructor, so a failed export leaves the old target as it was.
//
// Status: 0 or an MDF_ code (documents/mdf_status.h): MDF_INPUTFILEOPENERROR
// when the source cannot be opened (also for the second pass),
// MDF_ERRORCREATINGOUTPUTFILE when the capture file or the target cannot be
// made or put in place, MDF_BADMDFFORMAT for a header code other than a
// document or extended code, the document's own failure, or the file
// layer's error of a failed write (core/file_object.h). Once set, nothing
// more is written.
class RtfWriter {
public:
    RtfWriter(const CDynString& source, const CDynString& target);
    RtfWriter(const RtfWriter&) = delete;
    RtfWriter& operator=(const RtfWriter&) = delete;
    ~RtfWriter();

    std::int32_t GetStatus() const { return status_; }

    // Runs both passes and puts the target in place; true when the status
    // is 0 afterwards.
    bool Write();

    // Rewinds the document and writes "{\rtf1" and the header's extended
    // codes; false, with the status set, on a failure.
    bool WriteHeader();
    // Writes "{\fonttbl", one entry per font of the RTF numbering, "}".
    void WriteFontTable();
    // Writes the codes of a section item (class 's').
    void WriteSectionCodes(const CMdfCodeList& codes);
    bool ContinuesOpenParagraph(const CMdfCode& code) const;
    static bool MarksParagraphInTable(const CMdfCode& code);

    // Writes the RTF of the paragraph, extended and character codes of
    // `codes` (filters/rtf_writer/README.md, "Formatting codes").
    void WriteFormatCodes(const CMdfCodeList& codes);
    // Applies the style of a paragraph start whose first code is "pa".
    void WriteParagraphStyle(const CMdfCodeList& codes);
    // Writes "\s" and the formatting of the style numbered by `code`'s
    // first argument.
    void ApplyStyle(const CMdfCode& code);
    // Opens a group with the formatting of a character item; a group that
    // would hold no formatting, or that closes before anything is written
    // in it, is not written.
    void WriteCharacterGroup(const CMdfCodeList& codes);
    // Writes a raw control word, or copies a stored byte block back for an
    // empty word. False when the output reports a write failure.
    bool WriteExtendedCode(const CMdfCode& code);
    // Writes one "}" per open character or hidden-text group, closing an
    // open link first.
    void CloseGroups();

    // An MDF text run as RTF text, each character (an MDF escape, "\" and
    // three digits, stands for its character) written alike: a tab as
    // "\tab ", "{", "}" and "\" behind a backslash, a control byte or a byte
    // of 128 or more as "\'" and two upper-case hexadecimal digits. The
    // braces of the text therefore never open or close a group.
    static std::string EscapeText(const CDynString& text);

private:
    struct FootnoteEntry {
        std::int32_t start = 0;
        std::int32_t length = 0;
    };

    // Writes bytes to the current output, after a character group still
    // held back (into the held group while one is being made); the
    // output's error becomes the status.
    void Put(const char* bytes, std::size_t count);
    void Put(const char* text);
    void Put(const CDynString& text);
    void Put(const std::string& text);
    // Writes text that the document holds (a text run, a Unicode
    // character): a paragraph goes on or begins with it.
    void WriteBodyText(const std::string& rtf);
    // Links: "cH" codes with the flag 1 open the link of their number (the
    // field instruction kept in block number - 1) or, with 0, end the one
    // that is open. OpenLink writes the field's start and "{\fldrslt ";
    // CloseLink closes what was opened inside the link and the link, and
    // with `go_on` opens a group with the formats set inside it, which go
    // on after it.
    void WriteLinkCodes(const CMdfCodeList& codes);
    void OpenLink(std::int32_t number);
    void CloseLink(bool go_on);
    // Writes the character group held back by WriteCharacterGroup.
    void FlushHeldGroup();
    // Forgets a held character group that no text followed.
    void DropHeldGroup();
    // The current output's position, with a held-back opening counted.
    std::int32_t OutputPosition();
    bool TakeOutputError();
    void Fail(std::int32_t status);
    // Opens the source as a new document; false with MDF_INPUTFILEOPENERROR.
    bool OpenDocument();

    // Replays the body; false once the status is set.
    bool RunPass();
    void WriteItem();
    void WriteParagraphStart(const CMdfCodeList& codes);
    void WriteStructureBreak(const CMdfCode& code);
    void EndCapturedFootnote();
    void CloseHeaderGroups();
    void WriteParagraphCodes(const CMdfCodeList& codes);
    void WriteCharacterCodes(const CMdfCodeList& codes);
    void WriteTabStops(const CMdfCode& code);
    void CopyFootnote(std::int32_t number);
    // Puts the finished target in place; false with the status set.
    bool CommitTarget();

    std::int32_t status_ = 0;
    std::unique_ptr<CFilterMdfDocument> document_;
    CDynString sourcePath_;
    CDynString targetPath_;
    // The new file beside the target, which takes its place when whole.
    CDynString partialPath_;
    std::unique_ptr<CBufferedFile> targetStream_;
    CDynString footnotePath_;
    std::unique_ptr<CBufferedFile> footnoteStream_;
    CBufferedFile* output_ = nullptr;
    CMdfFontTable fontTable_;
    RtfFontList fontList_;
    std::vector<FootnoteEntry> footnoteIndex_;
    // Counts kept in size_t: a long document opens more groups than 16 bits
    // count.
    std::size_t openGroups_ = 0;
    std::size_t openHeaderGroups_ = 0;
    bool suppressParagraphMark_ = true;
    bool inFootnote_ = false;
    bool capturePass_ = false;
    // A paragraph of the body was begun (by its start or its text) and no
    // mark or break has ended it yet.
    bool rowHasContent_ = false;
    std::uint16_t rowFlag_ = 0;
    bool cellEmpty_ = false;
    // The last character group, held back until something follows it: a
    // group closed before any text is not written.
    std::string heldGroup_;
    bool holdingGroup_ = false;
    // The groups the held one opens: itself and any hidden-text group.
    std::size_t heldGroups_ = 0;
    bool committed_ = false;
    // The open link: the groups open before it, and the formats set in it.
    bool linkOpen_ = false;
    std::size_t groupsBeforeLink_ = 0;
    CMdfCodeList linkFormat_;
};
