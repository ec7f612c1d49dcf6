/*
 * Creates, shares and frees the working object of one sentence. The handle allocates the body,
 * which starts with a count of 1 for that first handle; copying and assigning go through
 * CountedBody to keep the count in step. If the allocation fails, the handle stays without a body,
 * and its GetTokenList and GetRoot answer with empty handles.
 */
#include "engine/sentence_context.h"

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/counted_body.h"
#include "model/root_node.h"

// Because this is noexcept, a null result makes the new expression skip the constructor and yield
// null, which CSentenceContextRef tests.
void* CSentenceContext::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CSentenceContext::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

void CSentenceContext::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

CSentenceContext::CSentenceContext(std::int32_t sourceLanguage, std::int32_t targetLanguage,
                                   const CWordAnalyzer& analyzer, CSentenceRecordRef* record)
    : source_language_(sourceLanguage), target_language_(targetLanguage), root_(MakeRootNode()),
      analyzer_(analyzer), record_(record) {}

CSentenceContext::~CSentenceContext() {
    token_list_.Release();
    analyzer_.Release();
    root_.Release();
}

std::int32_t CSentenceContext::GetAnalyzerLanguage() const {
    const CWordAnalyzerBase* body = analyzer_.GetBody();
    return body != nullptr ? body->GetLanguage() : kLangDefault;
}

std::int32_t CSentenceContext::GetAnalyzerOtherLanguage() const {
    const CWordAnalyzerBase* body = analyzer_.GetBody();
    return body != nullptr ? body->GetOtherLanguage() : kLangDefault;
}

CSentenceContextRef::CSentenceContextRef(const std::int32_t& sourceLanguage,
                                         const std::int32_t& targetLanguage, CWordAnalyzer analyzer,
                                         CSentenceRecordRef* record)
    : body_(new (std::nothrow) CSentenceContext(sourceLanguage, targetLanguage, analyzer, record)) {
    if (body_ == nullptr) {
        status_ = kStatusNoMemory;
    }
}

CSentenceContextRef::CSentenceContextRef(const CSentenceContextRef& other)
    : status_(other.status_), body_(other.body_) {
    // The initializer copied only the pointer; without this count, two handles would release one
    // reference.
    CountedBody::AddReference(body_);
}

CSentenceContextRef& CSentenceContextRef::operator=(const CSentenceContextRef& other) {
    if (this != &other) {
        CountedBody::Share(body_, other.body_);
        // The status travels with the body, so a copy of a handle that failed with 3000 reports
        // 3000 too.
        status_ = other.status_;
    }
    return *this;
}

CSentenceContextRef::~CSentenceContextRef() {
    CountedBody::Release(body_);
}

CScanTokenListRef CSentenceContextRef::GetTokenList() const {
    return body_ != nullptr ? body_->GetTokenList() : CScanTokenListRef();
}

CNodeRef CSentenceContextRef::GetRoot() const {
    return body_ != nullptr ? body_->GetRoot() : CNodeRef();
}
