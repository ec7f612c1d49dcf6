/*
 * Checks a single attribute value, whose kind decides which of its fields counts. FromFields sets
 * kind, number, text and owner word directly, which lets the cases reach kinds and field mixes
 * that the plain constructors do not give. Equality, the text and number readings and the typed
 * text form with its one-letter tag are each tried across the kinds.
 */
#include "rulelang/vocabulary/attr_value.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

TEST(AttrValueTest, KindsDecideEquality) {
    const CAttrValue empty;
    EXPECT_TRUE(empty.Equals(CAttrValue()));
    EXPECT_FALSE(empty.Equals(CAttrValue(0)));
    // Kinds are compared first, so the number 0 and the text "0" differ although both print as 0.
    EXPECT_FALSE(CAttrValue(0).Equals(CAttrValue(CDynString("0"))));
    EXPECT_TRUE(CAttrValue(7).Equals(CAttrValue(7)));
    EXPECT_FALSE(CAttrValue(7).Equals(CAttrValue(8)));
    EXPECT_FALSE(CAttrValue(CDynString("abc")).Equals(CAttrValue(CDynString("ABC"))));
    EXPECT_TRUE(CAttrValue(CDynString("abc")).Equals(CAttrValue(CDynString("abc"))));

    const auto other_number = [](std::int32_t n) {
        return CAttrValue::FromFields(CAttrValue::kKindOtherNumber, n, CDynString(), 0);
    };
    // For this kind the numbers need not be equal: 0 against 0 is unequal, while 5 against 9 is
    // equal.
    EXPECT_FALSE(other_number(0).Equals(other_number(0)));
    EXPECT_TRUE(other_number(5).Equals(other_number(9)));
    const CAttrValue text4a = CAttrValue::FromFields(CAttrValue::kKindOtherText, 1, "a", 0);
    const CAttrValue text4b = CAttrValue::FromFields(CAttrValue::kKindOtherText, 2, "b", 0);
    EXPECT_TRUE(text4a.Equals(text4b));
    const CAttrValue unknown = CAttrValue::FromFields(5, 0, CDynString(), 0);
    // A kind outside the known ones is not even equal to itself.
    EXPECT_FALSE(unknown.Equals(unknown));
}

TEST(AttrValueTest, OwnerWordIsCopiedButNotCompared) {
    const CAttrValue owned = CAttrValue::FromFields(CAttrValue::kKindNumber, 3, CDynString(), 77);
    const CAttrValue copy = owned;
    EXPECT_EQ(copy.GetOwnerWord(), 77u);
    EXPECT_TRUE(owned.Equals(CAttrValue(3)));
    EXPECT_EQ(CAttrValue(3).GetOwnerWord(), 0u);
}

TEST(AttrValueTest, TextAndNumberByKind) {
    EXPECT_EQ(Text(CAttrValue(-42).ToText()), "-42");
    EXPECT_EQ(Text(CAttrValue(CDynString("x1")).ToText()), "x1");
    EXPECT_EQ(Text(CAttrValue().ToText()), "");
    // The number field holds 12 and the text field "t", so the result tells which one the kind
    // selects: kind 3 the number, kind 4 the text, kind 9 neither.
    EXPECT_EQ(Text(CAttrValue::FromFields(3, 12, "t", 0).ToText()), "12");
    EXPECT_EQ(Text(CAttrValue::FromFields(4, 12, "t", 0).ToText()), "t");
    EXPECT_EQ(Text(CAttrValue::FromFields(9, 12, "t", 0).ToText()), "");

    EXPECT_EQ(CAttrValue(CDynString("-12abc")).AsNumber(), -12);
    EXPECT_EQ(CAttrValue(CDynString("abc")).AsNumber(), 0);
    EXPECT_EQ(CAttrValue(CDynString("")).AsNumber(), 0);
    // Kind 4 gives 0 and does not parse its text "5", unlike the plain text kind above.
    EXPECT_EQ(CAttrValue::FromFields(4, 12, "5", 0).AsNumber(), 0);
    EXPECT_EQ(CAttrValue::FromFields(3, 12, "5", 0).AsNumber(), 12);
}

TEST(AttrValueTest, TypedTextRoundTrip) {
    EXPECT_EQ(Text(CAttrValue(-7).ToTypedText()), "i-7");
    EXPECT_EQ(Text(CAttrValue(CDynString("abc")).ToTypedText()), "sabc");
    EXPECT_EQ(Text(CAttrValue().ToTypedText()), "@");
    // Kind 3 has no tag of its own and is written like an empty value, so it does not survive a
    // round trip.
    EXPECT_EQ(Text(CAttrValue::FromFields(3, 1, "", 0).ToTypedText()), "@");

    CAttrValue number;
    number.FromTypedText("i-7");
    EXPECT_TRUE(number.Equals(CAttrValue(-7)));

    CAttrValue text;
    // A lone tag is an empty text, which is not the same as an empty value.
    text.FromTypedText("s");
    EXPECT_EQ(text.GetKind(), CAttrValue::kKindText);
    EXPECT_EQ(Text(text.ToText()), "");

    CAttrValue other(5);
    // An unknown tag or no tag at all makes the value empty; the 5 it held no longer counts.
    other.FromTypedText("x12");
    EXPECT_EQ(other.GetKind(), CAttrValue::kKindEmpty);
    CAttrValue none(5);
    none.FromTypedText("");
    EXPECT_EQ(none.GetKind(), CAttrValue::kKindEmpty);
}

TEST(AttrValueTest, TextNumbersReadAlikeFromValuesAndTypedTexts) {
    struct Case {
        const char* text;
        std::int32_t number;
    };
    // A sign may lead, a blank between digits is skipped and a letter ends the number. The \xE9
    // literal is split because the escape would otherwise take the 3 as a further hex digit.
    // 2147483648 is 2^31, which wraps to the smallest 32-bit number, and negating that gives the
    // same bits again.
    const Case cases[] = {
        {"", 0},
        {"+5", 5},
        {"-12abc", -12},
        {"abc", 0},
        {"1 2", 12},
        {"\xE9"
         "3",
         3},
        // Digits accumulate modulo 2^32.
        {"4294967301", 5},
        {"2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CAttrValue(CDynString(c.text)).AsNumber(), c.number) << c.text;
        CAttrValue typed;
        typed.FromTypedText("i" + CDynString(c.text));
        EXPECT_EQ(typed.GetKind(), CAttrValue::kKindNumber) << c.text;
        // Reads the stored field itself, so the parse happened when the typed text was read and
        // not in AsNumber.
        EXPECT_EQ(typed.GetNumberField(), c.number) << c.text;
    }
}

TEST(AttrValueTest, TypedTextLeavesTheOtherFieldsAlone) {
    CAttrValue text(CDynString("abc"));
    text.FromTypedText("i5");
    EXPECT_EQ(text.GetKind(), CAttrValue::kKindNumber);
    EXPECT_EQ(text.GetNumberField(), 5);
    // The tag "i" writes kind and number; the old text stays behind, hidden by the new kind.
    EXPECT_EQ(Text(text.GetTextField()), "abc");

    CAttrValue number(7);
    number.FromTypedText("sx");
    EXPECT_EQ(number.GetKind(), CAttrValue::kKindText);
    EXPECT_EQ(Text(number.GetTextField()), "x");
    EXPECT_EQ(number.GetNumberField(), 7);

    CAttrValue both = CAttrValue::FromFields(CAttrValue::kKindNumber, 7, "abc", 0);
    // Both fields are filled first, to show that an unknown tag changes the kind alone.
    both.FromTypedText("x");
    EXPECT_EQ(both.GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(both.GetNumberField(), 7);
    EXPECT_EQ(Text(both.GetTextField()), "abc");
}

} // namespace
