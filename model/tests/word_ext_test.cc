/*
 * Exercises a word body that adds a list of integer pairs and two extra texts to the entries of a
 * word. The fixture gives each test a fresh word, and a refused allocation is used to see how the
 * pair list fails.
 */
#include "model/word_ext.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/tests/test_text.h"

namespace {

CDictEntryRef MakeEntry(std::uint8_t partOfSpeech, const char* note = "") {
    return CDictEntryRef(CDynString("w"), partOfSpeech, 0, CAttrValues(), CFeatureBits(),
                         CDynString(), CDynString(), CDynString(note));
}

class WordExtTest : public ::testing::Test {
protected:
    // Takes back a failure that a test armed but did not use up, so that it can't strike the next
    // one.
    void TearDown() override { FailNextHeapAllocations(0); }

    CWordExt word_{kLangEnglish, kLangGerman};
};

// SetPair and AddPair answer whether the pair list has failed.
TEST_F(WordExtTest, PairsGrowAndAnswerFalseAfterSuccess) {
    // Setting index 2 of an empty list grows it to 3 pairs and fills indexes 0 and 1 with zeros.
    EXPECT_FALSE(word_.SetPair(2, 7, 8));
    EXPECT_EQ(word_.GetPairCount(), 3u);
    EXPECT_EQ(word_.GetPair(0), (CIntPair{0, 0}));
    EXPECT_EQ(word_.GetPair(2), (CIntPair{7, 8}));
    EXPECT_FALSE(word_.AddPair(1, 2));
    EXPECT_EQ(word_.GetPair(3), (CIntPair{1, 2}));
    // Index 4 lies behind the 4 stored pairs and reads as zeros, so a zero pair does not tell a
    // missing one from a stored one.
    EXPECT_EQ(word_.GetPair(4), (CIntPair{0, 0}));

    // A new word has no room for pairs yet, so its first AddPair must allocate and runs into the
    // refusal.
    CWordExt fresh(kLangEnglish, kLangGerman);
    FailNextHeapAllocations(1);
    EXPECT_TRUE(fresh.AddPair(1, 2));
    EXPECT_EQ(fresh.GetPairCount(), 0u);
}

TEST_F(WordExtTest, ExtraTexts) {
    EXPECT_FALSE(word_.HasExtText2());
    word_.SetExtText(CDynString("one"));
    word_.SetExtText2(CDynString("two"));
    EXPECT_EQ(Text(word_.GetExtText()), "one");
    EXPECT_EQ(Text(word_.GetExtText2()), "two");
    EXPECT_TRUE(word_.HasExtText2());
}

TEST_F(WordExtTest, RestHaveNoPartOfSpeechLooksPastTheFirstEntry) {
    EXPECT_TRUE(word_.RestHaveNoPartOfSpeech());
    word_.AddEntry(MakeEntry(3));
    // The first entry has part of speech 3, but it is left out of the question.
    EXPECT_TRUE(word_.RestHaveNoPartOfSpeech());
    word_.AddEntry(MakeEntry(0));
    EXPECT_TRUE(word_.RestHaveNoPartOfSpeech());
    // A part of speech of 0 is not enough: an entry behind the first that carries a note also
    // turns the answer to false.
    word_.AddEntry(MakeEntry(0, "note"));
    EXPECT_FALSE(word_.RestHaveNoPartOfSpeech());
}

TEST_F(WordExtTest, CloneCopiesPairsAndTexts) {
    word_.AddPair(1, 2);
    word_.SetExtText(CDynString("one"));
    word_.SetExtText2(CDynString("two"));
    word_.AddEntry(MakeEntry(1));
    CWordBodyBase* clone = word_.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetPair(0), (CIntPair{1, 2}));
    EXPECT_EQ(Text(clone->GetExtText()), "one");
    EXPECT_EQ(Text(clone->GetExtText2()), "two");
    EXPECT_EQ(clone->GetEntryCount(), 1);
    // The clone is a separate body owned by the caller, who deletes it through the base class.
    delete clone;
}

} // namespace
