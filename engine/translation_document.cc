/*
 * Ties the sentences of a working document to the markup code that takes them apart and rebuilds
 * them. Both directions go through the one markup_ member, so a sentence's translation has to be
 * built before the next sentence is prepared.
 */
#include "engine/translation_document.h"

#include <new>

#include "core/message_hook.h"

CStringPairList CTranslationDocument::PrepareSentence(MTApi& engine, std::int32_t session,
                                                      CMdfCodeList& format,
                                                      const CDynString& text) {
    CMdfWorkDocument* work = GetWorkDocument();
    CMdfStyleTable& styles = work != nullptr ? work->GetStyleTable() : no_styles_;
    return markup_.PrepareSentence(engine, session, format, text, styles);
}

CDynString CTranslationDocument::BuildTranslationMarkup(const CStringPairList& words,
                                                        const CSentenceRecordRef& record,
                                                        const CDynString& prefix,
                                                        const CDynString& suffix) const {
    CDynString translation = markup_.BuildTranslationMarkup(words, record, prefix, suffix);
    // A text of exactly 32768 characters passes; one of 32769 is reported and emptied.
    if (translation.GetLength() > kMostTranslationLength) {
        ReportMessage("A sentence's translation was too long to be kept: the sentence stays "
                      "untranslated.");
        translation.Empty();
    }
    return translation;
}

std::unique_ptr<CSentenceOwner> CTranslationDocument::MakeSentenceOwner() {
    if (engine_ == nullptr) {
        return nullptr;
    }
    // When memory runs out the pointer is null, the same answer as without an engine.
    return std::unique_ptr<CSentenceOwner>(new (std::nothrow)
                                               CEngineSentenceOwner(*engine_, session_));
}
