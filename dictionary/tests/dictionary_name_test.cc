/*
 * Checks IsPlainDictionaryName from a table: short names with at most single dots pass, while an
 * empty name, two dots in a row, a slash, a backslash or a colon is refused.
 */
#include "dictionary/dictionary_name.h"

#include <gtest/gtest.h>

namespace {

TEST(DictionaryNameTest, OnlyNamesThatStayInTheirDirectoryArePlain) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"ESGEN", true},       {"esp.user", true},     {"A", true},          {"", false},
        {"..", false},         {"ES..GEN", false},     {"..\\ESGEN", false}, {"DICT\\ESGEN", false},
        {"dict/ESGEN", false}, {"/etc/passwd", false}, {"C:ESGEN", false},   {"C:\\ESGEN", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainDictionaryName(c.name), c.plain) << c.name;
    }
}

} // namespace
