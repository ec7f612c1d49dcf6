/*
 * Exercises arrays whose elements are counted handles: one of translation choices and one of
 * source and target pairs. Storing or copying an element shares its body, which the tests follow
 * through reference counts and pointers. Changing an element through the array must separate it
 * from the other holders first.
 */
#include "model/trans_choice_array.h"

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/trans_choice.h"
#include "model/trans_entry_ref.h"
#include "model/trans_proxy.h"
#include "model/trans_proxy_array.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Both sides are literal nouns, English on the source side and German on the target side.
CTransProxy Noun(const char* source, const char* target) {
    CTransEntryRef sourceEntry;
    sourceEntry.MakeLiteral(CDynString(source), kPosNoun, false, kLangEnglish);
    CTransEntryRef targetEntry;
    targetEntry.MakeLiteral(CDynString(target), kPosNoun, false, kLangGerman);
    return CTransProxy(sourceEntry, targetEntry);
}

TEST(TransChoiceArrayTest, StoredHandlesShareTheirBodies) {
    CTransChoiceRef word;
    word.AddCandidate(Noun("house", "Haus"));
    CTransChoiceArray words;
    EXPECT_TRUE(words.Add(word));
    // Slot 1 is skipped by this store and must read as an empty handle.
    EXPECT_TRUE(words.SetAtGrow(2, word));
    EXPECT_EQ(words.GetCount(), 3u);
    EXPECT_EQ(words.ElementAt(0).GetBody(), word.GetBody());
    EXPECT_TRUE(words.ElementAt(1).IsEmpty());
    // Three holders: the variable itself and the slots 0 and 2. The array copy below adds two
    // more, giving 5.
    EXPECT_EQ(word.GetBody()->GetRefCount(), 3);

    const CTransChoiceArray copy(words);
    EXPECT_EQ(word.GetBody()->GetRefCount(), 5);
    words.RemoveAt(0);
    EXPECT_EQ(words.GetCount(), 2u);
    // The empty slot moved down from 1 to 0, and the word from 2 to 1.
    EXPECT_TRUE(words.ElementAt(0).IsEmpty());

    // Out of range the pointer is null, so a caller must check it, whereas ElementAt answers an
    // empty handle.
    EXPECT_EQ(words.GetChangeable(2), nullptr);
    ASSERT_NE(words.GetChangeable(1), nullptr);
    // The body is still held elsewhere, so the element takes its own copy and the original word
    // keeps its body.
    words.GetChangeable(1)->SetAttr(CAccessPath(), CAttrOperand(kAttrOperandPartOfSpeech, 0, {}));
    EXPECT_NE(words.ElementAt(1).GetBody(), word.GetBody()) << "changed through a copy";

    EXPECT_TRUE(words.SetSize(1));
    EXPECT_EQ(words.GetCount(), 1u);
    EXPECT_TRUE(words.ElementAt(5).IsEmpty());
    EXPECT_EQ(CTransChoiceArray().ElementAt(0).GetBody(), nullptr);
}

TEST(TransChoiceArrayTest, ProxyArraysShareTheItems) {
    const CTransProxy noun = Noun("house", "Haus");
    CTransProxyArray candidates;
    EXPECT_TRUE(candidates.Add(noun));
    EXPECT_EQ(candidates.ElementAt(0).GetItem(), noun.GetItem());
    EXPECT_EQ(candidates.ElementAt(1).GetItem(), nullptr);
    EXPECT_EQ(candidates.GetChangeable(1), nullptr);

    // Growing to three keeps the first pair and fills the new places with pairs that have no item.
    EXPECT_TRUE(candidates.SetSize(3));
    EXPECT_EQ(candidates.ElementAt(0).GetItem(), noun.GetItem());
    EXPECT_EQ(candidates.ElementAt(2).GetItem(), nullptr);
    // The noun variable holds the same item, so the swap has to work on a separate one.
    candidates.GetChangeable(0)->SwapSides();
    EXPECT_NE(candidates.ElementAt(0).GetItem(), noun.GetItem());
}

} // namespace
