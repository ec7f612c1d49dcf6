/*
 * Checks a pair of a source and a target entry, where the side in an access path decides which of
 * the two a call reads or changes. Side 0 is the source and side 1 the target; other numbers do
 * not mean the same for every method. The entries are handles that share a body until one is
 * changed, so the tests compare bodies and look back at the original handles to see that a change
 * stayed inside the pair. Running out of memory, swapping, cloning and the calls that do nothing
 * on a pair are covered too.
 */
#include "model/trans_pair.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/entry_defaults.h"
#include "model/string_array.h"
#include "model/tests/test_text.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

CTransEntryRef Literal(const char* text, std::uint8_t partOfSpeech, std::int32_t language) {
    CTransEntryRef entry;
    entry.MakeLiteral(CDynString(text), partOfSpeech, false, language);
    return entry;
}

// The two entries differ in text, part of speech and language, so an answer from the wrong side
// shows. pair_ is built from the other two members and must stay declared after them.
class TransPairTest : public ::testing::Test {
protected:
    CTransEntryRef source_ = Literal("Haus", kPosNoun, kLangGerman);
    CTransEntryRef target_ = Literal("house", kPosVerb, kLangEnglish);
    CTransPair pair_{source_, target_};
};

TEST_F(TransPairTest, TextForm) {
    EXPECT_EQ(Text(pair_.ToText()), "(Haus, house)");
    // An entry without a body is written as NULL.
    EXPECT_EQ(Text(CTransPair(source_, CTransEntryRef()).ToText()), "(Haus, NULL)");
    EXPECT_EQ(Text(CTransPair().ToText()), "(NULL, NULL)");
}

TEST_F(TransPairTest, ThePathsSideChoosesTheEntry) {
    const CAttrOperand noun(kAttrOperandPartOfSpeech, kPosNoun, CAttrValue());
    EXPECT_TRUE(pair_.IsAttr(Side(0), noun));
    EXPECT_TRUE(pair_.HasAttr(Side(0), noun));
    EXPECT_FALSE(pair_.IsAttr(Side(1), noun));
    EXPECT_FALSE(pair_.HasAttr(Side(2), noun));
    EXPECT_EQ(pair_.GetPartOfSpeech(Side(0)), kPosNoun);
    EXPECT_EQ(pair_.GetPartOfSpeech(Side(1)), kPosVerb);
    // For this query side 7 reads the target, just as side 1 does.
    EXPECT_EQ(pair_.GetPartOfSpeech(Side(7)), kPosVerb);
    // Equal bodies show that the pair hands out the entry it was given and not a copy.
    EXPECT_EQ(pair_.GetEntry(Side(0)).GetBody(), source_.GetBody());
    EXPECT_EQ(pair_.GetEntry(Side(1)).GetBody(), target_.GetBody());
    EXPECT_TRUE(pair_.GetAttrValuesA(Side(1)) == target_.GetAttrValuesA());
    EXPECT_TRUE(pair_.GetAttrValuesB(Side(0)) == source_.GetAttrValuesB());
}

// CollectRoots and Describe take the target only for side 1.
TEST_F(TransPairTest, CollectRootsAndDescribeTakeTheTargetForSideOneOnly) {
    // Side 2 is the telling case: these two methods fall back to the source, while GetPartOfSpeech
    // takes the target for a side such as 7.
    const struct {
        std::uint32_t side;
        const char* root;
    } cases[] = {{0, "Haus"}, {1, "house"}, {2, "Haus"}};
    for (const auto& c : cases) {
        // A new array for each case, so that a count of 1 proves that one call added one root.
        CStringArray roots(false);
        pair_.CollectRoots(Side(c.side), roots);
        ASSERT_EQ(roots.GetCount(), 1u) << c.side;
        EXPECT_EQ(Text(roots.GetAt(0)), c.root) << c.side;
    }
    EXPECT_EQ(Text(pair_.Describe(Side(1))), Text(target_.Describe()));
    EXPECT_EQ(Text(pair_.Describe(Side(2))), Text(source_.Describe()));
}

TEST_F(TransPairTest, SynthesizedAttributesChangeACopyOfTheEntry) {
    // Attribute 0 answers the text of the entry without having been set.
    EXPECT_EQ(Text(pair_.GetSynthAttr(Side(1), 0).ToText()), "house");
    // Writes to the target only. The source has no value for 40 afterwards, and neither has
    // target_, whose body the pair shared until now.
    pair_.SetSynthAttr(Side(1), 40, CAttrValue(CDynString("up")));
    EXPECT_EQ(Text(pair_.GetSynthAttr(Side(1), 40).ToText()), "up");
    EXPECT_EQ(pair_.GetSynthAttr(Side(0), 40).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(target_.GetAttrValueMap().Get(40).GetKind(), CAttrValue::kKindEmpty)
        << "the handle the pair was made from keeps its body";
    EXPECT_EQ(pair_.GetSynthAttr(Side(1), 67).GetKind(), CAttrValue::kKindEmpty);
}

TEST(TransPairMemoryTest, ASynthesizedAttributeWithoutRoomForAnEntryIsDropped) {
    // Regression: the value used to go into the shared empty map that every
    // entry handle without a body answers with.
    CTransPair pair(Literal("Haus", kPosNoun, kLangGerman), CTransEntryRef());
    // Set only now, so that building the pair does not use up the failure. The target has no body,
    // and the one it needs to hold the value is refused.
    FailNextHeapAllocations(1);
    pair.SetSynthAttr(Side(1), 40, CAttrValue(CDynString("up")));
    FailNextHeapAllocations(0);
    EXPECT_TRUE(pair.GetTarget().IsEmpty());
    // The failure is recorded as the status of the target entry, since SetSynthAttr is not asked
    // for a result here.
    EXPECT_EQ(pair.GetTarget().GetStatus(), 3000);
    EXPECT_EQ(HandleEntryDefaults().attr_value_map.Get(40).GetKind(), CAttrValue::kKindEmpty);

    // With memory available the same call gives the target a body of its own, and the shared map
    // still has no value for 40.
    pair.SetSynthAttr(Side(1), 40, CAttrValue(CDynString("up")));
    EXPECT_EQ(Text(pair.GetSynthAttr(Side(1), 40).ToText()), "up");
    EXPECT_EQ(HandleEntryDefaults().attr_value_map.Get(40).GetKind(), CAttrValue::kKindEmpty);
}

TEST_F(TransPairTest, GetStringAttrReadsTheFirstValueOfTheSidesSpecification) {
    CTransEntryRef target = target_;
    // TPofS lists two values, of which the first, "Noun", is answered. Literal stands without a
    // value and gives an empty one, as does the source, which has no specifications.
    target.AttrSpecsRef().Parse(CDynString("+TPofS=Noun,Verb+Literal"));
    const CTransPair pair(source_, target);
    EXPECT_EQ(Text(pair.GetStringAttr(Side(1), 0, CDynString("TPofS")).ToText()), "Noun");
    EXPECT_EQ(pair.GetStringAttr(Side(1), 0, CDynString("Literal")).GetKind(),
              CAttrValue::kKindEmpty);
    EXPECT_EQ(pair.GetStringAttr(Side(0), 0, CDynString("TPofS")).GetKind(),
              CAttrValue::kKindEmpty);
}

TEST_F(TransPairTest, AssignAttrAnswersWhetherTheSidesVectorEmptied) {
    CTransEntryRef target;
    target.MakeLiteral(CDynString("well"), kPosAdverb, false, kLangEnglish);
    CAttrValues onlyForm34;
    // The only bit set in the vector. Assigning form 34 clears it, so cell 1 goes from 0x01 to 0,
    // nothing is left, and AssignAttr answers true.
    onlyForm34.SetAt(1, 0x01);
    target.AttributesRef() = onlyForm34;
    CTransPair pair(source_, target);
    EXPECT_TRUE(pair.AssignAttr(Side(1), CAttrOperand(kAttrOperandGroupForm, 0, CAttrValue(34))));
    EXPECT_EQ(pair.GetEntry(Side(1)).GetAttributes().GetAt(1), 0);
    // The pair changed a copy; the entry it was made from keeps its bit.
    EXPECT_EQ(target.GetAttributes().GetAt(1), 0x01);
}

TEST_F(TransPairTest, SetAttributesStoresTheThreeVectors) {
    // Each vector has another cell and value, so storing one in the place of another would be
    // noticed.
    CAttrValues attributes;
    attributes.SetAt(1, 1);
    CAttrValues first;
    first.SetAt(2, 2);
    CAttrValues second;
    second.SetAt(3, 3);
    EXPECT_EQ(pair_.SetAttributes(Side(0), attributes, first, second), 0);
    const CTransEntryRef entry = pair_.GetEntry(Side(0));
    EXPECT_TRUE(entry.GetAttributes() == attributes);
    EXPECT_TRUE(entry.GetAttrValuesA() == first);
    EXPECT_TRUE(entry.GetAttrValuesB() == second);
    EXPECT_FALSE(source_.GetAttributes() == attributes);
}

TEST_F(TransPairTest, SwapSidesAndClone) {
    pair_.SwapSides();
    EXPECT_EQ(Text(pair_.ToText()), "(house, Haus)");

    CTransBase* clone = pair_.Clone();
    ASSERT_NE(clone, nullptr);
    // The clone starts with a count of its own and no handle holds it, so the test has to delete
    // it. Its entries share their bodies with the pair's, in the swapped order.
    EXPECT_EQ(clone->GetRefCount(), 1);
    EXPECT_EQ(clone->GetStatus(), 0);
    EXPECT_EQ(clone->GetEntry(Side(0)).GetBody(), target_.GetBody());
    EXPECT_EQ(clone->GetEntry(Side(1)).GetBody(), source_.GetBody());
    delete clone;
}

TEST_F(TransPairTest, TheCompoundOperationsAnswerTheirPairValues) {
    const CAttrOperand noun(kAttrOperandPartOfSpeech, 0, CAttrValue());
    pair_.SetAttr(Side(0), noun);
    pair_.ExcludeAttr(Side(0), noun);
    pair_.SetLiteralText(CDynString("x"), 1);
    EXPECT_EQ(Text(pair_.ToText()), "(Haus, house)");
    // The same body shows that SetAttr and ExcludeAttr did not even copy the entry, let alone
    // change it.
    EXPECT_EQ(pair_.GetEntry(Side(0)).GetBody(), source_.GetBody());
    EXPECT_FALSE(pair_.IsCompound());
    EXPECT_EQ(pair_.GetWordCount(), 0);
    EXPECT_EQ(pair_.GetArchiveKind(), 1);
    EXPECT_EQ(pair_.CountAt(Side(0)), 1);
    // Empty although the target is "house"; a pair does not answer its target through this call.
    EXPECT_EQ(Text(pair_.GetTargetText()), "");
    EXPECT_EQ(Text(pair_.GetEmptyText()), "");
}

} // namespace
