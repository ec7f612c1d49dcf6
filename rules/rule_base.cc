/*
 * Gives each rule base its identity, reads and clears its status, refuses the operations that a
 * concrete class may override, and cuts names to key form.
 */
#include "rules/rule_base.h"

#include <atomic>

namespace {

std::uint64_t NextIdentity() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

CRuleBase::CRuleBase(std::int32_t sourceLanguage, std::int32_t targetLanguage)
    : source_language_(sourceLanguage), target_language_(targetLanguage),
      identity_(NextIdentity()) {}

std::int32_t CRuleBase::TakeError() {
    const std::int32_t status = status_;
    status_ = 0;
    return status;
}

std::int32_t CRuleBase::CompileTextAndStoreAs(const CDynString&, const CDynString&, std::int32_t,
                                              std::uint16_t, const CDynString&) {
    return -1;
}

std::int32_t CRuleBase::AddMember(CRuleBase*) {
    return -1;
}

// Cutting comes before trimming, so 39 letters, a blank and more text give a key of 39 letters.
CDynString RuleBaseKey(const CDynString& name) {
    CDynString key = name.Mid(0, CRuleBase::kKeyLength);
    key.TrimRight(' ');
    return key;
}
