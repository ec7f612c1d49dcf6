#include "engine/translation_document.h"

#include <new>

CStringPairList CTranslationDocument::PrepareSentence(MTApi& engine, std::int32_t session,
                                                      CMdfCodeList& format,
                                                      const CDynString& text) {
    CMdfWorkDocument* work = GetWorkDocument();
    CMdfStyleTable& styles = work != nullptr ? work->GetStyleTable() : no_styles_;
    return markup_.PrepareSentence(engine, session, format, text, styles);
}

std::unique_ptr<CSentenceOwner> CTranslationDocument::MakeSentenceOwner() {
    if (engine_ == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<CSentenceOwner>(new (std::nothrow)
                                               CEngineSentenceOwner(*engine_, session_));
}
