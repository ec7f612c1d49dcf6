/*
 * Checks that an operand hands back its kind and part of speech, and that changing the source
 * string afterwards does not reach its value.
 */
#include "model/attr_operand.h"

#include <gtest/gtest.h>

#include "rulelang/vocabulary/part_of_speech.h"

namespace {

TEST(AttrOperandTest, KeepsKindPartOfSpeechAndACopyOfTheValue) {
    CDynString root("walk");
    const CAttrOperand operand(kAttrOperandRoot, kPosVerb, CAttrValue(root));
    root.SetAt(0, 't');
    EXPECT_EQ(operand.GetKind(), kAttrOperandRoot);
    EXPECT_EQ(operand.GetPartOfSpeech(), kPosVerb);
    EXPECT_TRUE(operand.GetValue().Equals(CAttrValue(CDynString("walk"))));
}

} // namespace
