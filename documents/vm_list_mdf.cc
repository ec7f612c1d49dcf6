/*
 * Builds an MDF-backed sentence document and its working document, whose fonts and styles the
 * records' codes refer to. The constructor makes the scratch file and working document first, then
 * the two opening records, because the second record carries a style number taken from that
 * working document's style table. The working document, its file name and the pointer in
 * pane_format_ are set and dropped together, so a failed step leaves none of them behind.
 */
#include "documents/vm_list_mdf.h"

#include <new>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/temp_file_name.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_value.h"

namespace {

CMdfValue Number(std::int32_t value) {
    return CMdfValue(kMdfValueNumber, value);
}

CMdfValue Signed(std::int32_t value) {
    return CMdfValue(kMdfValueSigned, value);
}

CMdfValue Flag(std::int32_t value) {
    return CMdfValue(kMdfValueFlag, value);
}

// The definition of the style "Normal" over the font of `font_index`.
CMdfCodeList NormalStyle(std::int32_t font_index) {
    const CMdfCode codes[] = {
        CMdfCode("cg1", Number(font_index)),
        CMdfCode("ca1", Flag(0)),
        CMdfCode("cb1", Flag(0)),
        CMdfCode("cc1", Flag(0)),
        CMdfCode("cd1", Flag(0)),
        CMdfCode("cf1", Flag(0)),
        CMdfCode("ce1", Flag(0)),
        CMdfCode("ci1", Number(0)),
        CMdfCode("ck1", Number(0), Number(0)),
        CMdfCode("pb1", Number(0)),
        CMdfCode("pi0", Number(0)),
        CMdfCode("pk1", Signed(0), Signed(0), Signed(0)),
        CMdfCode("pl0", Number(0)),
        CMdfCode("pm0", Number(0)),
        CMdfCode("pn0", Flag(0)),
        CMdfCode("pv0", Number(1)),
        CMdfCode("pH0", Number(0)),
        CMdfCode("pS0", Number(256)),
    };
    CMdfCodeList definition;
    for (const CMdfCode& code : codes) {
        definition.AppendCode(code);
    }
    return definition;
}

} // namespace

// On failure the document keeps its error and has no records, since InitNewDocument is not
// reached.
CVmListMDF::CVmListMDF() {
    if (!MakeWorkDocument()) {
        SetError(kDocumentNoFile);
        return;
    }
    InitNewDocument();
}

CVmListMDF::~CVmListMDF() {
    DropWorkDocument();
}

// The pointer in pane_format_ does not own the working document, so it is cleared before the
// object goes. The name is emptied after the deletion, which makes a second call harmless.
void CVmListMDF::DropWorkDocument() {
    pane_format_.document = nullptr;
    work_document_.reset();
    if (work_file_name_.GetLength() > 0) {
        DeleteAreaFile(AREA_AS_GIVEN, work_file_name_);
        work_file_name_.Empty();
    }
}

bool CVmListMDF::MakeWorkDocument() {
    if (!MakeBareWorkDocument() ||
        !work_document_->WriteCode(CMdfCode("db0", Signed(30600), Signed(39600))) ||
        !work_document_->WriteCode(CMdfCode("dc0", Flag(0)))) {
        DropWorkDocument();
        return false;
    }
    return true;
}

// Dropping the old working document comes first, because the new scratch name overwrites
// work_file_name_, the sole record of which file to delete.
bool CVmListMDF::MakeBareWorkDocument() {
    DropWorkDocument();
    if (!MakeTempFileName(work_file_name_)) {
        return false;
    }
    work_document_.reset(new (std::nothrow) CMdfWorkDocument(work_file_name_));
    if (work_document_ == nullptr || work_document_->GetStatus() != 0) {
        DropWorkDocument();
        return false;
    }
    pane_format_.document = work_document_.get();
    return true;
}

// Expects an empty document, otherwise the two records do not land at 0 and 1. Without a working
// document the paragraph falls back to kFirstNumber as its style.
void CVmListMDF::InitNewDocument() {
    std::uint16_t style = CMdfStyleTable::kFirstNumber;
    if (work_document_ != nullptr) {
        const std::int32_t font = work_document_->GetFontTable().FindOrAdd(
            CMdfFontEntry(CDynString("Arial"), CDynString(), 20, CDynString()));
        const CMdfCodeList normal = NormalStyle(font);
        CMdfStyleTable& styles = work_document_->GetStyleTable();
        styles.Add("Normal", 0, normal);
        style = styles.FindOrAddDerived("Normal", 0, normal);
    }
    CProjectSentence sections;
    sections.source =
        CMdfCode("sv0", Number(1)).GetText() +
        CMdfCode("si0", Signed(32400), Signed(23400), Signed(3600), Signed(3600)).GetText();
    CProjectSentence paragraph;
    paragraph.source = CMdfCode("pa1", Number(style)).GetText();
    // The order fixes the record numbers. If the section record fails, the paragraph is not tried,
    // so it cannot become record 0.
    if (!Append(sections) || !Append(paragraph)) {
        SetErrorOnce(kDocumentNoSentence);
    }
    SetModified(false);
}
