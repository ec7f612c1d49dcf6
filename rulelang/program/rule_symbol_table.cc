/*
 * Finds rule words by hashing their bytes to a bucket and walking that bucket's chain of entries.
 * Lookup, LookupOrAdd and Insert compute the bucket once, give it to Find, and on a miss give it
 * to Enter, the one place that allocates and counts. Both lookups therefore change the table when
 * the word is unknown. No method removes a single word; the destructor frees whole chains.
 */
#include "rulelang/program/rule_symbol_table.h"

#include <new>

#include "rulelang/program/intermediate_body.h"
#include "rulelang/program/rule_tokens.h"

// One word, owned by the table, in its bucket's chain.
struct CRuleSymbolTable::CRuleSymbol : CRuleHeapObject {
    CRuleSymbol(const CDynString& name, std::int32_t token, const CRuleSemValue& value,
                CRuleSymbol* next)
        : token(token), name(name), value(value), next(next) {}

    std::int32_t token;
    CDynString name;
    CRuleSemValue value;
    CRuleSymbol* next;
};

std::uint32_t RuleSymbolHashValue(const CDynString& name) {
    std::uint32_t h = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.GetStr());
    for (std::uint32_t i = 0; i < name.GetLength(); ++i) {
        // The mask clears bits 24 to 27, so the four top bits that the shift drops come back at
        // bits 4 to 7. For "AB", h is 0x41, then 0x410 + 0x42 = 0x452, which is 1106 and falls in
        // bucket 8.
        h = ((h << 4) ^ ((h & 0xF0FFFFFFu) >> 24)) + bytes[i];
    }
    return h;
}

std::uint32_t RuleSymbolHash(const CDynString& name) {
    return RuleSymbolHashValue(name) % CRuleSymbolTable::kBucketCount;
}

CRuleSymbolTable::~CRuleSymbolTable() {
    for (CRuleSymbol* head : heads_) {
        while (head != nullptr) {
            // The link is read before delete frees the entry that holds it.
            CRuleSymbol* next = head->next;
            delete head;
            head = next;
        }
    }
}

CRuleSymbolTable::CRuleSymbol* CRuleSymbolTable::Find(const CDynString& name,
                                                      std::uint32_t bucket) const {
    for (CRuleSymbol* symbol = heads_[bucket]; symbol != nullptr; symbol = symbol->next) {
        if (symbol->name.Compare(name, CDynString::kExact) == CDynString::kEqual) {
            return symbol;
        }
    }
    return nullptr;
}

void CRuleSymbolTable::Enter(const CDynString& name, std::int32_t token, const CRuleSemValue& value,
                             std::uint32_t bucket) {
    // Callers have already missed in Find; a second entry of the same name would hide the older
    // one.
    auto* symbol = new (std::nothrow) CRuleSymbol(name, token, value, heads_[bucket]);
    if (symbol == nullptr) {
        error_ = kErrorNoMemory;
        return;
    }
    heads_[bucket] = symbol;
    ++count_;
}

void CRuleSymbolTable::Insert(const CDynString& name, std::int32_t token,
                              const CRuleSemValue& value) {
    const std::uint32_t bucket = RuleSymbolHash(name);
    if (CRuleSymbol* symbol = Find(name, bucket)) {
        symbol->token = token;
        symbol->value = value;
        return;
    }
    Enter(name, token, value, bucket);
}

std::int32_t CRuleSymbolTable::Lookup(const CDynString& name) {
    const std::uint32_t bucket = RuleSymbolHash(name);
    if (const CRuleSymbol* symbol = Find(name, bucket)) {
        return symbol->token;
    }
    Enter(name, T_IDENTIFIER, CRuleSemValue(name), bucket);
    return T_IDENTIFIER;
}

CRuleSemValue CRuleSymbolTable::LookupOrAdd(const CDynString& name) {
    const std::uint32_t bucket = RuleSymbolHash(name);
    if (const CRuleSymbol* symbol = Find(name, bucket)) {
        return symbol->value;
    }
    const CRuleSemValue identifier(name);
    Enter(name, T_IDENTIFIER, identifier, bucket);
    // The answer comes from the local value, not the entry, so it holds even when Enter could not
    // allocate.
    return identifier;
}

CRuleSymbolTable& RuleSymbolTable() {
    static CRuleSymbolTable table;
    return table;
}
