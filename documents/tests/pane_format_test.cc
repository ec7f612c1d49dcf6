/*
 * Checks that a new pane format points to no document and that both its scales start at 1/80
 * without an offset.
 */
#include <gtest/gtest.h>

#include "documents/pane_format.h"

namespace {

TEST(PaneFormatTest, ANewFormatHasNoDocumentAndUnitScales) {
    const PaneFormat format;
    EXPECT_EQ(format.document, nullptr);
    for (const PaneScale& scale : {format.horizontal, format.height}) {
        EXPECT_EQ(scale.multiplier, 1);
        EXPECT_EQ(scale.divisor, 80);
        EXPECT_EQ(scale.offset, 0);
        EXPECT_EQ(scale.spare, 0);
    }
}

} // namespace
