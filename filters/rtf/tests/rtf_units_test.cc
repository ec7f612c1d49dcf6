/*
 * Checks the conversions between MDF lengths and twips, and the decimal text of integers, at the
 * rounding and range limits.
 */
#include "filters/rtf/rtf_units.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(RtfUnitsTest, LengthsConvertTowardZero) {
    // Both functions take the same value; the columns are no round trip. Twips are value * 2 / 5
    // and MDF units value * 5 / 2, so 5 gives 2 and 12 (from 12.5).
    const struct {
        std::int32_t value;
        std::int32_t twips;
        std::int32_t mdf;
    } cases[] = {
        {3600, 1440, 9000}, {1440, 576, 3600},     {1, 0, 2}, {-1, 0, -2}, {0, 0, 0},
        {5, 2, 12},         {-3600, -1440, -9000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MdfToTwips(c.value), c.twips) << c.value;
        EXPECT_EQ(TwipsToMdf(c.value), c.mdf) << c.value;
    }
    // Doubling INT_MAX first would not fit in 32 bits.
    EXPECT_EQ(MdfToTwips(INT_MAX), 858993458) << "no overflow on the way";
}

TEST(RtfUnitsTest, NumbersAsPlainDecimalText) {
    for (const auto& [value, text] : {std::pair{0, "0"}, std::pair{42, "42"}, std::pair{-7, "-7"},
                                      std::pair{INT_MIN, "-2147483648"}}) {
        const CDynString formatted = FormatNumber(value);
        EXPECT_EQ(std::string(formatted.GetStr(), formatted.GetLength()), text);
    }
}

} // namespace
