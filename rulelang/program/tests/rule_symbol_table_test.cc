/*
 * Tests the table that turns a word of rule source into a token and a CRuleSemValue. Insert enters
 * or replaces a word, while Lookup and LookupOrAdd also enter unknown words as identifiers, so a
 * mere query can raise the count. When memory is refused the lookups still answer, but nothing is
 * stored and the error stays set.
 */
#include "rulelang/program/rule_symbol_table.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"
#include "rulelang/program/rule_tokens.h"

namespace {

class RuleSymbolTableTest : public ::testing::Test {
protected:
    void TearDown() override { FailNextHeapAllocations(0); }

    CRuleSymbolTable table_;
};

TEST_F(RuleSymbolTableTest, HashAndBucket) {
    // For the two letters of if, 105 * 16 + 102 is 1782, or 0x6F6, and 1782 % 61 is bucket 13. The
    // hash of VERBFRAME has its top bit set, so it must stay unsigned when the remainder is taken.
    const struct {
        const char* name;
        std::uint32_t hash;
        std::uint32_t bucket;
    } cases[] = {
        {"if", 0x6F6, 13},
        {"else", 0x6C395, 59},
        {"Node", 0x555A5, 14},
        {"VERBFRAME", 0xA66B68B5, 27},
        {"", 0, 0},
        // Bytes above 127 count unsigned: 0xE9 is 233.
        {"\xE9", 0xE9, 233 % 61},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RuleSymbolHashValue(c.name), c.hash) << c.name;
        EXPECT_EQ(RuleSymbolHash(c.name), c.bucket) << c.name;
    }
}

TEST_F(RuleSymbolTableTest, ALaterInsertReplacesTheEarlier) {
    // The second Insert must replace token and value together, or Lookup and LookupOrAdd would
    // disagree about the word.
    table_.Insert("Noun", T_PART_OF_SPEECH, CRuleSemValue(1));
    table_.Insert("Noun", T_ATTRIBUTE, CRuleSemValue(7));
    EXPECT_EQ(table_.GetCount(), 1u);
    EXPECT_EQ(table_.Lookup("Noun"), T_ATTRIBUTE);
    const CRuleSemValue value = table_.LookupOrAdd("Noun");
    EXPECT_EQ(value.Kind(), CRuleSemValue::kKindCode);
    EXPECT_EQ(value.AsInt(), 7);
    EXPECT_EQ(table_.GetCount(), 1u) << "a known word is not entered again";
}

TEST_F(RuleSymbolTableTest, UnknownWordsBecomeIdentifiers) {
    EXPECT_EQ(table_.Lookup("Noun"), T_IDENTIFIER);
    EXPECT_EQ(table_.Lookup("Noun"), T_IDENTIFIER);
    EXPECT_EQ(table_.GetCount(), 1u);
    const CRuleSemValue value = table_.LookupOrAdd("Noun");
    EXPECT_EQ(value.Kind(), CRuleSemValue::kKindText);
    EXPECT_EQ(Text(value.ToText()), "Noun");

    const CRuleSemValue fresh = table_.LookupOrAdd("Verb");
    EXPECT_EQ(Text(fresh.ToText()), "Verb");
    EXPECT_EQ(table_.Lookup("Verb"), T_IDENTIFIER);
    EXPECT_EQ(table_.Lookup(""), T_IDENTIFIER) << "the empty name is a name like any";
    EXPECT_EQ(table_.GetCount(), 3u);
}

TEST_F(RuleSymbolTableTest, NamesCompareExactly) {
    table_.Insert("if", T_IF, CRuleSemValue(0));
    table_.Insert("caf\xE9", T_CONSTANT, CRuleSemValue(5));
    const struct {
        const char* name;
        std::int32_t token;
    } cases[] = {
        {"if", T_IF},
        {"If", T_IDENTIFIER},
        {"IF", T_IDENTIFIER},
        {"if ", T_IDENTIFIER},
        {"caf\xE9", T_CONSTANT},
        {"cafe", T_IDENTIFIER},
        {"CAF\xC9", T_IDENTIFIER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table_.Lookup(c.name), c.token) << c.name;
    }
    // Two names were inserted and the other five were entered by their own lookups, which makes
    // seven.
    EXPECT_EQ(table_.GetCount(), 7u);
}

TEST_F(RuleSymbolTableTest, ARefusedEntryIsTriedAgainLater) {
    // The refused entry must leave no trace in the table: the count stays 0, and the same word can
    // be entered once memory is available.
    FailNextHeapAllocations(1);
    EXPECT_EQ(table_.Lookup("word"), T_IDENTIFIER);
    EXPECT_EQ(table_.GetError(), CRuleSymbolTable::kErrorNoMemory);
    EXPECT_EQ(table_.GetCount(), 0u);

    FailNextHeapAllocations(1);
    EXPECT_EQ(Text(table_.LookupOrAdd("word").ToText()), "word")
        << "answered as if it were entered";
    EXPECT_EQ(table_.GetCount(), 0u);

    FailNextHeapAllocations(1);
    // Insert reports nothing itself. A keyword refused here would be read as an identifier until
    // it is inserted again, as happens below.
    table_.Insert("if", T_IF, CRuleSemValue(0));
    EXPECT_EQ(table_.GetCount(), 0u);

    EXPECT_EQ(table_.Lookup("word"), T_IDENTIFIER);
    table_.Insert("if", T_IF, CRuleSemValue(0));
    EXPECT_EQ(table_.GetCount(), 2u);
    EXPECT_EQ(table_.Lookup("if"), T_IF);
    EXPECT_EQ(table_.GetError(), CRuleSymbolTable::kErrorNoMemory) << "the error word stays";
}

} // namespace
