/*
 * Exercises a word of the simple kind through its list of dictionary entries: cloning, copying to
 * and from a general word, removing, clearing and resetting. MakeEntry supplies entries that
 * differ in their root. The entries are counted handles, so the tests compare body pointers and
 * reference counts to see whether a body is shared or released.
 */
#include "model/simple_word.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/dict_entry.h"
#include "model/dict_entry_ex.h"
#include "model/tests/test_text.h"

namespace {

// Just the root varies; the other texts, attributes and features are empty, so tests can tell
// entries apart by root.
CDictEntryRef MakeEntry(const char* root) {
    return CDictEntryRef(CDynString(root), 1, 0, CAttrValues(), CFeatureBits(), CDynString(),
                         CDynString(), CDynString());
}

TEST(SimpleWordTest, TheKindIsKeptButSimpleKindAnswersZero) {
    const CSimpleWord word(1, kLangSpanish, kLangEnglish);
    EXPECT_EQ(word.GetKind(), 1);
    // The stored kind is 1, yet SimpleKind answers 0; the two must not be used for each other.
    EXPECT_EQ(word.SimpleKind(), 0);
    EXPECT_EQ(word.GetLanguage(), kLangSpanish);
    CWordBodyBase* clone = word.Clone();
    ASSERT_NE(clone, nullptr);
    // The clone comes back as a base pointer, so the cast also proves that its dynamic type was
    // kept. The caller owns it and deletes it.
    EXPECT_EQ(dynamic_cast<CSimpleWord*>(clone)->GetKind(), 1);
    delete clone;
}

TEST(SimpleWordTest, CopyFromAndCopyToShareTheEntryBodies) {
    CSimpleWord source(1, kLangEnglish, kLangGerman);
    source.AddEntry(MakeEntry("a"));
    source.AddEntry(MakeEntry("b"));
    CWord target(kLangEnglish, kLangGerman);
    target.AddEntry(MakeEntry("old"));

    // The copy replaces the target's content: "old" is gone and the count is 2, not 3.
    source.SimpleCopyTo(target);
    ASSERT_EQ(target.GetEntryCount(), 2);
    EXPECT_EQ(target.GetEntryAt(1).GetBody(), source.GetEntryAt(1).GetBody());

    CSimpleWord copy(1, kLangEnglish, kLangGerman);
    copy.AddEntry(MakeEntry("x"));
    copy.SimpleCopyFrom(target);
    ASSERT_EQ(copy.GetEntryCount(), 2);
    EXPECT_EQ(Text(copy.GetEntryRoot(0)), "a");
    copy.SimpleClear();
    EXPECT_EQ(copy.GetEntryCount(), 0);
}

TEST(SimpleWordTest, RemoveAtMovesTheLaterEntriesDown) {
    CSimpleWord word(1, kLangEnglish, kLangGerman);
    word.AddEntry(MakeEntry("a"));
    // The test keeps its own handle to b, so after the removal the count must be exactly 1; a
    // higher count would mean that the word still held the body.
    const CDictEntryRef b = MakeEntry("b");
    word.AddEntry(b);
    word.AddEntry(MakeEntry("c"));
    word.SimpleRemoveAt(1);
    ASSERT_EQ(word.GetEntryCount(), 2);
    EXPECT_EQ(Text(word.GetEntryRoot(1)), "c");
    EXPECT_EQ(b.GetBody()->GetRefCount(), 1);
    // An index past the end removes nothing, unlike the tagged lists, which then drop their last
    // record.
    word.SimpleRemoveAt(5);
    EXPECT_EQ(word.GetEntryCount(), 2);
}

TEST(SimpleWordTest, ResetEntryGivesAnEmptyExtendedEntryWithTheResetCodes) {
    CSimpleWord word(1, kLangEnglish, kLangGerman);
    word.AddEntry(MakeEntry("a"));
    word.SimpleResetEntry(0);
    const CDictEntryRef& entry = word.GetEntryAt(0);
    ASSERT_FALSE(entry.IsEmpty());
    // The reset swaps the plain entry for one of the extended type, which carries the codes '*'
    // and '1' checked below.
    EXPECT_NE(dynamic_cast<const CDictEntryEx*>(entry.GetBody()), nullptr);
    EXPECT_EQ(Text(entry.GetRoot()), "");
    EXPECT_EQ(entry.GetExCode1(), '*');
    EXPECT_EQ(entry.GetExCode2(), '1');
    EXPECT_EQ(entry.GetExNumber1(), 0);
    EXPECT_EQ(entry.GetExNumber2(), 0);
    EXPECT_EQ(Text(entry.GetExText()), "");
    // Index 3 is beyond the single entry, so the reset neither changes nor adds one.
    word.SimpleResetEntry(3);
    EXPECT_EQ(word.GetEntryCount(), 1);
}

} // namespace
