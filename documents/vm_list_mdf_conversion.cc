// Import and export of a sentence document through the filter selector.

#include <new>

#include "core/file_area.h"
#include "core/file_names.h"
#include "documents/mdf_text.h"
#include "documents/mdf_writer.h"
#include "documents/selector_conversion.h"
#include "documents/vm_list_mdf.h"
#include "platform/held_entry.h"
#include "platform/path_facts.h"
#include "platform/work_directory.h"

namespace {

// The literal marks of unfound words, which only the document's own views
// show.
constexpr const char* kLiteralOff = "<cz1l0>";
constexpr const char* kLiteralOn = "<cz1l1>";

CDynString WithoutLiteralMarks(const CDynString& text) {
    CDynString plain = text;
    plain.ReplaceAll(kLiteralOff, CDynString(), CDynString::kExact, 0);
    plain.ReplaceAll(kLiteralOn, CDynString(), CDynString::kExact, 0);
    return plain;
}

} // namespace

std::int32_t CVmListMDF::TakeConversionError() {
    const std::int32_t error = conversion_error_;
    conversion_error_ = 0;
    return error;
}

std::unique_ptr<CSentenceOwner> CVmListMDF::MakeSentenceOwner() {
    return std::unique_ptr<CSentenceOwner>(new (std::nothrow) CPairSentenceOwner(owner_));
}

bool CVmListMDF::ImportFile(const CDynString& source) {
    Reset();
    if (!MakeBareWorkDocument()) {
        SetErrorOnce(kDocumentImportFailed);
        return false;
    }
    const std::int32_t result = ConvertThroughSelector(source, work_file_name_);
    if (result != 0) {
        SetConversionError(result);
        SetErrorOnce(ConversionFailedError());
        return false;
    }
    if (!ReadWorkFile()) {
        return false;
    }
    DeleteAreaFile(AREA_AS_GIVEN, work_file_name_);
    SetModified();
    Seek(0);
    return true;
}

bool CVmListMDF::ReadWorkFile() {
    CMdfWorkDocument& work = *work_document_;
    if (!work.OpenRead(work_file_name_)) {
        SetErrorOnce(kDocumentImportFailed);
        return false;
    }
    if (!work.BeginRead() || !work.ReadHeaderCodes()) {
        SetErrorOnce(work.GetStatus() != 0 ? work.GetStatus() : kDocumentImportFailed);
        work.CloseReaders();
        return false;
    }
    const std::unique_ptr<CSentenceOwner> owner = MakeSentenceOwner();
    CDynString text;
    bool appended = true;
    while (appended && work.NextSentence(owner.get(), text)) {
        appended = AppendSentence(text);
    }
    work.CloseReaders();
    if (!appended || work.GetStatus() != 0) {
        SetErrorOnce(work.GetStatus() != 0 ? work.GetStatus() : kDocumentNoSentence);
        return false;
    }
    SetFormat(MdfSlice(work.GetName(), 0, 2));
    return true;
}

bool CVmListMDF::ExportFile(int text_kind, const CDynString& target, const CDynString& format) {
    if (work_document_ == nullptr) {
        SetErrorOnce(kDocumentWriteFailed);
        return false;
    }
    CMdfWorkDocument& work = *work_document_;
    // The header's name tells the selector which format to write.
    work.SetName(format.GetLength() > 0 ? format : GetFormat());
    const bool written = WriteWorkFile(text_kind);
    work.SetName(GetFormat());
    const bool converted = written && ConvertWorkFileInto(target);
    DeleteAreaFile(AREA_AS_GIVEN, work_file_name_);
    return converted;
}

bool CVmListMDF::WriteWorkFile(int text_kind) {
    CMdfWorkDocument& work = *work_document_;
    const std::int32_t current = GetIndex();
    CMdfStreamWriter writer(work_file_name_);
    work.SetFilePath(work_file_name_);
    bool written = writer.GetStatus() == 0 && work.Write(&writer);
    if (written) {
        work.WriteStyles(&writer);
        for (std::int32_t index = 0; index < GetCount() && writer.GetStatus() == 0; ++index) {
            if (!Seek(index)) {
                break;
            }
            bool own = false;
            writer.WriteString(WithoutLiteralMarks(Current()->TextOfKind(text_kind, own)));
        }
        Seek(current);
        written = writer.Close() == 0 && work.GetStatus() == 0 && !HasError();
    }
    if (!written) {
        // A failure of the writer or the working document is an error of the
        // export too, not only of the document.
        SetError(kDocumentWriteFailed);
    }
    return written;
}

bool CVmListMDF::ConvertWorkFileInto(const CDynString& target) {
    // The target's directory is held from here on: the work directory is
    // made in it, the filter writes into the work directory through its
    // descriptor, and the translation moves from one to the other, so that
    // nothing a name is swapped for (a link, another directory) meanwhile
    // is written or moved.
    const platform::HeldEntry place =
        platform::HoldEntry(std::string(target.GetStr(), target.GetLength()));
    // Only a regular file is replaced: a link, a device, a pipe or a
    // directory in the target's place stays as it is.
    const platform::PathKind kind = place.facts.kind;
    if (!place.directory.IsOpen() ||
        (kind != platform::PathKind::kMissing && kind != platform::PathKind::kRegularFile)) {
        SetErrorOnce(kDocumentWriteFailed);
        return false;
    }
    // What a conversion into the same target left when it was killed goes
    // first.
    const std::string path = place.PathThroughDirectory();
    RemoveEndedConversionDirectories(path);
    const platform::WorkDirectory work = MakeConversionDirectory(path);
    if (!work.IsMade()) {
        SetErrorOnce(kDocumentWriteFailed);
        return false;
    }
    const std::string written = work.HeldPath() + "/" + place.name;
    const std::int32_t result =
        ConvertThroughSelector(work_file_name_, CDynString(written.c_str()));
    if (result != 0) {
        SetConversionError(result);
        SetErrorOnce(ConversionFailedError());
        return false;
    }
    // The translation takes the place of the old file with its permissions.
    if (!work.PutInPlace(place.name, place)) {
        SetErrorOnce(kDocumentWriteFailed);
        return false;
    }
    return true;
}
