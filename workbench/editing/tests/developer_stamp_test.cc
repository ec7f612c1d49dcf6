/*
 * Checks the text DeveloperStamp makes from an inclusion character, initials and a time in
 * seconds, and the cases in which that text is empty.
 */
#include "workbench/editing/developer_stamp.h"

#include <ctime>
#include <string>

#include <gtest/gtest.h>

namespace {

// Local noon of the day.
std::int32_t LocalNoon(int year, int month, int day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    // With -1, mktime works out itself whether summer time applies, so the hour stays noon in June
    // and in December.
    date.tm_isdst = -1;
    return static_cast<std::int32_t>(std::mktime(&date));
}

std::string Stamp(char inclusion, const char* initials, std::int32_t stamp) {
    return DeveloperStamp(inclusion, CDynString(initials), stamp).GetStr();
}

TEST(DeveloperStampTest, ShowsTheDateWithItsFourDigitYear) {
    // Month and day are padded with a space to two places, so 5 June reads " 6/ 5/2025".
    EXPECT_EQ(Stamp('*', "ABC", LocalNoon(2025, 6, 5)), " {* ABC  6/ 5/2025}");
    EXPECT_EQ(Stamp('+', "VRN", LocalNoon(1999, 12, 31)), " {+ VRN 12/31/1999}");
}

TEST(DeveloperStampTest, ShowsABracketAsATildeAndNothingWithoutInitialsOrInclusion) {
    EXPECT_EQ(Stamp('{', "ABC", LocalNoon(2025, 1, 10)), " {~ ABC  1/10/2025}");
    EXPECT_EQ(Stamp('*', "", LocalNoon(2025, 1, 10)), "");
    EXPECT_EQ(Stamp('\0', "ABC", LocalNoon(2025, 1, 10)), "");
}

} // namespace
