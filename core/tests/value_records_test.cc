/*
 * Checks small value records and the growable arrays that hold them. A copied record must change
 * apart from its source, constructor arguments must land in their own fields, and ElementAt
 * outside an array must answer a default record.
 */
#include "core/value_records.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueRecordsTest, CopiesShareTextsButChangeIndependently) {
    CStringCodeFlag original("noun", 7, 1);
    CStringCodeFlag copy(original);
    copy.text.Append("s");
    copy.code = 8;
    EXPECT_STREQ(original.text.GetStr(), "noun");
    EXPECT_EQ(original.code, 7);
    EXPECT_STREQ(copy.text.GetStr(), "nouns");
    EXPECT_EQ(copy.flag, 1);

    // The object is source and target at once, so an assignment that dropped its old text before
    // taking the new one would lose "nouns".
    copy = copy;
    EXPECT_STREQ(copy.text.GetStr(), "nouns");

    CStringPair pair{"Nombre", "Noun"};
    CDynString first = pair.GetFirst();
    first.MakeUpper();
    CDynString second = pair.GetSecond();
    second.MakeUpper();
    EXPECT_STREQ(second.GetStr(), "NOUN");
    EXPECT_STREQ(pair.first.GetStr(), "Nombre");
    EXPECT_STREQ(pair.second.GetStr(), "Noun") << "the readers hand out copies";
}

TEST(ValueRecordsTest, DescriptorFromPartsFillsTheFieldsInTheirOwnOrder) {
    // The two language codes differ and journal is the only zero flag, so swapping either pair of
    // neighbours around it shows up.
    const CDictDescriptor made("GENERAL.CDS", "General dictionary", 0x0409, 0x0C0A, 1, 0, 1, 1);
    const CDictDescriptor copy = made;
    EXPECT_STREQ(copy.name.GetStr(), "GENERAL.CDS");
    EXPECT_STREQ(copy.description.GetStr(), "General dictionary");
    EXPECT_EQ(copy.sourceLanguage, 0x0409);
    EXPECT_EQ(copy.targetLanguage, 0x0C0A);
    EXPECT_EQ(copy.modifiable, 1);
    EXPECT_EQ(copy.journal, 0);
    EXPECT_EQ(copy.location, 1);
    EXPECT_EQ(copy.enabled, 1);
}

TEST(ValueRecordsTest, RecordArraysAnswerTheirDefaultsOutOfRange) {
    CStringFlagArray flags;
    // This default flag is 0xFF, while the default CStringCodeFlag below has 0.
    EXPECT_EQ(flags.ElementAt(0).flag, 0xFF);
    EXPECT_EQ(flags.ElementAt(0).text.GetLength(), 0u);
    flags.Add(CStringFlag("word", 2));
    EXPECT_EQ(flags.ElementAt(0).flag, 2);
    EXPECT_EQ(flags.ElementAt(1).flag, 0xFF);

    CStringCodeArray items;
    // Storing at index 2 makes three elements. Indexes 0 and 1 are empty filler and read like
    // index 3 past the end, so only GetCount tells them apart.
    EXPECT_TRUE(items.SetAtGrow(2, CStringCode("casa", 3)));
    EXPECT_EQ(items.GetCount(), 3u);
    EXPECT_EQ(items.ElementAt(2).code, 3);
    EXPECT_EQ(items.ElementAt(0).code, 0);
    EXPECT_EQ(items.ElementAt(0).text.GetLength(), 0u);
    EXPECT_EQ(items.ElementAt(3).code, 0);

    CStringCodeFlagArray codes;
    codes.Add(CStringCodeFlag("gender", 3, 1));
    EXPECT_EQ(codes.ElementAt(1).code, 0);
    EXPECT_EQ(codes.ElementAt(1).flag, 0);

    CDictDescriptorArray descriptors;
    const CDictDescriptor& none = descriptors.ElementAt(0);
    EXPECT_EQ(none.name.GetLength(), 0u);
    EXPECT_EQ(none.description.GetLength(), 0u);
    EXPECT_EQ(none.sourceLanguage, 0);
    EXPECT_EQ(none.enabled, 0);

    EXPECT_EQ(EmptyPairArray().GetCount(), 0u);
    EXPECT_EQ(EmptyPairArray().ElementAt(0), (CIntPair{0, 0}));
}

} // namespace
