/*
 * Checks that the hyphen-separated parts of a lead text come out last part first, each behind the
 * preposition: "niño-habitación-" gives " de habitación de niño". Spaces do not split a part, and
 * empty parts give nothing.
 */
#include "generation/romance_compound.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

TEST(RomanceCompound, EachLeadPartFollowsTheHeadAfterThePrepositionNearestFirst) {
    const struct {
        const char* lead;
        const char* tail;
    } cases[] = {
        {"casa-", " de casa"},
        {"niño-habitación-", " de habitación de niño"},
        {"agua del grifo-", " de agua del grifo"},
        {"casa", " de casa"},
        {"", ""},
        {"--", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(RomanceCompoundTail(CDynString(c.lead), CDynString("de"))), c.tail)
            << c.lead;
    }
}

} // namespace
