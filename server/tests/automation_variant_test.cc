/*
 * Pins down how loosely typed automation arguments become 32-bit numbers and texts, and how an
 * omitted argument is told from an empty one. AsNumber gives no value when a conversion fails, and
 * AsNumberOr puts the caller's fallback in its place; references are followed first.
 */
#include "server/automation_variant.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct NumberCase {
    std::string label;
    AutomationVariant value;
    // Without a value the conversion is expected to fail, which keeps failure apart from a genuine
    // 0.
    std::optional<std::int32_t> expected;
};

TEST(AutomationVariantTest, ConvertsAsANumber) {
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text may
    // have blanks around it or an exponent, but must be a finite number within 32 bits, so
    // 3000000000, above 2147483647, fails. Empty text fails too, while an empty variant is 0.
    const NumberCase cases[] = {
        {"i4 7", AutomationVariant::Number(7), 7},
        {"\"12\"", AutomationVariant::Text(CWideString("12")), 12},
        {"\" 12\"", AutomationVariant::Text(CWideString(" 12")), 12},
        {"\"-4 \"", AutomationVariant::Text(CWideString("-4 ")), -4},
        {"\"1e3\"", AutomationVariant::Text(CWideString("1e3")), 1000},
        {"\"2.5\"", AutomationVariant::Text(CWideString("2.5")), 2},
        {"\"x\"", AutomationVariant::Text(CWideString("x")), std::nullopt},
        {"\"abc\"", AutomationVariant::Text(CWideString("abc")), std::nullopt},
        {"\"\"", AutomationVariant::Text(CWideString("")), std::nullopt},
        {"\"inf\"", AutomationVariant::Text(CWideString("inf")), std::nullopt},
        {"\"--1\"", AutomationVariant::Text(CWideString("--1")), std::nullopt},
        {"\"3000000000\"", AutomationVariant::Text(CWideString("3000000000")), std::nullopt},
        {"2.5", AutomationVariant::Real(2.5), 2},
        {"3.5", AutomationVariant::Real(3.5), 4},
        {"-2.5", AutomationVariant::Real(-2.5), -2},
        {"1e12", AutomationVariant::Real(1e12), std::nullopt},
        {"true", AutomationVariant::Boolean(true), -1},
        {"false", AutomationVariant::Boolean(false), 0},
        {"empty", AutomationVariant(), 0},
        {"omitted", AutomationVariant::Omit(), std::nullopt},
    };
    for (const NumberCase& row : cases) {
        EXPECT_EQ(AsNumber(row.value), row.expected) << row.label;
    }
}

TEST(AutomationVariantTest, ReferencesLeadToTheirValue) {
    const AutomationVariant text = AutomationVariant::Text(CWideString("42"));
    const AutomationVariant reference = AutomationVariant::Reference(text);
    EXPECT_EQ(AsNumber(reference), 42);
    ASSERT_NE(reference.TextValue(), nullptr);
    EXPECT_EQ(*reference.TextValue(), CWideString("42"));
    // A number is not turned into text on request: TextValue gives null, so callers have to test
    // for it.
    EXPECT_EQ(AutomationVariant::Number(1).TextValue(), nullptr);
}

TEST(AutomationVariantTest, OnlyTheOmittedMarkerIsOmitted) {
    EXPECT_TRUE(IsOmittedArgument(AutomationVariant::Omit()));
    // An empty variant is an argument that was given, with the value 0. Only the omitted marker
    // brings in the fallback.
    EXPECT_FALSE(IsOmittedArgument(AutomationVariant()));
    EXPECT_FALSE(IsOmittedArgument(AutomationVariant::Number(0)));
    EXPECT_EQ(AsNumberOr(AutomationVariant::Omit(), -7), -7);
}

} // namespace
