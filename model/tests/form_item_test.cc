/*
 * Checks that a form item appended to a tagged text list keeps its number and flags and shares the
 * text's buffer.
 */
#include "model/form_item.h"

#include <gtest/gtest.h>

#include "model/tagged_text_list.h"

namespace {

TEST(FormItemTest, BuildsATaggedTextSharingTheText) {
    const CDynString text("Häuser");
    CTaggedTextList list;
    list.Append(CFormItem(42, 1, 2, text));
    const CTaggedText& item = list.GetAt(0);
    EXPECT_EQ(item.number, 42);
    EXPECT_EQ(item.flag1, 1);
    EXPECT_EQ(item.flag2, 2);
    // Equal pointers, not just equal characters, prove the sharing.
    EXPECT_EQ(item.text.GetStr(), text.GetStr());
}

} // namespace
