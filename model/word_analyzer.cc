#include "model/word_analyzer.h"
#include "model/counted_body.h"

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/word_ref.h"

void* CWordAnalyzerBody::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CWordAnalyzerBody::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

void CWordAnalyzerBody::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

CTransChoiceRef CWordAnalyzerBody::AnalyzeWord(const CDynString&, std::uint8_t, void*) {
    return CTransChoiceRef();
}

CTransChoiceArray CWordAnalyzerBody::AnalyzeToken(const CDynString&, std::uint8_t,
                                                  CScanTokenListRef*) {
    return CTransChoiceArray();
}

CWordAnalyzer::CWordAnalyzer(const CWordAnalyzer& other)
    : status_(other.status_), body_(other.body_) {
    CountedBody::AddReference(body_);
}

CWordAnalyzer& CWordAnalyzer::operator=(const CWordAnalyzer& other) {
    if (this != &other) {
        CountedBody::Share(body_, other.body_);
        status_ = other.status_;
    }
    return *this;
}

void CWordAnalyzer::Release() {
    CountedBody::Release(body_);
}

std::int32_t CWordAnalyzer::GetLanguage() const {
    return body_ != nullptr ? body_->GetLanguage() : kLangDefault;
}

bool CWordAnalyzer::IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                                std::uint8_t filter) const {
    if (body_ == nullptr) {
        return false;
    }
    body_->SetStatus(0);
    return body_->IsKnownWord(word, initialPosition, filter);
}

CTransChoiceRef CWordAnalyzer::AnalyzeWord(const CDynString& word, std::uint8_t initialPosition,
                                           void* context) const {
    if (body_ == nullptr) {
        return CTransChoiceRef();
    }
    body_->SetStatus(0);
    return body_->AnalyzeWord(word, initialPosition, context);
}

CTransChoiceArray CWordAnalyzer::AnalyzeToken(const CDynString& token, std::uint8_t initialPosition,
                                              CScanTokenListRef* context) const {
    if (body_ == nullptr) {
        return CTransChoiceArray();
    }
    body_->SetStatus(0);
    return body_->AnalyzeToken(token, initialPosition, context);
}

std::uint8_t CWordAnalyzer::ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                              std::uint8_t kind) const {
    if (body_ == nullptr) {
        return 0;
    }
    body_->SetStatus(0);
    return body_->ApplySpellingRule(word, partOfSpeech, kind);
}

bool AnalyzeIntoWord(const CWordAnalyzer& analyzer, const CDynString& text, CWordRef& word,
                     bool secondStrategy) {
    word.ClearEntries();
    CWordAnalyzerBody* body = analyzer.GetBody();
    if (body == nullptr) {
        return false;
    }
    body->SetStatus(0);
    return body->AnalyzeIntoWord(text, word, secondStrategy);
}
