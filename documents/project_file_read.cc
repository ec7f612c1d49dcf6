// Reading a project file of the current form, or a Q-form legacy file, into
// a sentence document.

#include "documents/project_file_reader.h"
#include "documents/string_read_stream.h"
#include "documents/vm_list_mdf.h"

namespace {

// Reads the MDF pieces into the working document.
class DocumentSink : public ProjectBodySink {
public:
    DocumentSink(CVmListMDF& document, CMdfWorkDocument& work)
        : ProjectBodySink(document), work_(work) {}

    bool TakeMdfPiece(const CDynString& mdf) override {
        CStringReadStream stream(mdf);
        work_.AttachReader(&stream);
        work_.ReadHeaderCodes();
        work_.CloseReaders();
        if (work_.GetStatus() != 0) {
            document_.SetError(work_.GetStatus());
            return false;
        }
        return true;
    }

    void TakeMarginText(char /*letter*/, const CDynString& /*text*/) override {}

private:
    CMdfWorkDocument& work_;
};

} // namespace

std::int32_t CVmListMDF::ReadHeader(const CDynString& name, std::int32_t& source,
                                    std::int32_t& target) {
    GetLanguagePair(source, target);
    bool legacy = false;
    if (!OpenProjectFile(name, false, legacy)) {
        return kDocumentNoFile;
    }
    if (legacy) {
        // A legacy file's sentences follow those of a new document, whose
        // style their paragraph codes name.
        if (!MakeWorkDocument()) {
            SetError(kDocumentNoSentence);
            return kDocumentNoSentence;
        }
        Reset();
        InitNewDocument();
        GetLanguagePair(source, target);
        return 0;
    }
    CDynString line;
    project_file_->ReadLine(line);
    const bool current = line.Compare(kCurrentFormTag, CDynString::kExact) == CDynString::kEqual;
    const bool text = line.Compare(kTextFormTag, CDynString::kExact) == CDynString::kEqual;
    if (!current && !text) {
        project_file_.reset();
        SetError(kDocumentNotProject);
        return kDocumentNotProject;
    }
    // The current form brings its own document codes in its MDF header.
    if (!(current ? MakeBareWorkDocument() : MakeWorkDocument())) {
        SetError(kDocumentNoSentence);
        return kDocumentNoSentence;
    }
    if (text) {
        // The text form's sentences come through ImportListDoc into the
        // records of a new document, which the document holds once.
        Reset();
        InitNewDocument();
    }
    ProjectFileHeader header;
    header.number = GetHeaderNumber();
    ReadProjectHeader(*project_file_, ProjectFileForm::kCurrent, header, GetOptions());
    SetHeader(header.text, header.number);
    source = header.source_language;
    target = header.target_language;
    SetLanguagePair(source, target);
    SetFormat(header.format);
    if (text) {
        SetName(CDynString());
        SetError(kDocumentTextForm);
        return kDocumentTextForm;
    }
    Reset();
    return 0;
}

bool CVmListMDF::ReadBody(bool source_only) {
    if (project_file_ == nullptr || work_document_ == nullptr) {
        SetErrorOnce(kDocumentNoFile);
        return false;
    }
    if (HasError()) {
        return false;
    }
    ProjectBodyForm form;
    form.form = ProjectFileForm::kCurrent;
    form.native = native_form_;
    form.q_form = q_form_;
    form.source_only = source_only;
    DocumentSink sink(*this, *work_document_);
    ReadProjectBody(*project_file_, form, sink);
    if (project_file_->GetError() != 0) {
        SetErrorOnce(project_file_->GetError());
    }
    if (source_only) {
        SetName(CDynString());
    }
    if (HasError()) {
        return false;
    }
    Seek(0);
    return true;
}
