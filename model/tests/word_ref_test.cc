/*
 * Exercises the word handles, which count references to a shared word body. Queries on an empty
 * handle answer defaults and make no body, while a changing call first creates one of the handle's
 * own class. If the body is shared, most changes split it off first, so other handles don't see
 * them; RemoveMarkedEntries and SimpleCopyTo write into the shared body instead. When a body can't
 * be allocated, the handle ends up empty, and a failed change keeps the reason in the handle's own
 * status.
 */
#include "model/word_ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/analyzed_word.h"
#include "model/analyzed_word_ref.h"
#include "model/entry_ref_array.h"
#include "model/simple_word.h"
#include "model/simple_word_ref.h"
#include "model/tests/test_text.h"
#include "model/word_base_ref.h"
#include "model/word_ext.h"
#include "model/word_ext_ref.h"

namespace {

CDictEntryRef MakeEntry(const char* root, std::uint8_t partOfSpeech = 1) {
    return CDictEntryRef(CDynString(root), partOfSpeech, 0, CAttrValues(), CFeatureBits(),
                         CDynString(), CDynString(), CDynString());
}

// Answers 0 for an empty handle, which has no body to hold a count.
std::int32_t CountOf(const CWordRef& handle) {
    return handle.GetBody() != nullptr ? handle.GetBody()->GetRefCount() : 0;
}

class WordRefTest : public ::testing::Test {
protected:
    // An armed failure that was not used up would otherwise hit the first allocation of the next
    // test.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(WordRefTest, QueriesOfAnEmptyHandleAnswerDefaultsWithoutMakingABody) {
    const CWordExtRef empty;
    EXPECT_EQ(empty.GetLanguage(), 999);
    EXPECT_EQ(empty.GetSecondLanguage(), 999);
    // The addresses are compared because the query returns a reference: with no body it must refer
    // to the shared empty entry and not to a temporary.
    EXPECT_EQ(&empty.GetEntryAt(0), &SharedEmptyEntryHandle());
    EXPECT_EQ(empty.GetEntryCount(), 0);
    EXPECT_EQ(Text(empty.GetRoot()), "");
    EXPECT_EQ(empty.GetEntryAttributes(0).GetCellCount(), CAttrValues::kCellCount);
    EXPECT_EQ(empty.GetEntryAttributes(0).GetAt(24), 0);
    EXPECT_EQ(empty.GetPair(0), (CIntPair{0, 0}));
    EXPECT_TRUE(empty.GetAnalysedEntry().IsEmpty());
    EXPECT_FALSE(empty.HasPairs());
    EXPECT_FALSE(empty.IsEnglish());
    EXPECT_EQ(empty.FindPartOfSpeech(1), 0);
    std::uint8_t index = 7;
    empty.ClampIndex(index);
    empty.NormalizeIndex(index);
    // With no entries there is no range to fit the index into, so both calls leave it as it was.
    EXPECT_EQ(index, 7);
    // Stands last on purpose of order: it shows that none of the queries before it created a body.
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(WordRefTest, ChangesMakeTheClassDefaultBody) {
    CAnalyzedWordRef analysed;
    EXPECT_TRUE(analysed.AddEntry(MakeEntry("a")));
    EXPECT_NE(dynamic_cast<const CAnalyzedWord*>(analysed.GetBody()), nullptr);
    // A body made on demand has no languages to take over and starts with the same 999 an empty
    // handle answers.
    EXPECT_EQ(analysed.GetLanguage(), 999);

    CSimpleWordRef simple;
    simple.AddEntry(MakeEntry("a"));
    EXPECT_NE(dynamic_cast<const CSimpleWord*>(simple.GetBody()), nullptr);

    CWordExtRef ext;
    ext.AddPair(1, 2);
    EXPECT_NE(dynamic_cast<const CWordExt*>(ext.GetBody()), nullptr);
    EXPECT_TRUE(ext.HasPairs());

    CWordBaseRef base;
    // Even clearing counts as a change, so it creates a body although there is nothing to remove.
    base.ClearEntries();
    // The exact type is compared, since a dynamic_cast to CWord would also accept a class derived
    // from it.
    EXPECT_EQ(typeid(*base.GetBody()), typeid(CWord));
}

TEST_F(WordRefTest, AChangeThroughOneOfTwoSharingHandlesIsNotSeenByTheOther) {
    CWordBaseRef first(kLangEnglish, kLangGerman);
    first.AddEntry(MakeEntry("a"));
    CWordBaseRef second(first);
    EXPECT_EQ(CountOf(first), 2);

    // The body has two holders here, so the handle moves to a copy of its own before the entry is
    // added.
    second.AddEntry(MakeEntry("b"));
    // Splitting the word is not enough for this change: it must not reach the first word through
    // an entry body that both words might still share.
    second.SetEntrySurface(0, CDynString("changed"));

    EXPECT_EQ(first.GetEntryCount(), 1);
    EXPECT_EQ(Text(first.GetEntryAt(0).GetSurface()), "a");
    EXPECT_EQ(second.GetEntryCount(), 2);
    EXPECT_EQ(Text(second.GetEntryAt(0).GetSurface()), "changed");
    EXPECT_EQ(second.GetLanguage(), kLangEnglish);
    // After the split each handle is the sole holder of its body, so 2 has become 1 and 1.
    EXPECT_EQ(CountOf(first), 1);
    EXPECT_EQ(CountOf(second), 1);
}

TEST_F(WordRefTest, RemoveMarkedEntriesIsSeenByBothSharingHandles) {
    CSimpleWordRef first(1, kLangEnglish, kLangGerman);
    first.AddEntry(MakeEntry("a"));
    first.AddEntry(MakeEntry("b"));
    first.SetEntryMark(0, 1);
    CSimpleWordRef second(first);

    // Unlike AddEntry, this call does not split the body, so the other handle loses the marked
    // entry as well.
    second.RemoveMarkedEntries();

    EXPECT_EQ(first.GetBody(), second.GetBody());
    EXPECT_EQ(first.GetEntryCount(), 1);
    EXPECT_EQ(Text(first.GetEntryRoot(0)), "b");
}

TEST_F(WordRefTest, SimpleCopyToWritesIntoTheOtherSharedBody) {
    CSimpleWordRef source(1, kLangEnglish, kLangGerman);
    source.AddEntry(MakeEntry("a"));
    CSimpleWordRef target(1, kLangEnglish, kLangGerman);
    // A second holder of the target body, through which the write can be observed.
    const CSimpleWordRef targetCopy(target);
    source.SimpleCopyTo(target);
    EXPECT_EQ(targetCopy.GetEntryCount(), 1);

    CSimpleWordRef empty;
    // The copy goes into an existing body, and an empty handle has none, so it stays empty instead
    // of getting one.
    source.SimpleCopyTo(empty);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(WordRefTest, WordArgumentsOfAnEmptyHandleReadAsAnEmptyWord) {
    CWordBaseRef word(kLangEnglish, kLangGerman);
    word.AddEntry(MakeEntry("a"));
    const CWordBaseRef empty;
    EXPECT_TRUE(word.MergeEntriesFrom(empty));
    // Index 1 is just behind the single entry, so the word grows to 2, and the new entry is empty
    // because the source has none to give.
    EXPECT_TRUE(word.CopyEntryFrom(1, empty, 0));
    EXPECT_EQ(word.GetEntryCount(), 2);
    EXPECT_TRUE(word.GetEntryAt(1).IsEmpty());
}

TEST_F(WordRefTest, MergingFromAHandleSharingTheBody) {
    CWordBaseRef first(kLangEnglish, kLangGerman);
    first.AddEntry(MakeEntry("a"));
    const CWordBaseRef second(first);
    // The source shares the body being changed. The handle splits off first, so it reaches 1 + 1
    // entries while the source keeps 1.
    EXPECT_TRUE(first.MergeEntriesFrom(second));
    EXPECT_EQ(first.GetEntryCount(), 2);
    EXPECT_EQ(second.GetEntryCount(), 1);
    // Merging a word with itself doubles it from 2 to 4; the copying has to stop at the count it
    // began with, or it would chase its own additions.
    EXPECT_TRUE(first.MergeEntriesFrom(first));
    EXPECT_EQ(first.GetEntryCount(), 4);
}

TEST_F(WordRefTest, TheTwoHundredFiftySixthEntryIsRefusedThroughAHandle) {
    CSimpleWordRef word(1, kLangEnglish, kLangGerman);
    // Fills the word to its limit of 255 entries, the last of them at index 254.
    for (int i = 0; i < 255; ++i) {
        ASSERT_TRUE(word.AddEntry(MakeEntry(std::to_string(i).c_str())));
    }
    const CSimpleWordRef sharer(word);
    EXPECT_FALSE(word.AddEntry(MakeEntry("256th")));
    EXPECT_EQ(word.GetEntryCount(), 255);
    EXPECT_EQ(Text(word.GetEntryRoot(254)), "254");
    EXPECT_EQ(word.GetBody()->GetStatus(), CWordBodyBase::kStatusIndexOutOfRange);
    // The refused change had already split the body, so the error status sits in the word's own
    // copy and the sharer's body still reads 0.
    EXPECT_EQ(sharer.GetBody()->GetStatus(), 0);
    EXPECT_EQ(sharer.GetEntryCount(), 255);
}

// Every reading of the other word follows the word's own, marked ones too,
// sharing their bodies; the other word is not changed.
TEST_F(WordRefTest, AddEntriesOfAppendsEveryReadingOfTheOtherWord) {
    CAnalyzedWordRef word;
    word.AddEntry(MakeEntry("own"));
    CWordBaseRef other(kLangEnglish, kLangGerman);
    other.AddEntry(MakeEntry("a"));
    CDictEntryRef marked = MakeEntry("b");
    marked.SetMark(1);
    other.AddEntry(marked);
    // Raises the count to 2, so that a needless split of the other word would show as a drop to 1.
    const CWordBaseRef sharer(other);
    EXPECT_TRUE(word.AddEntriesOf(other));
    ASSERT_EQ(word.GetEntryCount(), 3);
    EXPECT_EQ(Text(word.GetEntryRoot(0)), "own");
    EXPECT_EQ(word.GetEntryAt(1).GetBody(), other.GetEntryAt(0).GetBody());
    EXPECT_EQ(word.GetEntryAt(2).GetBody(), other.GetEntryAt(1).GetBody());
    EXPECT_EQ(other.GetEntryCount(), 2);
    EXPECT_EQ(CountOf(other), 2) << "the other word's body is only read";
    // The three entries present at the start are appended once, which gives 6.
    EXPECT_TRUE(word.AddEntriesOf(word));
    EXPECT_EQ(word.GetEntryCount(), 6) << "adding a word to itself ends";
    EXPECT_TRUE(word.AddEntriesOf(CWordBaseRef()));
    EXPECT_EQ(word.GetEntryCount(), 6);

    CSimpleWordRef full(1, kLangEnglish, kLangGerman);
    for (int i = 0; i < 255; ++i) {
        ASSERT_TRUE(full.AddEntry(MakeEntry(std::to_string(i).c_str())));
    }
    // The word is already full, so the first reading is refused and the entries present stay as
    // they were.
    EXPECT_FALSE(full.AddEntriesOf(other));
    EXPECT_EQ(full.GetEntryCount(), 255);
    EXPECT_EQ(Text(full.GetEntryRoot(254)), "254");
    EXPECT_EQ(full.GetBody()->GetStatus(), CWordBodyBase::kStatusIndexOutOfRange);
}

TEST_F(WordRefTest, AssignFromTakesTheCodesAndEntriesOnly) {
    CWordExtRef other;
    other.AddEntry(MakeEntry("a"));
    other.AddEntry(MakeEntry("b"));
    other.AddEntry(MakeEntry("c"));
    other.AddPair(1, 2);
    other.SetExtText(CDynString("t"));
    CWordExtRef withCodes(other);
    CAnalyzedWordRef analysed;
    analysed.AddEntry(MakeEntry("old"));

    analysed.AssignFrom(other);

    EXPECT_NE(dynamic_cast<const CAnalyzedWord*>(analysed.GetBody()), nullptr);
    ASSERT_EQ(analysed.GetEntryCount(), 3);
    // The entries are taken over by sharing their bodies, not by copying them.
    EXPECT_EQ(analysed.GetEntryAt(2).GetBody(), other.GetEntryAt(2).GetBody());
    // Pairs and extra texts stay behind, because the new body is of the handle's own class and
    // receives just the languages and the entries.
    EXPECT_EQ(analysed.GetPairCount(), 0u);
    EXPECT_EQ(Text(analysed.GetExtText()), "");
    EXPECT_FALSE(analysed.HasAnalysedEntry());

    CWordBaseRef coded(kLangItalian, kLangSpanish);
    // The source has languages but no entries, so the three entries taken before must disappear.
    analysed.AssignFrom(coded);
    EXPECT_EQ(analysed.GetLanguage(), kLangItalian);
    EXPECT_EQ(analysed.GetSecondLanguage(), kLangSpanish);
    EXPECT_EQ(analysed.GetEntryCount(), 0);

    analysed.AssignFrom(other);
    // Assigning a word to itself must not clear the entries before they have been read.
    analysed.AssignFrom(analysed);
    EXPECT_EQ(analysed.GetEntryCount(), 3);

    // Without memory for the new body the handle is left empty and still
    // takes the other's status, whichever it is.
    CWordExtRef failed;
    // Made before the failure is armed, since building it inside the call would use up the
    // refusal.
    const CDictEntryRef entry = MakeEntry("x");
    FailNextHeapAllocations(1);
    EXPECT_FALSE(failed.AddEntry(entry));
    // The retry succeeds but does not clear the earlier status, which gives a handle that has both
    // a body and an error to pass on.
    EXPECT_TRUE(failed.AddEntry(entry));
    ASSERT_EQ(failed.GetStatus(), kStatusOutOfMemory);
    FailNextHeapAllocations(1);
    analysed.AssignFrom(failed);
    EXPECT_TRUE(analysed.IsEmpty());
    EXPECT_EQ(analysed.GetStatus(), kStatusOutOfMemory);
    // The source now has status 0, so the out-of-memory code left by the previous call is
    // overwritten although this allocation fails too.
    FailNextHeapAllocations(1);
    analysed.AssignFrom(other);
    EXPECT_TRUE(analysed.IsEmpty());
    EXPECT_EQ(analysed.GetStatus(), 0);
    EXPECT_EQ(other.GetEntryCount(), 3);
}

TEST_F(WordRefTest, CloneHandleSharesTheBodyInAHandleOfTheSameClass) {
    CAnalyzedWordRef word;
    word.AddEntry(MakeEntry("a"));
    const std::unique_ptr<CWordRefRoot> clone = word.CloneHandle();
    const auto* handle = dynamic_cast<const CAnalyzedWordRef*>(clone.get());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->GetBody(), word.GetBody());
    // The word and its clone hold one body between them, so the count is 2.
    EXPECT_EQ(CountOf(word), 2);

    FailNextHeapAllocations(1);
    EXPECT_EQ(word.CloneHandle(), nullptr);
    // A refused clone must not leave a reference behind; the 2 are still the word and the first
    // clone.
    EXPECT_EQ(CountOf(word), 2);
}

TEST_F(WordRefTest, ARefusedHeapLeavesTheHandleEmptyWithStatus3000) {
    FailNextHeapAllocations(1);
    const CWordBaseRef made(kLangEnglish, kLangGerman);
    EXPECT_TRUE(made.IsEmpty());
    // A constructor that gets no body leaves status 0, whereas the failed change below records the
    // lack of memory.
    EXPECT_EQ(made.GetStatus(), 0);

    CWordBaseRef word;
    const CDictEntryRef entry = MakeEntry("a");
    FailNextHeapAllocations(1);
    EXPECT_FALSE(word.AddEntry(entry));
    EXPECT_TRUE(word.IsEmpty());
    EXPECT_EQ(word.GetStatus(), kStatusOutOfMemory);
    // The next change tries again.
    EXPECT_TRUE(word.AddEntry(entry));
    // The status of the failed attempt outlives the successful one, so it does not tell whether
    // the latest change worked.
    EXPECT_EQ(word.GetStatus(), kStatusOutOfMemory);

    CWordBaseRef sharer(word);
    FailNextHeapAllocations(1);
    // The handle needs a body of its own before it may write. As that is refused, it lets go of
    // the shared one and becomes empty, and the other word keeps its tag 0.
    sharer.SetEntryTag(0, 3);
    EXPECT_TRUE(sharer.IsEmpty());
    EXPECT_EQ(CountOf(word), 1);
    EXPECT_EQ(word.GetEntryTag(0), 0);
}

TEST_F(WordRefTest, ReleaseEmptiesTheHandleAndKeepsTheOthers) {
    CWordBaseRef first(kLangEnglish, kLangGerman);
    CWordBaseRef second(first);
    second.Release();
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(CountOf(first), 1);
    second = first;
    // Assigning the body a handle already holds must not count it again, so the total stays at 2.
    second = first;
    EXPECT_EQ(CountOf(first), 2);
}

} // namespace
