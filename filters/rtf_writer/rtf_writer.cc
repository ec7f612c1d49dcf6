#include "filters/rtf_writer/rtf_writer.h"

#include <cstring>
#include <new>
#include <set>
#include <string>
#include <utility>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/temp_file_name.h"
#include "documents/mdf_status.h"
#include "documents/mdf_text.h"
#include "filters/rtf/rtf_units.h"
#include "platform/file_system.h"
#include "platform/temp_file.h"

RtfWriter::RtfWriter(const CDynString& source, const CDynString& target)
    : sourcePath_(source), targetPath_(ResolvedFileName(AREA_USER, target)) {
    if (!OpenDocument()) {
        return;
    }
    // The capture file lies in the process's private scratch directory,
    // made exclusively under a name of the system's choosing; the RTF text
    // goes into a new file beside the target until it is whole.
    const bool scratch_made = MakeTempFileName(footnotePath_);
    if (scratch_made) {
        footnoteStream_ = OpenBufferedReadWrite(AREA_AS_GIVEN, footnotePath_, 'b');
    }
    const std::string partial = platform::CreateFileBeside(targetPath_.GetStr());
    if (!partial.empty()) {
        partialPath_ = CDynString(partial.c_str());
        targetStream_ = OpenBufferedReadWrite(AREA_AS_GIVEN, partialPath_, 'b');
    }
    if (footnoteStream_ == nullptr || footnoteStream_->GetError() != FILE_OK ||
        targetStream_ == nullptr || targetStream_->GetError() != FILE_OK) {
        Fail(MDF_ERRORCREATINGOUTPUTFILE);
    }
}

RtfWriter::~RtfWriter() {
    footnoteStream_.reset();
    if (footnotePath_.GetLength() != 0) {
        DeleteAreaFile(AREA_AS_GIVEN, footnotePath_);
    }
    targetStream_.reset();
    if (!committed_ && partialPath_.GetLength() != 0) {
        DeleteAreaFile(AREA_AS_GIVEN, partialPath_);
    }
}

void RtfWriter::Fail(std::int32_t status) {
    if (status_ == 0) {
        status_ = status;
    }
}

bool RtfWriter::OpenDocument() {
    document_.reset(new (std::nothrow) CFilterMdfDocument(sourcePath_, false));
    if (document_ == nullptr || document_->GetStatus() != 0) {
        document_.reset();
        Fail(MDF_INPUTFILEOPENERROR);
        return false;
    }
    return true;
}

bool RtfWriter::TakeOutputError() {
    if (output_ == nullptr || output_->GetError() == FILE_OK) {
        return false;
    }
    Fail(output_->GetError());
    return true;
}

void RtfWriter::FlushHeldGroup() {
    holdingGroup_ = false;
    heldGroups_ = 0;
    if (heldGroup_.empty()) {
        return;
    }
    const std::string group = std::move(heldGroup_);
    heldGroup_.clear();
    Put(group);
}

void RtfWriter::DropHeldGroup() {
    if (!heldGroup_.empty()) {
        heldGroup_.clear();
        openGroups_ -= heldGroups_;
        heldGroups_ = 0;
    }
}

void RtfWriter::Put(const char* bytes, std::size_t count) {
    if (status_ != 0 || output_ == nullptr || count == 0) {
        return;
    }
    if (holdingGroup_) {
        heldGroup_.append(bytes, count);
        return;
    }
    FlushHeldGroup();
    output_->Write(bytes, static_cast<std::uint32_t>(count));
    TakeOutputError();
}

void RtfWriter::Put(const char* text) {
    Put(text, std::strlen(text));
}

void RtfWriter::Put(const CDynString& text) {
    Put(text.GetStr(), text.GetLength());
}

void RtfWriter::Put(const std::string& text) {
    Put(text.data(), text.size());
}

std::int32_t RtfWriter::OutputPosition() {
    return output_->Tell() + static_cast<std::int32_t>(heldGroup_.size());
}

bool RtfWriter::WriteHeader() {
    if (!document_->BeginRead()) {
        Fail(document_->GetStatus());
        return false;
    }
    Put("{\\rtf1");
    CMdfCode code;
    while (document_->ReadHeaderCode(code)) {
        if (code.GetClass() == 'd') {
            continue;
        }
        if (code.GetClass() != 'e') {
            Fail(MDF_BADMDFFORMAT);
        } else if (std::strcmp(code.GetArg(0).GetText().GetStr(), "fonttbl") == 0) {
            WriteFontTable();
        } else {
            WriteExtendedCode(code);
        }
    }
    if (document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    return status_ == 0;
}

void RtfWriter::WriteFontTable() {
    Put("{\\fonttbl");
    if (!BuildFontList(fontList_, fontTable_)) {
        Fail(MDF_MEMORYALLOCERROR);
        return;
    }
    // The reader keeps one font per font and size, all under the number of
    // the source's entry: the table names each number once.
    std::set<std::int16_t> written;
    for (std::uint32_t k = 0; k < fontList_.GetCount(); ++k) {
        const RtfFontRecord record = fontList_.GetAt(k);
        if (!written.insert(record.rtfNumber).second) {
            continue;
        }
        Put("{\\f");
        Put(FormatNumber(record.rtfNumber));
        // The family and the words kept from the source go back unless
        // they would open or close a group; a name's braces and
        // backslashes are escaped.
        const bool words_safe = std::strpbrk(record.family.GetStr(), "{}\\ ") == nullptr &&
                                std::strpbrk(record.extra.GetStr(), "{}") == nullptr;
        Put("\\");
        if (words_safe) {
            Put(record.family);
            Put(record.extra);
        } else {
            Put("fnil");
        }
        Put(" ");
        Put(EscapeText(EscapeMdfText(record.name)));
        Put(";}");
    }
    Put("}");
}

bool RtfWriter::Write() {
    if (status_ != 0) {
        return false;
    }
    // The first pass captures the footnotes' texts.
    output_ = footnoteStream_.get();
    openGroups_ = 0;
    openHeaderGroups_ = 0;
    inFootnote_ = false;
    rowFlag_ = 0;
    cellEmpty_ = false;
    capturePass_ = true;
    if (!WriteHeader()) {
        return false;
    }
    // The fonts are known once the header is read; the font list is built
    // from them before any footnote text is captured.
    fontTable_.Assign(document_->GetFontTable());
    if (!BuildFontList(fontList_, fontTable_)) {
        Fail(MDF_MEMORYALLOCERROR);
    }
    RunPass();
    CloseGroups();
    EndCapturedFootnote();
    if (status_ != 0) {
        return false;
    }

    // The second pass writes the RTF file.
    output_ = targetStream_.get();
    openGroups_ = 0;
    openHeaderGroups_ = 0;
    inFootnote_ = false;
    capturePass_ = false;
    rowFlag_ = 0;
    suppressParagraphMark_ = true;
    if (!OpenDocument() || !WriteHeader()) {
        return false;
    }
    cellEmpty_ = false;
    rowHasContent_ = false;
    RunPass();
    CloseGroups();
    Put("\r\n\\par ");
    // A document that ends inside a header or footer closes it here, so
    // that the braces balance.
    CloseHeaderGroups();
    Put("}");
    return CommitTarget();
}

bool RtfWriter::CommitTarget() {
    if (status_ == 0) {
        targetStream_->Flush();
        TakeOutputError();
    }
    if (status_ != 0) {
        return false;
    }
    targetStream_.reset();
    output_ = nullptr;
    if (!platform::ReplaceFileName(partialPath_.GetStr(), targetPath_.GetStr())) {
        Fail(MDF_ERRORCREATINGOUTPUTFILE);
        return false;
    }
    committed_ = true;
    return true;
}
