// Saving a sentence document as a project file of the current form.

#include <string>

#include "core/file_area.h"
#include "core/language_table.h"
#include "documents/project_file_reader.h"
#include "documents/project_line_writer.h"
#include "documents/vm_list_mdf.h"
#include "platform/file_system.h"
#include "platform/temp_file.h"

namespace {

void WriteNumberLine(CBufferedFile& file, std::int32_t number) {
    file.WriteLine(CDynString::FromLong(number, 0, 0, ' '));
}

// '$' source and '#' translation always; '*' the kind unless it is 1; '%'
// the QA text when there is one, and an empty one in front of an extra
// text, so that no other text is ever read back as the QA text; 'Q' the
// extra text when there is one.
void WriteSentenceLines(CBufferedFile& file, const CProjectSentence& sentence) {
    // '$' has to come first: it makes the reader complete the record before and start a new one,
    // to which the following lines then belong. Kind 3 with source "A", no translation and extra
    // text "X" gives "$A", "#", "*3", "%", "QX".
    file.WriteLine(CDynString("$") + sentence.source);
    file.WriteLine(CDynString("#") + sentence.translation);
    if (sentence.kind != kSentenceToTranslate) {
        file.WriteByte('*');
        WriteNumberLine(file, sentence.kind);
    }
    if (sentence.qa_text.GetLength() > 0 || sentence.extra_text.GetLength() > 0) {
        file.WriteLine(CDynString("%") + sentence.qa_text);
    }
    if (sentence.extra_text.GetLength() > 0) {
        file.WriteLine(CDynString("Q") + sentence.extra_text);
    }
}

} // namespace

bool CVmListMDF::WriteProjectLines(CBufferedFile& file) {
    file.WriteLine(kCurrentFormTag);
    file.WriteLine("{");
    file.WriteLine("Header");
    file.WriteLine("{");
    file.WriteLine(GetHeaderText());
    WriteNumberLine(file, GetHeaderNumber());
    std::int32_t source = 0;
    std::int32_t target = 0;
    GetLanguagePair(source, target);
    // The reader takes just the first letter of each of these two names, unless the second is
    // "TRUE" or "FALSE".
    file.WriteLine(GetLanguageName(source));
    file.WriteLine(GetLanguageName(target));
    file.WriteLine(GetFormat().Mid(0, 2));
    file.WriteLine("DOCUMENT_OPTIONS");
    file.WriteLine("{");
    GetOptions().Write(file);
    file.WriteLine("}");
    file.WriteLine("}");
    file.WriteLine("Data");
    file.WriteLine("{");
    {
        // The block ends the writer's life before the first sentence: its destructor ends the last
        // 'H' line, and without that the first '$' would land inside that line and be read as
        // header text.
        CProjectLineWriter writer(file);
        work_document_->Write(&writer);
        work_document_->WriteStyles(&writer);
    }
    // Seek moves the document's current sentence, so the index is remembered here and restored
    // after the loop.
    const std::int32_t was_current = GetIndex();
    bool reached = true;
    for (std::int32_t index = 0; index < GetCount() && file.GetError() == 0; ++index) {
        reached = Seek(index);
        if (!reached) {
            break;
        }
        WriteSentenceLines(file, *Current());
    }
    Seek(was_current);
    file.WriteLine("}");
    file.WriteLine("}");
    return reached && work_document_->GetStatus() == 0;
}

// The project goes into a new file beside the target, which takes the target's place only once it
// is completely written, so a failure while writing leaves the earlier file as it was.
bool CVmListMDF::Save(const CDynString& name) {
    project_file_.reset();
    if (HasError() || work_document_ == nullptr) {
        SetErrorOnce(kDocumentWriteFailed);
        return false;
    }
    const CDynString target = ResolvedFileName(AREA_USER, name);
    const std::string beside = platform::CreateFileBeside(target.GetStr());
    std::unique_ptr<CBufferedFile> file;
    if (!beside.empty()) {
        file = OpenBufferedWrite(AREA_AS_GIVEN, CDynString(beside.c_str()), 't');
    }
    if (file == nullptr) {
        // The file was created but could not be opened, so it must not be left behind.
        if (!beside.empty()) {
            platform::DeleteFileName(beside);
        }
        SetError(kDocumentWriteFailed);
        ReopenProjectFile();
        return false;
    }
    const bool complete = WriteProjectLines(*file);
    file->Close();
    // Read after Close, so that an error met while closing counts too.
    const std::int32_t file_error = file->GetError();
    file.reset();
    // The tests run from left to right: the target is replaced only when the file has no error and
    // every sentence was written.
    if (file_error != 0 || !complete || !platform::ReplaceFileName(beside, target.GetStr())) {
        platform::DeleteFileName(beside);
        SetErrorOnce(file_error != 0 ? file_error : kDocumentWriteFailed);
        ReopenProjectFile();
        return false;
    }
    // The name must be set before ReopenProjectFile, which opens whatever GetName gives; the
    // failure paths leave it alone and so reopen the earlier project file.
    SetName(name);
    SetModified(false);
    ReopenProjectFile();
    return !HasError();
}

// A document opened from a legacy file has an empty name, so until it is saved under one there is
// nothing to reopen.
void CVmListMDF::ReopenProjectFile() {
    if (GetName().GetLength() == 0) {
        return;
    }
    project_file_ = OpenBufferedReadWrite(AREA_USER, GetName(), 't');
    if (project_file_ == nullptr) {
        SetErrorOnce(kDocumentNoFile);
    }
}
