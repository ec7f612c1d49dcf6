/*
 * Checks a proxy that holds a counted item and forwards calls to it. Copies of a proxy share one
 * item; a change through one of them clones the item first, while a proxy that is the sole holder
 * changes it in place. A proxy without an item answers queries with empty values and makes a
 * default pair when it is changed. When memory runs out the proxy is left without an item and
 * keeps the status. Matches is answered by the proxy itself, from the extra vectors of two
 * candidates.
 */
#include "model/trans_proxy.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/string_array.h"
#include "model/tests/test_text.h"
#include "model/trans_entry_ref.h"
#include "model/trans_pair.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

CTransEntryRef Literal(const char* text, std::uint8_t partOfSpeech) {
    CTransEntryRef entry;
    entry.MakeLiteral(CDynString(text), partOfSpeech, false, kLangEnglish);
    return entry;
}

// A proxy whose pair has a source entry of that part of speech with cell 1
// of its extra vectors as given.
CTransProxy Candidate(std::uint8_t partOfSpeech, std::uint8_t cellA, std::uint8_t cellB) {
    // The cells go into the source entry before the proxy is made; the target gets none of them.
    CTransEntryRef source = Literal("src", partOfSpeech);
    CAttrValues first;
    first.SetAt(1, cellA);
    CAttrValues second;
    second.SetAt(1, cellB);
    source.AttrValuesARef() = first;
    source.AttrValuesBRef() = second;
    return CTransProxy(source, Literal("tgt", partOfSpeech));
}

// Number of holders of the proxy's item, or 0 when it has none, so that tests can follow sharing
// without a null check.
std::int32_t CountOf(const CTransProxy& proxy) {
    return proxy.GetItem() != nullptr ? proxy.GetItem()->GetRefCount() : 0;
}

class TransProxyTest : public ::testing::Test {
protected:
    // Clears a failure that a test set and did not use up, so that it cannot hit an allocation of
    // the next test.
    void TearDown() override { FailNextHeapAllocations(0); }

    CTransEntryRef source_ = Literal("Haus", kPosNoun);
    CTransEntryRef target_ = Literal("house", kPosNoun);
};

TEST_F(TransProxyTest, AProxyWithoutItemAnswersEmptyValues) {
    const CTransProxy empty;
    const CAccessPath path;
    const CAttrOperand any(kAttrOperandPartOfSpeech, 0, CAttrValue());
    EXPECT_EQ(empty.GetItem(), nullptr);
    EXPECT_EQ(empty.Clone(), nullptr);
    // Having no item is not an error in itself; only a failed allocation sets a status.
    EXPECT_EQ(empty.GetStatus(), 0);
    EXPECT_EQ(empty.GetArchiveKind(), 0);
    EXPECT_EQ(Text(empty.ToText()), "");
    EXPECT_FALSE(empty.IsCompound());
    EXPECT_EQ(empty.GetWordCount(), 0);
    EXPECT_FALSE(empty.IsAttr(path, any));
    EXPECT_FALSE(empty.HasAttr(path, any));
    EXPECT_EQ(empty.GetSynthAttr(path, 0).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_TRUE(empty.GetEntry(path).IsEmpty());
    EXPECT_EQ(Text(empty.GetTargetText()), "");
    EXPECT_EQ(empty.GetStringAttr(path, 0, CDynString("Literal")).GetKind(),
              CAttrValue::kKindEmpty);
    EXPECT_EQ(empty.GetPartOfSpeech(path), 0);
    EXPECT_TRUE(empty.GetAttrValuesA(path).IsEmpty());
    // The answer is a vector of full size, not one without cells.
    EXPECT_EQ(empty.GetAttrValuesB(path).GetCellCount(), CAttrValues::kCellCount);
    EXPECT_EQ(Text(empty.Describe(path)), "");
    EXPECT_EQ(empty.CountAt(path), 0);
    CStringArray roots(false);
    empty.CollectRoots(path, roots);
    EXPECT_EQ(roots.GetCount(), 0u);
}

TEST_F(TransProxyTest, AProxyOfTwoEntriesForwardsToItsPair) {
    const CTransProxy proxy(source_, target_);
    ASSERT_NE(proxy.GetItem(), nullptr);
    EXPECT_EQ(proxy.GetStatus(), 0);
    // The new pair is held by this proxy alone: its count is 1, not 2.
    EXPECT_EQ(CountOf(proxy), 1);
    EXPECT_EQ(proxy.GetArchiveKind(), 0) << "the proxy answers for itself";
    EXPECT_EQ(proxy.GetItem()->GetArchiveKind(), 1);
    EXPECT_EQ(Text(proxy.ToText()), "(Haus, house)");
    // Going through proxy and pair still gives the body of the original entry, so nothing was
    // copied on the way.
    EXPECT_EQ(proxy.GetEntry(Side(1)).GetBody(), target_.GetBody());
    EXPECT_EQ(proxy.CountAt(Side(1)), 1);
    EXPECT_EQ(Text(proxy.GetSynthAttr(Side(1), 0).ToText()), "house");
    EXPECT_TRUE(
        proxy.IsAttr(Side(1), CAttrOperand(kAttrOperandRoot, 0, CAttrValue(CDynString("house")))));
}

TEST_F(TransProxyTest, ChangingACopyLeavesTheOriginalsItemUnchanged) {
    CTransProxy original(source_, target_);
    CTransProxy copy(original);
    EXPECT_EQ(copy.GetItem(), original.GetItem());
    EXPECT_EQ(CountOf(original), 2);

    // The item has two holders, so it is cloned before the write. The original's count falls from
    // 2 to 1, the clone starts at 1, and only the clone gets the value.
    copy.SetSynthAttr(Side(1), 40, CAttrValue(CDynString("up")));
    EXPECT_NE(copy.GetItem(), original.GetItem());
    EXPECT_EQ(CountOf(original), 1);
    EXPECT_EQ(CountOf(copy), 1);
    EXPECT_EQ(Text(copy.GetSynthAttr(Side(1), 40).ToText()), "up");
    EXPECT_EQ(original.GetSynthAttr(Side(1), 40).GetKind(), CAttrValue::kKindEmpty);
}

// SetAttr, ExcludeAttr and SetLiteralText do nothing on a pair, yet they are in the table: the
// proxy has to clone before it forwards, whatever the item then does with the call.
TEST_F(TransProxyTest, EveryChangeCopiesASharedItemFirst) {
    struct Change {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*apply)(CTransProxy&);
    };
    const Change changes[] = {
        {"SetAttr",
         [](CTransProxy& p) { p.SetAttr(Side(1), CAttrOperand(kAttrOperandPartOfSpeech, 0, {})); }},
        {"ExcludeAttr",
         [](CTransProxy& p) {
             p.ExcludeAttr(Side(1), CAttrOperand(kAttrOperandPartOfSpeech, 0, {}));
         }},
        {"AssignAttr",
         [](CTransProxy& p) {
             p.AssignAttr(Side(1), CAttrOperand(kAttrOperandGroupForm, 0, CAttrValue(14)));
         }},
        {"SwapSides", [](CTransProxy& p) { p.SwapSides(); }},
        {"SetAttributes",
         [](CTransProxy& p) {
             p.SetAttributes(Side(1), CAttrValues(1), CAttrValues(), CAttrValues());
         }},
        {"SetLiteralText", [](CTransProxy& p) { p.SetLiteralText(CDynString("x"), 1); }},
    };
    for (const Change& change : changes) {
        // New proxies for each change, so that each one starts from an item with two holders.
        CTransProxy original(source_, target_);
        CTransProxy copy(original);
        change.apply(copy);
        EXPECT_NE(copy.GetItem(), original.GetItem()) << change.name;
        EXPECT_EQ(CountOf(original), 1) << change.name;
        EXPECT_EQ(Text(original.ToText()), "(Haus, house)") << change.name;
        // The text form shows only the words. Comparing the body as well catches a change to the
        // attributes of the original's entry.
        EXPECT_EQ(original.GetEntry(Side(1)).GetBody(), target_.GetBody()) << change.name;
    }
}

TEST_F(TransProxyTest, AProxyOfItsOwnChangesItsItemInPlace) {
    CTransProxy proxy(source_, target_);
    // Kept only to compare the address: with a single holder no clone is made, so it must still be
    // the same item after the swap.
    const CTransBase* item = proxy.GetItem();
    proxy.SwapSides();
    EXPECT_EQ(proxy.GetItem(), item);
    EXPECT_EQ(Text(proxy.ToText()), "(house, Haus)");
}

TEST_F(TransProxyTest, QueriesAndCollectRootsDoNotCopyTheItem) {
    CTransProxy original(source_, target_);
    // Being const, this copy can call only const methods, and none of the calls here may clone the
    // shared item.
    const CTransProxy copy(original);
    CStringArray roots(false);
    copy.CollectRoots(Side(1), roots);
    EXPECT_EQ(copy.GetItem(), original.GetItem());
    ASSERT_EQ(roots.GetCount(), 1u);
    EXPECT_EQ(Text(roots.GetAt(0)), "house");
}

TEST_F(TransProxyTest, AChangeOnAnEmptyProxyMakesADefaultPair) {
    CTransProxy proxy;
    EXPECT_EQ(proxy.SetAttributes(Side(1), CAttrValues(), CAttrValues(), CAttrValues()), 0);
    // The cast gives null for a missing item as well as for an item of another type, so this one
    // check covers both.
    ASSERT_NE(dynamic_cast<const CTransPair*>(proxy.GetItem()), nullptr);
    EXPECT_EQ(CountOf(proxy), 1);
    // The target entry got a body (with an empty surface) to take the
    // vectors; the source entry is still empty.
    EXPECT_EQ(Text(proxy.ToText()), "(NULL, )");
}

TEST_F(TransProxyTest, AssignmentSharesTheItemAndTakesTheStatus) {
    CTransProxy first(source_, target_);
    CTransProxy second(target_, source_);
    // The second proxy lets go of its own pair and joins the first one's, whose count becomes 2.
    second = first;
    EXPECT_EQ(second.GetItem(), first.GetItem());
    EXPECT_EQ(CountOf(first), 2);
    // Assigning a proxy to itself must leave the count at 2 and keep the item.
    second = second;
    EXPECT_EQ(CountOf(first), 2);

    // Set after the other proxies exist, so the failure hits the pair that the next constructor
    // allocates.
    FailNextHeapAllocations(1);
    CTransProxy failed(source_, target_);
    EXPECT_EQ(failed.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(failed.GetItem(), nullptr);
    // Assigning a failed proxy passes on the failure: the second proxy drops its share, which
    // takes the first one's count from 2 to 1, and takes over the status.
    second = failed;
    EXPECT_EQ(second.GetItem(), nullptr);
    EXPECT_EQ(second.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(CountOf(first), 1);
}

TEST_F(TransProxyTest, ACloneRefusedByTheHeapLeavesTheProxyWithoutItem) {
    CTransProxy original(source_, target_);
    CTransProxy copy(original);
    // Set once both proxies share the item, so that the refused allocation is the clone that the
    // change needs.
    FailNextHeapAllocations(1);
    EXPECT_EQ(copy.SetAttributes(Side(1), CAttrValues(), CAttrValues(), CAttrValues()),
              kStatusOutOfMemory);
    // The copy does not fall back to the shared item. It gives up its share, the original's count
    // returns to 1, and the copy's text is empty from then on.
    EXPECT_EQ(copy.GetItem(), nullptr);
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(CountOf(original), 1);
    EXPECT_EQ(Text(original.ToText()), "(Haus, house)");
    EXPECT_EQ(Text(copy.ToText()), "");
}

// Candidates of one part of speech whose first extra vectors share a bit and
// whose second ones do not.
TEST_F(TransProxyTest, MatchesComparesTheVectorThePartsOfSpeechChoose) {
    // The nouns share 0x01 in the first vector (0x01 and 0x03) and nothing in the second (0x04 and
    // 0x02). The result therefore tells which vector was compared.
    const CTransProxy noun = Candidate(kPosNoun, 0x01, 0x04);
    const CTransProxy otherNoun = Candidate(kPosNoun, 0x03, 0x02);
    // Has the same cells as the first noun, so these two share a bit in both vectors.
    const CTransProxy verb = Candidate(kPosVerb, 0x01, 0x04);
    // Shares 0x01 with the other verb in the first vector and nothing in the second.
    const CTransProxy otherVerb = Candidate(kPosVerb, 0x01, 0x02);
    const struct {
        const CTransProxy* own;
        const CTransProxy* other;
        // Given for the own and the other candidate in that order. They are arguments of the call
        // and need not agree with the entries, as the rows with an adjective show.
        std::int32_t a;
        std::int32_t b;
        bool expected;
    } cases[] = {
        {&noun, &otherNoun, kPosNoun, kPosNoun, true},
        {&noun, &otherNoun, kPosNoun, 65, false},
        {&noun, &otherNoun, 64, kPosNoun, true},
        {&noun, &otherNoun, 64, 64, true},
        {&noun, &otherNoun, 64, 65, false},
        {&noun, &otherNoun, 65, kPosNoun, false},
        {&noun, &otherNoun, 65, 64, false},
        {&noun, &otherNoun, kPosNoun, kPosAdjective, false},
        {&noun, &otherNoun, kPosAdjective, kPosNoun, false},
        {&noun, &otherVerb, kPosNoun, kPosVerb, false},
        {&noun, &verb, kPosNoun, kPosVerb, true},
        {&verb, &otherVerb, kPosVerb, kPosVerb, false},
        {&verb, &otherVerb, kPosVerb, 64, true},
        {&verb, &otherVerb, 65, kPosVerb, false},
        {&verb, &otherVerb, 64, kPosVerb, true},
        {&noun, &verb, kPosNoun, 64, true},
        {&verb, &noun, 64, kPosNoun, true},
    };
    // Two nouns compare the first vector, so noun and otherNoun match. Once a verb takes part the
    // second decides: noun with verb shares 0x04 and matches, while noun with otherVerb has 0x04
    // against 0x02 and does not. 64 in place of a part of speech selects the first vector, so the
    // two verbs match with it, and 65 selects the second.
    for (const auto& c : cases) {
        EXPECT_EQ(c.own->Matches(*c.other, c.a, c.b), c.expected) << c.a << " " << c.b;
    }
    // An empty proxy matches nothing, on either side of the call, even with 64 and 64, which would
    // compare the first vectors of two filled ones.
    const CTransProxy empty;
    EXPECT_FALSE(empty.Matches(noun, 64, 64));
    EXPECT_FALSE(noun.Matches(empty, 64, 64));
    // The same arguments match when the proxy is asked, so the comparison must not be moved to a
    // call on its item.
    EXPECT_FALSE(noun.GetItem()->Matches(otherNoun, 64, 64)) << "a pair alone never matches";
}

} // namespace
