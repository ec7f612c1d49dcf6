#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/program/rule_sem_value.h"

// The hash of a rule-language word over its bytes taken unsigned: h starts
// at 0 and takes h = ((h << 4) ^ ((h & 0xF0FFFFFF) >> 24)) + byte, in
// unsigned 32-bit arithmetic.
std::uint32_t RuleSymbolHashValue(const CDynString& name);
// The bucket of the word: RuleSymbolHashValue modulo 61.
std::uint32_t RuleSymbolHash(const CDynString& name);

// The rule language's words: for each, the parser's token number
// (rulelang/program/rule_tokens.h) and a semantic value that carries the
// word's code to the parser's actions. The vocabulary is entered once
// (RegisterRuleSymbols); every other word met becomes an identifier
// (T_IDENTIFIER, its value the word's text) and stays until the table goes.
//
// Names compare exactly: case and accents count, and any byte string, the
// empty one included, is a name. When the heap refuses an entry the error
// word becomes 1 and the operation answers as if the entry existed; the
// word is tried again the next time.
class CRuleSymbolTable {
public:
    static constexpr std::uint32_t kBucketCount = 61;
    static constexpr std::int32_t kErrorNoMemory = 1;

    CRuleSymbolTable() = default;
    CRuleSymbolTable(const CRuleSymbolTable&) = delete;
    CRuleSymbolTable& operator=(const CRuleSymbolTable&) = delete;
    ~CRuleSymbolTable();

    // 0, or 1 once an entry could not be allocated.
    std::int32_t GetError() const { return error_; }
    // The number of words entered.
    std::uint32_t GetCount() const { return count_; }

    // Enters `name` with `token` and a copy of `value`; a name already
    // present keeps its place and takes the new token and value.
    void Insert(const CDynString& name, std::int32_t token, const CRuleSemValue& value);
    // The name's token; an unknown name is entered as an identifier and
    // answers T_IDENTIFIER, so the answer is never 0 (the parser's end of
    // input).
    std::int32_t Lookup(const CDynString& name);
    // A copy of the name's value; an unknown name is entered as an
    // identifier and answers a text value of the name.
    CRuleSemValue LookupOrAdd(const CDynString& name);

private:
    struct CRuleSymbol;

    // The entry named `name` in `bucket`, or null.
    CRuleSymbol* Find(const CDynString& name, std::uint32_t bucket) const;
    // Links a new entry at the head of `bucket`; error 1 when the heap
    // refuses it.
    void Enter(const CDynString& name, std::int32_t token, const CRuleSemValue& value,
               std::uint32_t bucket);

    std::int32_t error_ = 0;
    std::uint32_t count_ = 0;
    std::array<CRuleSymbol*, kBucketCount> heads_{};
};

// The process's one table, built empty on first use.
CRuleSymbolTable& RuleSymbolTable();
