/*
 * Checks the growable token list behind its shared, copy-on-write handle. Reads go through the
 * handle and answer an empty token where nothing is stored; writes go through Edit, which first
 * gives a handle its own copy while the list is shared. Heap failures are forced for a set number
 * of allocations and read back from the status.
 */
#include "morphology/scan_token_list.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

CScanToken Token(const char* head) {
    CScanToken token;
    token.Start(head, 0, 0, "a:b;");
    return token;
}

TEST(ScanTokenListTest, GrowsByFiveAndAnswersAnEmptyTokenPastTheEnd) {
    CScanTokenListRef ref;
    EXPECT_EQ(ref.At(0).head.GetLength(), 0u);
    CScanTokenList* list = ref.Edit();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->Append(Token("one")));
    EXPECT_EQ(list->GetCapacity(), 6u);
    for (const char* head : {"two", "three", "four", "five", "six"}) {
        list->Append(Token(head));
    }
    // The sixth append grows the list although six cells were there: 6 + 5 = 11.
    EXPECT_EQ(list->GetCapacity(), 11u);
    EXPECT_EQ(std::string(ref.At(5).head.GetStr()), "six");
    EXPECT_EQ(ref.At(6).status, 0);
    EXPECT_EQ(ref.At(6).head.GetLength(), 0u);
    // Setting index 8 in a list of six raises the count to 9.
    ASSERT_TRUE(list->SetAt(8, Token("nine")));
    EXPECT_EQ(ref.GetCount(), 9u);
}

TEST(ScanTokenListTest, CopiesShareUntilOneEdits) {
    CScanTokenListRef first;
    first.Edit()->Append(Token("one"));
    CScanTokenListRef second = first;
    EXPECT_EQ(second.GetList(), first.GetList());
    second.Edit()->Append(Token("two"));
    EXPECT_NE(second.GetList(), first.GetList());
    EXPECT_EQ(first.GetCount(), 1u);
    EXPECT_EQ(second.GetCount(), 2u);
    first.Release();
    EXPECT_EQ(first.GetList(), nullptr);
    EXPECT_EQ(std::string(second.At(0).head.GetStr()), "one");
}

TEST(ScanTokenListTest, MemoryFailuresReachTheStatusAndTheErrorCell) {
    CScanTokenListRef ref;
    std::int32_t cell = 0;
    CScanTokenList* list = ref.Edit();
    list->SetErrorCell(&cell);
    list->Append(Token("one"));
    FailNextHeapAllocations(1);
    EXPECT_FALSE(list->Reserve(20));
    EXPECT_EQ(list->GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(cell, kStatusOutOfMemory);
    // The failed Reserve also costs the list the token it held.
    EXPECT_EQ(list->GetCount(), 0u);

    CScanTokenListRef shared = ref;
    // The list is shared, so Edit has to allocate a copy, and that is the allocation refused.
    FailNextHeapAllocations(1);
    EXPECT_EQ(shared.Edit(), nullptr);
    EXPECT_EQ(shared.GetStatus(), kStatusOutOfMemory);
}

} // namespace
