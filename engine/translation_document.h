#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_style_table.h"
#include "documents/vm_list_mdf.h"
#include "engine/interface/mt_api.h"
#include "engine/translation_markup.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"

// The engine's document for translating a whole file: a sentence document
// over an MDF working document, imported and exported through the filter
// selector as the workbench's are, whose owner is one session of the
// engine. A failed conversion sets error kDocumentEngineFilterFailed
// (100). Between the preparation of a sentence and the building of its
// translation the document keeps what leads and trails the sentence's
// content (CTranslationMarkup).
class CTranslationDocument : public CVmListMDF {
public:
    // The engine and session whose abbreviations cut the sentences of an
    // import and keep their full stops in preparation. `engine` must
    // outlive the document; without one no word is an abbreviation.
    void SetEngine(MTApi* engine, std::int32_t session) {
        engine_ = engine;
        session_ = session;
    }

    // The engine's input for `text`, a sentence of the document, with the
    // styles of the working document (CTranslationMarkup::PrepareSentence).
    CStringPairList PrepareSentence(MTApi& engine, std::int32_t session, CMdfCodeList& format,
                                    const CDynString& text);
    // The most characters a translation may have: well inside what a text
    // of a sentence record holds (a block of CRecordBuffer), which a longer
    // one would fail, and the whole document with it.
    static constexpr std::uint32_t kMostTranslationLength = 32768;

    // The translation of the sentence last prepared
    // (CTranslationMarkup::BuildTranslationMarkup). A translation longer
    // than kMostTranslationLength is reported through the message hook and
    // answered empty, so that the sentence stays untranslated.
    CDynString BuildTranslationMarkup(const CStringPairList& words,
                                      const CSentenceRecordRef& record, const CDynString& prefix,
                                      const CDynString& suffix) const;

    const CTranslationMarkup& GetMarkup() const { return markup_; }

protected:
    std::unique_ptr<CSentenceOwner> MakeSentenceOwner() override;
    std::int32_t ConversionFailedError() const override { return kDocumentEngineFilterFailed; }

private:
    MTApi* engine_ = nullptr;
    std::int32_t session_ = 0;
    CTranslationMarkup markup_;
    // Stands in for the styles while there is no working document.
    CMdfStyleTable no_styles_;
};
