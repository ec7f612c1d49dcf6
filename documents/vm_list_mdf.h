#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "documents/mdf_work_document.h"
#include "documents/sentence_document.h"
#include "documents/services/language_pair_ref.h"
#include "documents/services/pane_format.h"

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
    std::int16_t GetConversionResult() const { return conversion_result_; }
    void SetConversionResult(std::int16_t result) { conversion_result_ = result; }

private:
    // Drops the working document and deletes its file.
    void DropWorkDocument();

    LanguagePairRef owner_;
    CDynString work_file_name_;
    std::unique_ptr<CMdfWorkDocument> work_document_;
    PaneFormat pane_format_;
    std::int16_t conversion_result_ = 0;
    CDynString format_{"M2"};
};
