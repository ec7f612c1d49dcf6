/*
 * Pins the text of DefaultSectionCodes to one exact string, so a change in the order of codes,
 * their fields or a default value fails here.
 */
#include "filters/mdf/section_defaults.h"

#include <gtest/gtest.h>

#include "documents/tests/mdf_test_support.h"

namespace {

TEST(SectionDefaultsTest, TheDefaultSectionInItsOrder) {
    EXPECT_EQ(Text(DefaultSectionCodes().GetText()),
              "<sv0n0001n0000n0000n0000n0000n0000>"
              "<si0v+00003600v+00003600v+00023400v+00032400>"
              "<sm0n0000n0000><sa0l0><sb0l0n0000n0000><sc0n0000><sd0n0001>"
              "<se0n0000n0000><sf0n0000n0000>");
}

} // namespace
