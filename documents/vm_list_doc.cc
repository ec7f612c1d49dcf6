/*
 * Reads a project document in its text form. Read starts with ReadHeader, which opens the file,
 * checks the tag line and takes over the header, and then has the body delivered to a sink that
 * also keeps the margin texts. For the native form, what follows the body is copied into a
 * temporary shadow file. Failures are recorded as the document's error, and Read drops the project
 * file when one is set.
 */
#include "documents/vm_list_doc.h"

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/temp_file_name.h"
#include "documents/project_file_reader.h"

namespace {

// Keeps the margin texts of the text form.
class ListSink : public ProjectBodySink {
public:
    ListSink(CVmListDoc& document, CDynString& header, CDynString& trailer)
        : ProjectBodySink(document), header_(header), trailer_(trailer) {}

    // MDF pieces are accepted and dropped in this form.
    bool TakeMdfPiece(const CDynString& /*mdf*/) override { return true; }
    // Any letter other than 'H' sets the trailer, and a later text replaces an earlier one for the
    // same margin.
    void TakeMarginText(char letter, const CDynString& text) override {
        (letter == 'H' ? header_ : trailer_) = text;
    }

private:
    CDynString& header_;
    CDynString& trailer_;
};

// The bytes of `from`, from its position on, beginning with the first '\';
// nothing when there is none. False when a file failed.
bool CopyFromBackslash(CBufferedFile& from, CBufferedFile& to) {
    char buffer[CBufferedFile::kWindowSize];
    bool found = false;
    std::uint32_t count = 0;
    while ((count = from.Read(buffer, sizeof buffer)) > 0) {
        std::uint32_t start = 0;
        // Once found is set it stays set, so later blocks are written whole from start 0. In a
        // first block of four bytes, a, b, backslash and c, start stops at 2 and two bytes are
        // written.
        while (!found && start < count) {
            found = buffer[start] == '\\';
            if (!found) {
                ++start;
            }
        }
        if (found && to.Write(buffer + start, count - start) < 0) {
            return false;
        }
    }
    // A count of 0 does not tell the end of the file from a failed read, so the error states
    // decide.
    return from.GetError() == 0 && to.GetError() == 0;
}

} // namespace

CDynString CVmListDoc::GetHeaderLetters() const {
    CDynString letters;
    letters.AppendChar(header_letters_[0]);
    letters.AppendChar(header_letters_[1]);
    return letters;
}

bool CVmListDoc::ReadHeader(const CDynString& name) {
    bool legacy = false;
    if (!OpenProjectFile(name, true, legacy)) {
        return false;
    }
    if (legacy) {
        return true;
    }
    CDynString line;
    project_file_->ReadLine(line);
    if (line.Compare(kTextFormTag, CDynString::kExact) != CDynString::kEqual) {
        project_file_.reset();
        SetError(kDocumentNotProject);
        return false;
    }
    ProjectFileHeader header;
    // Seeded with the document's own number, which therefore survives if the header reader leaves
    // the field alone.
    header.number = GetHeaderNumber();
    ReadProjectHeader(*project_file_, ProjectFileForm::kText, header, GetOptions());
    SetHeader(header.text, header.number);
    SetLanguagePair(header.source_language, header.target_language);
    header_letters_[0] = header.format.CharAt(0);
    header_letters_[1] = header.format.CharAt(1);
    Reset();
    return true;
}

bool CVmListDoc::Read(const CDynString& name) {
    if (!ReadHeader(name)) {
        return false;
    }
    ProjectBodyForm form;
    form.form = ProjectFileForm::kText;
    form.native = native_form_;
    form.q_form = q_form_;
    ListSink sink(*this, header_line_, trailer_line_);
    ReadProjectBody(*project_file_, form, sink);
    if (project_file_->GetError() != 0) {
        SetErrorOnce(project_file_->GetError());
    }
    if (native_form_ && !HasError()) {
        // Tell gives the place where the body reader stopped, so this must come after
        // ReadProjectBody and before the project file is dropped.
        MakeShadowFile(name, project_file_->Tell());
    }
    // Tested after the shadow file is made, since a failed copy sets an error too and must make
    // Read fail.
    if (HasError()) {
        project_file_.reset();
        return false;
    }
    First();
    return true;
}

void CVmListDoc::MakeShadowFile(const CDynString& name, std::int32_t position) {
    CDynString shadow;
    bool copied = false;
    if (MakeTempFileName(shadow)) {
        SetShadowFileName(shadow);
        std::unique_ptr<CBufferedFile> from = OpenBufferedRead(AREA_USER, name, 'b');
        std::unique_ptr<CBufferedFile> to = OpenBufferedWrite(AREA_AS_GIVEN, shadow, 'b');
        if (from != nullptr && to != nullptr && from->Seek(position) == 0) {
            copied = CopyFromBackslash(*from, *to);
            // Closing can still write buffered bytes, so the error is asked for afterwards; a
            // failure at that point also counts as a failed copy.
            to->Close();
            copied = copied && to->GetError() == 0;
        }
    }
    if (!copied) {
        // Both files were closed at the end of the block above, so a partial copy can be deleted
        // here. An empty name means there is no temporary file to remove.
        if (shadow.GetLength() > 0) {
            DeleteAreaFile(AREA_AS_GIVEN, shadow);
        }
        SetShadowFileName(CDynString());
        SetError(kDocumentNoFile);
    }
}
