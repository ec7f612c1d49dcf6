/*
 * Checks that a copied dictionary entry shares its body with the source until the first write
 * through one of the Ref accessors, which gives the copy a body of its own.
 */
#include <gtest/gtest.h>

#include "model/lex_entry_ref.h"
#include "model/tests/test_text.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"

TEST(LexEntryCopyTest, ACopySharesTheEntryUntilItChanges) {
    CTransEntryRef entry;
    entry.RootRef() = "comer";
    entry.PartOfSpeechRef() = kPosVerb;
    entry.TagRef() = 3;
    const CTransEntryRef candidate = entry;

    CLexEntryRef copy = CLexEntryRef::CopyOf(entry);
    EXPECT_EQ(copy.GetBody(), entry.GetBody());
    EXPECT_EQ(copy.GetStatus(), entry.GetStatus());
    EXPECT_EQ(Text(copy.GetRoot()), "comer");

    // This write detaches the copy. Without that, tag 62 would also appear in entry and candidate,
    // which share the old body.
    copy.TagRef() = 62;
    copy.FeaturesRef() = CFeatureBits::CFeatureBitsOf(0x80);
    EXPECT_NE(copy.GetBody(), entry.GetBody());
    EXPECT_EQ(copy.GetTag(), 62);
    EXPECT_EQ(Text(copy.GetRoot()), "comer");
    EXPECT_EQ(entry.GetTag(), 3) << "the candidate keeps its class";
    EXPECT_EQ(candidate.GetTag(), 3);
    EXPECT_FALSE(entry.GetFeatures().Intersects(CFeatureBits::CFeatureBitsOf(0x80)));

    EXPECT_TRUE(CLexEntryRef::CopyOf(CTransEntryRef()).IsEmpty());
}
