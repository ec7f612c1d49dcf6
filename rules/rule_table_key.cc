/*
 * Builds the keys of a rule file's tables and compares them as if blanks filled each one up to
 * kKeyLength.
 */
#include "rules/rule_table_key.h"

#include "rules/rule_base.h"

namespace {

// The byte at `index` of the padded key.
unsigned char PaddedByte(const CDynString& key, std::uint32_t index) {
    return index < key.GetLength() ? static_cast<unsigned char>(key.GetStr()[index]) : ' ';
}

} // namespace

CDynString RuleFileKey(const CDynString& name) {
    CDynString key = RuleBaseKey(name);
    key.TrimLeft(' ');
    return key;
}

int CompareRuleKeys(const CDynString& a, const CDynString& b) {
    for (std::uint32_t i = 0; i < CRuleBase::kKeyLength; ++i) {
        // "a" against "ab" gives 32 - 98 = -66 at index 1; "ab" and "ab " are equal.
        const int difference = PaddedByte(a, i) - PaddedByte(b, i);
        if (difference != 0) {
            return difference;
        }
    }
    return 0;
}
