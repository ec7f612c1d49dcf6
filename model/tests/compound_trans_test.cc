/*
 * Exercises compound translations, whose words are choices among source and target pairs, both
 * directly and through the proxy that shares them between copies. The helpers give each word roots
 * that carry its number, such as s2 and t2, so an assertion can tell which word answered. A path
 * supplies a selector and a side, and the tests pin how these, the kind byte and the two counts
 * pick one word for reads and for changes. Restore sets the kind and the counts by passing a
 * compound through an archive. The fixture records reported messages in a shared list.
 */
#include "model/compound_trans.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "core/message_hook.h"
#include "model/bin_archive.h"
#include "model/memory_archive_stream.h"
#include "model/tests/test_text.h"
#include "model/trans_choice.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "model/trans_pair.h"
#include "model/trans_proxy.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

CTransEntryRef Literal(const std::string& text, std::uint8_t partOfSpeech) {
    CTransEntryRef entry;
    entry.MakeLiteral(CDynString(text.c_str()), partOfSpeech, false, kLangEnglish);
    return entry;
}

CTransProxy Pair(const std::string& source, const std::string& target,
                 std::uint8_t partOfSpeech = kPosNoun) {
    // Both sides get the same part of speech, so a test on it gives the same answer for source and
    // target.
    return CTransProxy(Literal(source, partOfSpeech), Literal(target, partOfSpeech));
}

// Word n (1-based): a choice of the noun pair (s<n>, t<n>) and, with
// `withVerb`, the verb pair (v<n>, w<n>).
CTransChoiceRef Word(std::uint32_t n, bool withVerb = false) {
    const std::string number = std::to_string(n);
    CTransChoiceRef word;
    // The order matters: the noun is candidate 0 and the verb candidate 1, and the tests use these
    // indexes with IsExcluded and GetChosen.
    word.AddCandidate(Pair("s" + number, "t" + number));
    if (withVerb) {
        word.AddCandidate(Pair("v" + number, "w" + number, kPosVerb));
    }
    return word;
}

// Side 0 is the source and side 1 the target. A positive selector is a 1-based word number, -1
// asks for the first word, and 0 or -2 for the last counted one.
CAccessPath PairPath(std::int32_t selector, std::uint32_t side = 0) {
    CAccessPath path;
    path.SetPairSelector(selector);
    path.SetSide(side);
    return path;
}

CAttrOperand Root(const std::string& root) {
    return CAttrOperand(kAttrOperandRoot, 0, CAttrValue(CDynString(root.c_str())));
}

// The number goes in the second argument and the value stays empty, the reverse of Root, which
// passes its text as the value.
CAttrOperand IsPart(std::uint8_t partOfSpeech) {
    return CAttrOperand(kAttrOperandPartOfSpeech, partOfSpeech, CAttrValue());
}

// The cast is unchecked, so the proxy must already hold a compound. On an empty proxy or a pair
// the result would be undefined.
const CCompoundTrans& ItemOf(const CTransProxy& proxy) {
    return *static_cast<const CCompoundTrans*>(proxy.GetItem());
}

// Makes `compound` what a stored candidate of `kind` with these counts
// reads back as: its status, the kind byte, its words and the counts are
// written through an archive and loaded into it again.
void Restore(CCompoundTrans& compound, std::uint8_t kind, std::int32_t sourceCount,
             std::int32_t targetCount) {
    CMemoryArchiveStream written;
    CBinArchive out(written);
    // This order has to match the one in which Load reads. A failed assertion below ends just this
    // helper, and the calling test carries on.
    out.WriteInt32(compound.GetStatus())
        .WriteByte(kind)
        .Write(compound.GetWords())
        .WriteInt32(sourceCount)
        .WriteInt32(targetCount);
    ASSERT_EQ(out.GetStatus(), kArchiveOk);
    CMemoryArchiveStream stored(written.GetBytes());
    CBinArchive in(stored);
    compound.Load(in);
    ASSERT_EQ(in.GetStatus(), kArchiveOk);
    ASSERT_EQ(compound.GetKind(), kind);
    ASSERT_EQ(compound.GetSourceCount(), sourceCount);
    ASSERT_EQ(compound.GetTargetCount(), targetCount);
}

// The same with the counts the compound has.
void Restore(CCompoundTrans& compound, std::uint8_t kind) {
    Restore(compound, kind, compound.GetSourceCount(), compound.GetTargetCount());
}

// Collect is a plain function with no test object to write to, so the list has static storage. It
// outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
}

void Collect(const char* text) {
    Messages().emplace_back(text);
}

class CompoundTransTest : public ::testing::Test {
protected:
    void SetUp() override {
        Messages().clear();
        MessageHook = Collect;
        // Three appended words give a source and a target count of 3, which the selector table for
        // reads relies on.
        for (std::uint32_t n = 1; n <= 3; ++n) {
            compound_.AppendCompound(Word(n));
        }
    }
    void TearDown() override {
        // The hook and the allocation failures are global, so both are reset here. Otherwise a
        // failure not yet used up could strike in a later test.
        MessageHook = nullptr;
        FailNextHeapAllocations(0);
    }

    CCompoundTrans compound_;
};

TEST_F(CompoundTransTest, AppendCompoundOnAnEmptyProxyMakesACompoundOfOneWord) {
    CTransProxy proxy;
    proxy.AppendCompound(Word(1));
    ASSERT_NE(proxy.GetItem(), nullptr);
    EXPECT_TRUE(proxy.IsCompound());
    EXPECT_EQ(proxy.GetItem()->GetArchiveKind(), 2);
    EXPECT_EQ(ItemOf(proxy).GetKind(), 1);
    EXPECT_EQ(ItemOf(proxy).GetSourceCount(), 1);
    EXPECT_EQ(ItemOf(proxy).GetTargetCount(), 1);
    EXPECT_EQ(proxy.GetWordCount(), 1);

    // The existing compound grows instead of being wrapped in a second one: the text below shows
    // one Compound with two words in it.
    proxy.AppendCompound(Word(2));
    EXPECT_EQ(ItemOf(proxy).GetSourceCount(), 2);
    EXPECT_EQ(Text(proxy.ToText()), "Compound(Word(Unknown((s1, t1), 0))Word(Unknown((s2, t2), "
                                    "0)))");
    EXPECT_TRUE(Messages().empty());

    CTransProxy failed;
    // When the allocation fails, the proxy is left without an item and records status 3000.
    FailNextHeapAllocations(1);
    failed.AppendCompound(CTransChoiceRef());
    EXPECT_EQ(failed.GetItem(), nullptr);
    EXPECT_EQ(failed.GetStatus(), 3000);
}

TEST_F(CompoundTransTest, AppendCompoundOnAPairReportsAndChangesNothing) {
    CTransProxy proxy = Pair("a", "b");
    const CTransBase* item = proxy.GetItem();
    // The two calls report from different levels: the proxy sees that its item is not a compound,
    // while the bare pair falls through to the base class. Hence two different messages, in call
    // order.
    proxy.AppendCompound(Word(1));
    CTransPair pair;
    pair.AppendCompound(Word(1));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "AppendCompound called on a non-compound type.");
    EXPECT_EQ(Messages()[1], "AppendCompound called on base class!");
    EXPECT_EQ(proxy.GetItem(), item);
    EXPECT_EQ(Text(proxy.ToText()), "(a, b)");
}

TEST_F(CompoundTransTest, AProxyMakesASharedCompoundPrivateBeforeAppending) {
    CTransProxy original;
    original.AppendCompound(Word(1));
    original.AppendCompound(Word(2));
    CTransProxy copy(original);
    // Copying a proxy shares the item, so the append below has to clone it first or the original
    // would grow too.
    ASSERT_EQ(copy.GetItem(), original.GetItem());

    copy.AppendCompound(Word(3));
    EXPECT_NE(copy.GetItem(), original.GetItem());
    EXPECT_EQ(original.GetWordCount(), 2);
    EXPECT_EQ(ItemOf(original).GetSourceCount(), 2);
    EXPECT_EQ(copy.GetWordCount(), 3);
    // The copy has let go of the shared item, which leaves the original as its sole owner.
    EXPECT_EQ(original.GetItem()->GetRefCount(), 1);

    // A compound of its own grows in place.
    const CTransBase* item = copy.GetItem();
    copy.AppendCompound(Word(4));
    EXPECT_EQ(copy.GetItem(), item);
    EXPECT_EQ(copy.GetWordCount(), 4);
}

// Reads are forgiving: in kinds 1 and 3 a selector outside the counted words falls back to word 1,
// so 5 and -7 both reach s1. A side other than 0 or 1 answers false, as do kinds 0 and 5.
TEST_F(CompoundTransTest, TestsReachTheWordOfThePairRule) {
    struct RuleCase {
        std::int32_t kind;
        std::int32_t selector;
        std::uint32_t side;
        // The 1-based word that answers; 0 for a test that answers false.
        std::uint32_t word;
    };
    const RuleCase cases[] = {
        {1, 0, 0, 3},  {1, -2, 0, 3}, {1, -1, 0, 1}, {1, 2, 0, 2},  {1, 5, 0, 1}, {1, -7, 0, 1},
        {1, 2, 1, 2},  {1, 0, 1, 3},  {1, 2, 2, 0},  {2, 0, 0, 3},  {4, 0, 0, 3}, {3, 0, 0, 1},
        {3, -1, 0, 1}, {3, -2, 0, 3}, {3, 2, 1, 2},  {3, -5, 0, 1}, {0, 0, 0, 0}, {5, 0, 0, 0},
    };
    for (const RuleCase& test : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << test.kind << ", selector " << test.selector
                                          << ", side " << test.side);
        // The same compound is reloaded for each case. That works because this overload keeps the
        // counts, so they stay at 3 while the kind changes.
        Restore(compound_, static_cast<std::uint8_t>(test.kind));
        const CAccessPath path = PairPath(test.selector, test.side);
        const std::string letter = test.side == 0 ? "s" : "t";
        for (std::uint32_t n = 1; n <= 3; ++n) {
            // Roots differ from word to word, so asking for all three shows both that the right
            // word answers and that the other two do not.
            const CAttrOperand root = Root(letter + std::to_string(n));
            EXPECT_EQ(compound_.IsAttr(path, root), n == test.word) << "word " << n;
            EXPECT_EQ(compound_.HasAttr(path, root), n == test.word) << "word " << n;
        }
    }
}

TEST_F(CompoundTransTest, TheLastWordIsTheLastOfTheCountedSide) {
    // Three words are stored but just two count on the source side and none on the target side.
    // Selector 0 therefore gives s2, not s3, and an empty target side falls back to t1.
    Restore(compound_, 1, 2, 0);
    EXPECT_TRUE(compound_.IsAttr(PairPath(0, 0), Root("s2")));
    EXPECT_TRUE(compound_.IsAttr(PairPath(0, 1), Root("t1"))) << "no target words: word 1";
    EXPECT_TRUE(compound_.IsAttr(PairPath(3, 0), Root("s1"))) << "beyond the source count";
}

// Changes are stricter than reads: selector 4 or -3 with three words narrows nothing, where a read
// would fall back to word 1. Narrowing the wrong word would lose candidates, while a read leaves
// them as they are.
TEST_F(CompoundTransTest, ChangesReachTheWordOfTheAssignmentRule) {
    struct AssignCase {
        std::int32_t kind;
        std::int32_t selector;
        std::uint32_t side;
        std::int32_t sourceCount;
        std::int32_t targetCount;
        // The 1-based word that is narrowed; 0 for none.
        std::uint32_t word;
    };
    // Selector 3 on the target side reaches no word with counts 2 and 3, so a positive selector is
    // not bounded by the target count alone. Selector -2 there takes the target count, 2. With
    // both counts at 0, selector 0 still narrows word 1.
    const AssignCase cases[] = {
        {1, 0, 0, 3, 3, 3}, {1, -2, 1, 3, 2, 2}, {1, -1, 0, 3, 3, 1}, {1, 2, 0, 3, 3, 2},
        {1, 3, 1, 2, 3, 0}, {1, 4, 0, 3, 3, 0},  {1, -3, 0, 3, 3, 0}, {3, 0, 0, 3, 3, 3},
        {4, 0, 0, 0, 0, 1}, {0, 0, 0, 3, 3, 0},
    };
    for (const AssignCase& test : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << test.kind << ", selector " << test.selector
                                          << ", side " << test.side);
        CCompoundTrans compound;
        for (std::uint32_t n = 1; n <= 3; ++n) {
            compound.AppendCompound(Word(n, true));
        }
        Restore(compound, static_cast<std::uint8_t>(test.kind), test.sourceCount, test.targetCount);
        // Asking for the noun excludes candidate 1, the verb, in the word that is reached. The
        // exclusion flag thus marks which word the change went to.
        compound.SetAttr(PairPath(test.selector, test.side), IsPart(kPosNoun));
        for (std::uint32_t n = 1; n <= 3; ++n) {
            const CTransChoice& word = *compound.GetWords().ElementAt(n - 1).GetBody();
            EXPECT_EQ(word.IsExcluded(1), n == test.word) << "word " << n;
        }
    }
}

TEST_F(CompoundTransTest, ExcludeAttrNarrowsTheOtherWay) {
    CCompoundTrans compound;
    compound.AppendCompound(Word(1, true));
    // Excluding the noun drops candidate 0, so the choice moves on to the verb at index 1.
    compound.ExcludeAttr(PairPath(0), IsPart(kPosNoun));
    const CTransChoice& word = *compound.GetWords().ElementAt(0).GetBody();
    EXPECT_TRUE(word.IsExcluded(0));
    EXPECT_EQ(word.GetChosen(), 1u);
}

TEST_F(CompoundTransTest, TheLastWordAnswersForKinds134) {
    const CAccessPath target = PairPath(0, 1);
    // The value is written through the compound and then read back from the words themselves,
    // which proves that it landed in word 3 and not in word 2.
    compound_.SetSynthAttr(target, 40, CAttrValue(CDynString("up")));
    EXPECT_EQ(Text(compound_.GetSynthAttr(target, 40).ToText()), "up");
    EXPECT_EQ(Text(compound_.GetWords().ElementAt(2).GetSynthAttr(target, 40).ToText()), "up");
    EXPECT_EQ(compound_.GetWords().ElementAt(1).GetSynthAttr(target, 40).GetKind(),
              CAttrValue::kKindEmpty);
    EXPECT_EQ(Text(compound_.GetEntry(target).GetRoot()), "t3");
    EXPECT_EQ(Text(compound_.GetEntry(PairPath(-1, 1)).GetRoot()), "t1");
    EXPECT_EQ(Text(compound_.GetEntry(PairPath(2, 1)).GetRoot()), "t2");
    // An entry look-up past the end gives the last word, unlike IsAttr, which falls back to the
    // first.
    EXPECT_EQ(Text(compound_.GetEntry(PairPath(7, 1)).GetRoot()), "t3");
    EXPECT_EQ(compound_.GetPartOfSpeech(target), kPosNoun);

    // Kind 2 still answers IsAttr, as the read table shows, but these getters return their empty
    // results, with 1 as the part of speech.
    Restore(compound_, 2);
    EXPECT_EQ(compound_.GetSynthAttr(target, 40).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_TRUE(compound_.GetEntry(target).IsEmpty());
    EXPECT_EQ(compound_.GetPartOfSpeech(target), 1);
    EXPECT_TRUE(compound_.GetAttrValuesA(target).IsEmpty());
    EXPECT_EQ(Text(compound_.Describe(target)), "");

    // With no words there is nothing to select, so the getters must give the same defaults without
    // touching the word list.
    const CCompoundTrans empty;
    EXPECT_EQ(empty.GetPartOfSpeech(target), 1);
    EXPECT_EQ(empty.GetStringAttr(target, 0, CDynString("Literal")).GetKind(),
              CAttrValue::kKindEmpty);
    EXPECT_FALSE(empty.IsAttr(target, IsPart(0)));
    EXPECT_EQ(Text(empty.ToText()), "Compound()");
}

TEST_F(CompoundTransTest, TheTargetTextJoinsEveryWordButTheLast) {
    CTransChoiceRef first = Word(1);
    first.SetSynthAttr(PairPath(0, 1), 57, CAttrValue(CDynString("to")));
    first.SetSynthAttr(PairPath(0, 1), 40, CAttrValue(CDynString("up ")));
    CTransChoiceRef second = Word(2);
    // A number in attribute 40 adds nothing to the text; the string given to the first word does.
    second.SetSynthAttr(PairPath(0, 1), 40, CAttrValue(5));
    CCompoundTrans compound;
    compound.AppendCompound(first);
    EXPECT_EQ(Text(compound.GetTargetText()), "") << "one word";
    compound.AppendCompound(second);
    compound.AppendCompound(Word(3));
    // Word 1 gives "to", its root and "up" with the trailing space dropped, then a hyphen: "to t1
    // up-". Word 2 adds "t2-", and word 3 is left out, which is also why a single word gives an
    // empty text.
    EXPECT_EQ(Text(compound.GetTargetText()), "to t1 up-t2-");

    Restore(compound, 4);
    EXPECT_EQ(Text(compound.GetTargetText()), "");
}

TEST_F(CompoundTransTest, SetLiteralTextMarksTheLastTargetWord) {
    // The text replaces no word. It is stored as attribute 1 on the target side of the last word,
    // next to the number in attribute 9, and the kind changes to 4.
    compound_.SetLiteralText(CDynString("New York"), 0);
    EXPECT_EQ(compound_.GetKind(), 4);
    const CAccessPath target = PairPath(0, 1);
    const CTransChoiceRef& last = compound_.GetWords().ElementAt(2);
    EXPECT_EQ(Text(last.GetSynthAttr(target, 1).ToText()), "New York");
    EXPECT_EQ(last.GetSynthAttr(target, 9).AsNumber(), 1008);
    EXPECT_EQ(compound_.GetWords().ElementAt(0).GetSynthAttr(target, 1).GetKind(),
              CAttrValue::kKindEmpty);
}

TEST_F(CompoundTransTest, CountsComeFromTheSelectedWord) {
    CCompoundTrans compound;
    compound.AppendCompound(Word(1));
    compound.AppendCompound(Word(2, true));
    // The words have one and two candidates, so the count tells which was selected. A selector out
    // of range counts 0 here instead of falling back to another word.
    EXPECT_EQ(compound.CountAt(PairPath(0)), 2);
    EXPECT_EQ(compound.CountAt(PairPath(-2)), 2);
    EXPECT_EQ(compound.CountAt(PairPath(-1)), 1);
    EXPECT_EQ(compound.CountAt(PairPath(1)), 1);
    EXPECT_EQ(compound.CountAt(PairPath(3)), 0);
    EXPECT_EQ(compound.CountAt(PairPath(-4)), 0);

    CTransProxy proxy;
    proxy.AppendCompound(Word(1));
    proxy.AppendCompound(Word(2, true));
    CTransChoiceRef choice;
    // The outer choice has a single candidate, so a count of 2 can only come from the last word of
    // the compound inside it.
    choice.AddCandidate(proxy);
    EXPECT_EQ(choice.GetCandidateCount(PairPath(0)), 2);
    EXPECT_EQ(choice.GetCandidateCount(PairPath(1)), 1);
}

TEST_F(CompoundTransTest, ResolveTargetDisambiguatesEveryWordOnTheTargetSide) {
    CCompoundTrans compound;
    compound.AppendCompound(Word(1, true));
    compound.AppendCompound(Word(2));
    // Each word is resolved by itself. The first loses its verb because the noun is the best
    // candidate, and the second has just one candidate to choose.
    compound.ResolveTarget(CWordAnalyzer());
    const CTransChoice& first = *compound.GetWords().ElementAt(0).GetBody();
    const CTransChoice& second = *compound.GetWords().ElementAt(1).GetBody();
    EXPECT_TRUE(first.IsDisambiguated());
    EXPECT_TRUE(first.IsExcluded(1)) << "the verb is not of the best candidate's kind";
    EXPECT_EQ(first.GetChosen(), 0u);
    EXPECT_EQ(second.GetChosen(), 0u);
}

TEST_F(CompoundTransTest, AChangedCopyLeavesTheSharedCompoundAlone) {
    CTransProxy original;
    original.AppendCompound(Word(1));
    original.AppendCompound(Word(2));
    CTransProxy copy(original);
    const CAccessPath target = PairPath(0, 1);
    // Setting an attribute detaches the copy just as appending does. The clone has to carry over
    // the kind and the counts, since they decide which word receives the value.
    copy.SetSynthAttr(target, 40, CAttrValue(CDynString("off")));
    EXPECT_NE(copy.GetItem(), original.GetItem());
    EXPECT_EQ(ItemOf(copy).GetKind(), 1);
    EXPECT_EQ(ItemOf(copy).GetSourceCount(), 2);
    EXPECT_EQ(Text(copy.GetSynthAttr(target, 40).ToText()), "off");
    EXPECT_EQ(original.GetSynthAttr(target, 40).GetKind(), CAttrValue::kKindEmpty);
}

// A noun candidate whose source's first extra vector holds `cell` in cell 1.
CTransProxy WithVector(std::uint8_t cell) {
    CTransEntryRef source = Literal("src", kPosNoun);
    CAttrValues first;
    first.SetAt(1, cell);
    // The vector is filled in before the pair is built, so that the candidate is made from an
    // entry that already has it.
    source.AttrValuesARef() = first;
    return CTransProxy(source, Literal("tgt", kPosNoun));
}

TEST_F(CompoundTransTest, MatchesAsksTheLastWord) {
    CTransChoiceRef last;
    last.AddCandidate(WithVector(0x01));
    CTransProxy compound;
    compound.AppendCompound(Word(1));
    // The first word was given no vector, so a match on the cell has to come from this one.
    compound.AppendCompound(last);
    // Cells 0x01 and 0x03 have a bit in common while 0x01 and 0x02 have none. The match holds with
    // the compound on either side.
    EXPECT_TRUE(compound.Matches(WithVector(0x03), kPosNoun, kPosNoun));
    EXPECT_TRUE(WithVector(0x03).Matches(compound, kPosNoun, kPosNoun));
    EXPECT_FALSE(compound.Matches(WithVector(0x02), kPosNoun, kPosNoun));
    // An empty compound has no last word to ask, so it matches nothing, even with an equal cell in
    // the other candidate.
    EXPECT_FALSE(CCompoundTrans().Matches(WithVector(0x01), kPosNoun, kPosNoun));
}

} // namespace
