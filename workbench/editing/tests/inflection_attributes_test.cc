/*
 * Checks the functions that read and write the inflection attributes of a word. Each test parses a
 * list from text such as "+A+Separable=an", applies one function and compares the text the list
 * then prints. The expected strings fix the order too: an attribute that is set goes behind those
 * left alone.
 */
#include "workbench/editing/inflection_attributes.h"

#include <string>

#include <gtest/gtest.h>

namespace {

CAttrSpecList Specs(const char* text) {
    CAttrSpecList list;
    list.Parse(text);
    return list;
}

std::string Text(const CAttrSpecList& list) {
    return std::string(list.ToString().View());
}

TEST(InflectionAttributesTest, TheNounLimitStoresTheCharactersCutAndNoneAtTheEnd) {
    // With 4 as the length, position 2 stores 4 - 2 = 2 and position 0 stores 4. Positions 4 and 5
    // cut nothing, so the old GerNounPl=1 goes and no new one is written.
    struct Case {
        int position;
        const char* expected;
    } cases[] = {{4, "+A"}, {2, "+A+GerNounPl=2"}, {0, "+A+GerNounPl=4"}, {5, "+A"}};
    for (const Case& c : cases) {
        CAttrSpecList list = Specs("+GerNounPl=1+A");
        SetNounLimit(list, 4, c.position);
        EXPECT_EQ(Text(list), c.expected) << "position " << c.position;
    }
    EXPECT_EQ(NounLimitOf(Specs("+GerNounPl=3")), 3);
    EXPECT_EQ(NounLimitOf(Specs("+A")), 0);
}

TEST(InflectionAttributesTest, TheSeparablePrefixIsBareForTheEnginesParticleAndTextOtherwise) {
    // Position 2 splits off "an" and is stored bare, while 3 stores its text, "anf". Position 0
    // removes the attribute.
    struct Case {
        int position;
        const char* expected;
    } cases[] = {{0, "+A"}, {2, "+A+Separable"}, {3, "+A+Separable=anf"}, {1, "+A+Separable=a"}};
    for (const Case& c : cases) {
        CAttrSpecList list = Specs("+Separable=x+A");
        SetSeparablePrefix(list, "anfangen", c.position);
        EXPECT_EQ(Text(list), c.expected) << "position " << c.position;
    }
    EXPECT_EQ(SeparablePositionOf(Specs("+Separable"), "anfangen"), 2) << "the engine's particle";
    EXPECT_EQ(SeparablePositionOf(Specs("+Separable=anf"), "anfangen"), 3);
    EXPECT_EQ(SeparablePositionOf(Specs("+A"), "anfangen"), 0);
}

TEST(InflectionAttributesTest, GeChoiceKeepsAtMostOneOfTheTwoAttributes) {
    CAttrSpecList list = Specs("+ForceGE+SupressGE+A");
    SetGeChoice(list, GeChoice::kSuppress);
    EXPECT_EQ(Text(list), "+A+SupressGE");
    EXPECT_EQ(GeChoiceOf(list), GeChoice::kSuppress);
    SetGeChoice(list, GeChoice::kDefault);
    EXPECT_EQ(Text(list), "+A");
    // With both present the answer is kForce, although SupressGE stands first.
    EXPECT_EQ(GeChoiceOf(Specs("+SupressGE+ForceGE")), GeChoice::kForce);
}

TEST(InflectionAttributesTest, MovingAndCopyingCarryOnlyTheFourInflectionAttributes) {
    CAttrSpecList entry = Specs("+Animate+Separable=ab+GerNounPl=2+GerNounPl=5+SupressGE");
    // Both old attributes must go: ForceGE is dropped even though the entry brings only SupressGE.
    CAttrSpecList section = Specs("+GerNounPl=9+ForceGE");
    MoveInflectionAttributes(entry, section);
    EXPECT_EQ(Text(entry), "+Animate");
    EXPECT_EQ(Text(section), "+GerNounPl=2+SupressGE+Separable=ab")
        << "the first of each name, in the fixed order; the target's own replaced";

    CAttrSpecList stored = Specs("+Animate+ForceGE");
    CopyInflectionAttributes(stored, section);
    EXPECT_EQ(Text(stored), "+Animate+GerNounPl=2+SupressGE+Separable=ab");
    EXPECT_EQ(Text(section), "+GerNounPl=2+SupressGE+Separable=ab") << "the source stays";
}

} // namespace
