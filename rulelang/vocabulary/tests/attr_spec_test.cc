/*
 * Parses specification texts such as +Gender=Masc,Fem into a name and an ordered list of values,
 * then checks printing, comparison and copying. Text and Values turn the results into standard
 * strings, so a failed expectation shows readable items. The printed form is also fed back through
 * the parser to show where a round trip changes a value's kind.
 */
#include "rulelang/vocabulary/attr_spec.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

// The values of a specification as "n:<number>" and "t:<text>" items.
std::vector<std::string> Values(const CAttrSpec& spec) {
    std::vector<std::string> items;
    for (std::uint32_t i = 0; i < spec.GetValues().GetCount(); ++i) {
        const CAttrValue& value = spec.GetValues().GetAt(i);
        // Any kind other than the number kind gets the "t:" prefix.
        const char* prefix = value.GetKind() == CAttrValue::kKindNumber ? "n:" : "t:";
        items.push_back(prefix + Text(value.ToText()));
    }
    return items;
}

TEST(AttrSpecTest, ParsesOneSpecification) {
    struct Case {
        const char* text;
        const char* name;
        std::vector<std::string> values;
    };
    // Blanks around names and items are dropped, but one right after the plus stays in the name.
    // Only the first equals sign splits. "+A" has no values, while "+A=" has one, the number 0.
    const Case cases[] = {
        {"+Gender= Masc , Fem", "Gender", {"t:Masc", "t:Fem"}},
        {"+A=12,x", "A", {"n:12", "t:x"}},
        {"+A=", "A", {"n:0"}},
        {"+A=1,", "A", {"n:1", "n:0"}},
        {"+A", "A", {}},
        {"A", "A", {}},
        {"+ A", " A", {}},
        {"  A  =1", "A", {"n:1"}},
        {"+A=007", "A", {"n:7"}},
        {"+A=-5", "A", {"t:-5"}},
        {"+A=1 2", "A", {"t:1 2"}},
        {"+A=x=y", "A", {"t:x=y"}},
        {"", "", {}},
        {"+", "", {}},
        {"=5", "", {"n:5"}},
    };
    for (const Case& c : cases) {
        const CAttrSpec spec{CDynString(c.text)};
        EXPECT_EQ(Text(spec.GetName()), c.name) << c.text;
        EXPECT_EQ(Values(spec), c.values) << c.text;
    }
}

TEST(AttrSpecTest, PrintsItsTextForm) {
    EXPECT_EQ(Text(CAttrSpec(CDynString("Gender = Masc ,Fem")).ToString()), "+Gender=Masc,Fem");
    // 007 is a number and loses its zeros; -3 is text and prints unchanged.
    EXPECT_EQ(Text(CAttrSpec(CDynString("+A=007,-3")).ToString()), "+A=7,-3");
    EXPECT_EQ(Text(CAttrSpec(CDynString("+Separable")).ToString()), "+Separable");
    EXPECT_EQ(Text(CAttrSpec().ToString()), "+");

    // Parsing gives neither a negative number nor an empty value, so the list is built by hand.
    CAttrValueList values;
    values.Append(CAttrValue(-4));
    values.Append(CAttrValue());
    values.Append(CAttrValue(CDynString("z")));
    EXPECT_EQ(Text(CAttrSpec("N", values).ToString()), "+N=-4,,z");
}

TEST(AttrSpecTest, EqualsComparesNameExactlyAndValuesInOrder) {
    const CAttrSpec a(CDynString("+A=1,x"));
    EXPECT_TRUE(a.Equals(CAttrSpec(CDynString("A = 1 , x"))));
    EXPECT_FALSE(a.Equals(CAttrSpec(CDynString("+a=1,x"))));
    EXPECT_FALSE(a.Equals(CAttrSpec(CDynString("+A=x,1"))));
    EXPECT_FALSE(a.Equals(CAttrSpec(CDynString("+A=1"))));
    // The text 7 comes back as the number 7.
    CAttrValueList text_seven;
    text_seven.Append(CAttrValue(CDynString("7")));
    const CAttrSpec texted("A", text_seven);
    EXPECT_FALSE(texted.Equals(CAttrSpec(texted.ToString())));
}

TEST(AttrSpecTest, CopiesShareTheNameAndCopyTheValues) {
    const CAttrSpec original(CDynString("+Name=1"));
    const CAttrSpec copy = original;
    // Equal pointers show one shared character buffer.
    EXPECT_EQ(copy.GetName().GetStr(), original.GetName().GetStr());
    EXPECT_NE(&copy.GetValues().GetAt(0), &original.GetValues().GetAt(0));
    EXPECT_TRUE(copy.Equals(original));
}

} // namespace
