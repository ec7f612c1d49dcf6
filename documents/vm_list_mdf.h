#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "documents/mdf_work_document.h"
#include "documents/pane_format.h"
#include "documents/sentence_document.h"
#include "documents/sentence_owner.h"
#include "documents/services/language_pair_ref.h"

// A sentence document backed by an MDF working document, which holds the
// document codes, fonts and styles that the sentences' codes refer to.
//
// Record 0 is no sentence: it carries the document's section codes. A new
// document holds record 0 ("<sv0n0001>" and "<si0...>" with 32400, 23400,
// 3600, 3600) and record 1, "<pa1n1024>", the start of a paragraph in the
// style "Normal".
//
// The working document lies over a scratch file of its own, made
// exclusively in the process's private scratch directory
// (core/temp_file_name.h) and deleted with the document, so that documents
// open at once, in one process or several, never share it.
class CVmListMDF : public CSentenceDocument {
public:
    // Error 1 when the working document cannot be made. Then InitNewDocument.
    CVmListMDF();
    // Deletes the working document's file.
    ~CVmListMDF() override;

    // Adds the font "Arial" 20 and the style "Normal" to the working
    // document, appends records 0 and 1 and clears the modified flag.
    void InitNewDocument();
    // A new, empty working document over a new scratch file in place of the
    // present one, whose file is deleted; its document codes are "db0"
    // (30600, 39600) and "dc0" (0). False, with no working document, when it
    // cannot be made.
    bool MakeWorkDocument();

    // The working document; null when it could not be made.
    CMdfWorkDocument* GetWorkDocument() { return work_document_.get(); }
    // The full name of the working document's file; empty without one.
    const CDynString& GetWorkFileName() const { return work_file_name_; }
    PaneFormat& GetPaneFormat() { return pane_format_; }

    // The engine session of the project's language pair, through which
    // abbreviations are looked up; an empty reference by default.
    const LanguagePairRef& GetOwner() const { return owner_; }
    void SetOwner(const LanguagePairRef& owner) { owner_ = owner; }

    // The two letters naming the format the document was converted from
    // ("M2" for a new document).
    CDynString GetFormat() const { return format_; }
    void SetFormat(const CDynString& format) { format_ = format; }

    // Converts the file `source` through the filter selector
    // (documents/selector_conversion.h) and makes its sentences the
    // document's: the document is reset, a new working document reads the
    // selector's MDF file (its sentences cut with the owner judging
    // abbreviations, MakeSentenceOwner), the format code comes from the
    // file's "da0" code, the document is modified and at sentence 0.
    // Errors: 7 when the working document cannot be made or opened; the
    // working document's status when the file does not read; a failed
    // conversion stores the selector's code (SetConversionError) and sets
    // ConversionFailedError. False with an error set.
    bool ImportFile(const CDynString& source);
    // Writes the text of `text_kind` of every sentence (the source standing
    // for a missing translation, without the literal marks "<cz1l0>" and
    // "<cz1l1>") as an MDF document named by `format` (the document's own
    // format code when empty) and converts it through the filter selector
    // into `target`. The selector writes a new file beside the target, made
    // under a unique name, which takes the target's place only when the
    // conversion succeeded: a failed export leaves the old target as it
    // was and no partial file. Errors: 6 when the MDF document or the file
    // beside the target cannot be written or put in place; a failed
    // conversion stores the selector's code and sets ConversionFailedError.
    // False with an error set.
    bool ExportFile(int text_kind, const CDynString& target, const CDynString& format);

    // Project files (documents/README.md describes their lines).
    //
    // Writes the project to the file `name` (in the user file area unless
    // it names a directory): a new file beside the target, made under a
    // unique name, takes the target's place only when every line was
    // written, so a failed save leaves the file that was there as it was.
    // The open project file is closed first. On success the document takes
    // the name and is no longer modified. Errors: a document that holds an
    // error already is not saved; 6 when the file cannot be made or put in
    // place; the file's error value when a write fails; afterwards the
    // document's file (the new one, else the old one) is opened again as
    // its project file, and error 1 when that fails. False with an error.
    bool Save(const CDynString& name);
    // Opens the file `name` and reads its header; the file stays open for
    // ReadBody. Answers the error word it stores: 0 for a project of the
    // current form or a Q-form legacy file (known by its extension, "SQE"
    // and the like in any case, whose first line is not looked at: no
    // header, no name, header number 0, its sentences to follow those of a
    // new document);
    // 13 for a project of the text form, whose header is read, whose
    // sentences are those of a new document and whose name is cleared
    // (ImportListDoc takes its texts); 5 for any other file, which is
    // closed; 1 when the file cannot be opened; 4 when the working document
    // cannot be made. `source` and `target` answer the languages of the
    // header (or of the legacy extension).
    std::int32_t ReadHeader(const CDynString& name, std::int32_t& source, std::int32_t& target);
    // Reads the sentences and the MDF header after a ReadHeader that
    // answered 0, from record 0 on, and moves to sentence 0; the project
    // file stays open. With `source_only` only the sources are taken (for a
    // project whose language pair is gone) and the name is cleared. Errors:
    // 1 without an open project file; the working document's status when
    // the MDF header does not read; 4 when a sentence cannot be appended;
    // the file's error value when reading fails. False with an error.
    bool ReadBody(bool source_only);
    // Reads a project of the text form (CVmListDoc::Read) and takes its
    // sources and QA texts into this document from its last record on (1 in
    // a new document), each converted from the DOS character set: the first
    // sentence, and each that follows a sentence ending a paragraph, opens
    // a paragraph ("<pa1n1024>"). Translations and extra texts are not
    // taken. Errors: those of the text-form reader; 4 when a sentence cannot
    // be stored. False with an error.
    bool ImportListDoc(const CDynString& name);

    // The code of the last failed conversion; 0 when none is stored.
    void SetConversionError(std::int32_t error) { conversion_error_ = error; }
    // Answers the stored code and clears it.
    std::int32_t TakeConversionError();
    bool HasConversionError() const { return conversion_error_ != 0; }

protected:
    // The one who judges abbreviations while a file is imported: the
    // owner's language pair (none for an empty reference).
    virtual std::unique_ptr<CSentenceOwner> MakeSentenceOwner();
    // The error word of a failed conversion: kDocumentFilterFailed.
    virtual std::int32_t ConversionFailedError() const { return kDocumentFilterFailed; }

private:
    // A new working document without document codes, over a new scratch
    // file, in place of the present one; false, with none, when it cannot
    // be made. An import takes the codes of the file it reads.
    bool MakeBareWorkDocument();
    // Reads the working document's file, converted already, into sentences;
    // false with an error set.
    bool ReadWorkFile();
    // Writes the MDF document of `text_kind` to the working file; false with
    // an error set.
    bool WriteWorkFile(int text_kind);
    // Converts the working file into a new file beside `target` and puts it
    // in the target's place; false with an error set.
    bool ConvertWorkFileInto(const CDynString& target);

    // Drops the working document and deletes its file.
    void DropWorkDocument();
    // Writes the project file's lines; false when a record could not be
    // reached (the file's own errors stay in the file).
    bool WriteProjectLines(CBufferedFile& file);
    // Opens the document's named file as its project file; error 1 when it
    // cannot be opened.
    void ReopenProjectFile();

    LanguagePairRef owner_;
    CDynString work_file_name_;
    std::unique_ptr<CMdfWorkDocument> work_document_;
    PaneFormat pane_format_;
    std::int32_t conversion_error_ = 0;
    CDynString format_{"M2"};
};
