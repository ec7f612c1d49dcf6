#include "documents/services/language_pair_ref.h"

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"

LanguagePairRef::LanguagePairRef(CEngineInterface* engine, std::int32_t session)
    : engine_(engine), session_(engine != nullptr ? session : -1) {}

LanguagePairRef::LanguagePairRef(const LanguagePairRef& other)
    : engine_(other.engine_), session_(other.session_) {
    if (engine_ != nullptr) {
        session_ = engine_->Duplicate(other.session_);
    }
}

LanguagePairRef& LanguagePairRef::operator=(const LanguagePairRef& other) {
    if (this == &other) {
        return *this;
    }
    Close();
    engine_ = other.engine_;
    session_ = engine_ != nullptr ? engine_->Duplicate(other.session_) : other.session_;
    return *this;
}

LanguagePairRef::~LanguagePairRef() {
    Close();
}

void LanguagePairRef::Close() {
    if (engine_ != nullptr) {
        engine_->CloseSession(session_);
    }
    engine_ = nullptr;
    session_ = -1;
}

bool LanguagePairRef::IsAbbr(const CDynString& word) const {
    return engine_ != nullptr && engine_->IsAbbr(session_, DynToWideString(word)) == 1;
}
