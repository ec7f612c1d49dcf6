/*
 * Checks the list of format codes: parsing and printing, comparison, the ways to merge or remove
 * codes, lookup by letters, and the limits of memory and size. Nearly every case builds a list
 * from text, applies one operation and compares the text printed afterwards, so a result shows
 * both the codes and their order. Two codes can agree in their letters only or be equal in their
 * arguments as well, and the operations differ in which of the two they go by. Lists that failed
 * keep their status, which the last cases check.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_status.h"
#include "documents/tests/mdf_test_support.h"

namespace {

TEST(MdfCodeListTest, ParseTakesTheCodesBeforeTheFirstText) {
    // Text in front gives an empty list, because parsing stops at the first thing that is not a
    // code. A last code without its '>' is dropped, while a closed code with a bad argument stays
    // without that argument and parsing goes on.
    const struct {
        const char* text;
        const char* codes;
    } cases[] = {
        {"<ca1l1>x<cb1l1>", "<ca1l1>"},
        {"<ca1l1><cb1l1>", "<ca1l1><cb1l1>"},
        {"text<ca1l1>", ""},
        {"<ca1l1><cb1l1", "<ca1l1>"},
        {"<ca1l7><cb1l1>", "<ca1><cb1l1>"}, // a failed code is appended as read
        // Letters that name no code: left out, so that the list written
        // back reads as the same list.
        {"<ca1l1><><000><x01><pa1n1024>", "<ca1l1><pa1n1024>"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(List(c.text).GetText()), c.codes) << c.text;
    }
}

TEST(MdfCodeListTest, EqualityIgnoresOrderAndRepeats) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"<ca1l1><cb1l1>", "<cb1l1><ca1l1>", true},
        {"<ca1l1><cb1l1><ca1l1>", "<cb1l1><ca1l1>", true},
        {"<ca1l1><cb1l1>", "<ca1l1>", false},
        {"<ca1l1>", "<ca1l0>", false},
        {"<ca1l1>", "<ca0l1>", true},
        {"", "", true},
        {"<ca1l1>", "", false},
        {"<pa1n1024><ca1l1>", "<ca1l1><pa1n1024>", true},
    };
    // Each pair is compared both ways round, since a comparison that only looked for this list's
    // codes in the other would take "<ca1l1>" to equal "<ca1l1><cb1l1>".
    for (const auto& c : cases) {
        EXPECT_EQ(List(c.a).Equals(List(c.b)), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(List(c.b).Equals(List(c.a)), c.equal) << c.b << " / " << c.a;
    }
    EXPECT_TRUE(CMdfCodeList().Equals(List(""))) << "no body and no codes are alike";
}

TEST(MdfCodeListTest, SetCodeReplacesEveryCodeOfItsLettersOnlyWhenItDiffers) {
    const struct {
        const char* list;
        const char* code;
        const char* result;
    } cases[] = {
        {"<ca1l1><cb1l1>", "<ca1l1>", "<ca1l1><cb1l1>"},
        {"<ca1l1><cb1l1><ca1l1>", "<ca1l0>", "<cb1l1><ca1l0>"},
        {"<cb1l1>", "<ca1l1>", "<cb1l1><ca1l1>"},
        {"", "<pa1n1024>", "<pa1n1024>"},
    };
    for (const auto& c : cases) {
        CMdfCodeList list = List(c.list);
        // An equal code already there keeps its place, as in the first case. Otherwise the codes
        // with its letters go and the new one is appended: both ca codes of the second list vanish
        // and <ca1l0> lands behind <cb1l1>.
        list.SetCode(Code(c.code));
        EXPECT_EQ(Text(list.GetText()), c.result) << c.list << " + " << c.code;
    }
}

TEST(MdfCodeListTest, ListOperationsCombineLists) {
    const CMdfCodeList base = List("<ca1l0><cb1l0><pa1n1024>");
    const CMdfCodeList mine = List("<ca1l1><ci1n0001>");
    const struct {
        const char* name;
        void (*operation)(CMdfCodeList&, const CMdfCodeList&);
        const char* result;
    } cases[] = {
        {"Override", [](CMdfCodeList& l, const CMdfCodeList& o) { l.Override(o); },
         "<cb1l0><pa1n1024><ca1l1><ci1n0001>"},
        {"AddMissing", [](CMdfCodeList& l, const CMdfCodeList& o) { l.AddMissing(o); },
         "<ca1l0><cb1l0><pa1n1024><ci1n0001>"},
        {"AppendList", [](CMdfCodeList& l, const CMdfCodeList& o) { l.AppendList(o); },
         "<ca1l0><cb1l0><pa1n1024><ca1l1><ci1n0001>"},
        {"Subtract", [](CMdfCodeList& l, const CMdfCodeList& o) { l.Subtract(o); },
         "<ca1l0><cb1l0><pa1n1024>"},
    };
    // The lists share the letters ca with different values, which tells the operations apart:
    // Override takes the value of `mine`, AddMissing keeps that of `base`, AppendList keeps both.
    // Subtract removes nothing, because <ca1l1> does not equal <ca1l0>.
    for (const auto& c : cases) {
        CMdfCodeList list = base;
        c.operation(list, mine);
        EXPECT_EQ(Text(list.GetText()), c.result) << c.name;
    }
    EXPECT_EQ(Text(base.GetText()), "<ca1l0><cb1l0><pa1n1024>") << "the shared list is kept";
    CMdfCodeList list = base;
    // <cb1l0> has an equal in the list and goes; <pa1n2000> shares only its letters with
    // <pa1n1024>, which stays.
    list.Subtract(List("<cb1l0><pa1n2000>"));
    EXPECT_EQ(Text(list.GetText()), "<ca1l0><pa1n1024>");
}

TEST(MdfCodeListTest, CodesAreFoundAndRemovedByTheirLetters) {
    CMdfCodeList list = List("<ca1l1><pa1n1024><ca1l0><cb1l1>");
    EXPECT_EQ(Text(list.FindCode('c', 'a').GetText()), "<ca1l1>") << "the first of its letters";
    EXPECT_TRUE(list.FindCode('c', 'z').IsEmpty());
    CMdfCodeList characters;
    list.CollectClass('c', characters);
    EXPECT_EQ(Text(characters.GetText()), "<ca1l1><ca1l0><cb1l1>");
    // Removes both ca codes, not just the one FindCode answers with.
    list.RemoveCode('c', 'a');
    EXPECT_EQ(Text(list.GetText()), "<pa1n1024><cb1l1>");
    list.RemoveAt(0);
    EXPECT_EQ(Text(list.GetText()), "<cb1l1>");
    EXPECT_TRUE(list.FindCode('p', 'a').IsEmpty()) << "the index follows removals";
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0u);
    // IsEmpty asks whether the list has a body, not whether it has codes; use GetCount for the
    // latter.
    EXPECT_FALSE(list.IsEmpty()) << "the list keeps a body of its own";
}

TEST(MdfCodeListTest, RemoveMatchingTakesOutCodesEqualToAnyOfTheOtherList) {
    CMdfCodeList list = List("<ca1l1><cb1l0><ca1l0><pi0n0002><pv0n0001>");
    list.RemoveMatching(List("<ca1l0><pi0n0003><cb1l0><pv0n0001><ca1l0>"));
    EXPECT_EQ(Text(list.GetText()), "<ca1l1><pi0n0002>");
    CMdfCodeList same = List("<ca1l1><cb1l0>");
    // The list is its own argument here, so the codes to compare with must not vanish while they
    // are being taken out.
    same.RemoveMatching(same);
    EXPECT_EQ(same.GetCount(), 0u);
}

TEST(MdfCodeListTest, SetCodeInPlaceKeepsThePosition) {
    CMdfCodeList list = List("<ca1l1><pi0n0002><ca1l0><cb1l0>");
    // Unlike SetCode, this replaces the first code of the same letters where it stands, and
    // appends only if there is none.
    list.SetCodeInPlace(Code("<pi0n0005>"));
    EXPECT_EQ(Text(list.GetText()), "<ca1l1><pi0n0005><ca1l0><cb1l0>");
    list.SetCodeInPlace(Code("<ca1l0>"));
    EXPECT_EQ(Text(list.GetText()), "<ca1l0><pi0n0005><ca1l0><cb1l0>") << "only the first one";
    list.SetCodeInPlace(Code("<pv0n0001>"));
    EXPECT_EQ(Text(list.GetText()), "<ca1l0><pi0n0005><ca1l0><cb1l0><pv0n0001>");
    EXPECT_TRUE(list.FindCode('p', 'v').Equals(Code("<pv0n0001>")));
}

TEST(MdfCodeListTest, SetItemKeepsTheIndexCurrent) {
    CMdfCodeList list = List("<ca1l1><cb1l1>");
    // Looked up before the change, so that a position remembered for ca would give a wrong answer
    // after it.
    ASSERT_FALSE(list.FindCode('c', 'a').IsEmpty());
    list.SetItem(0, Code("<ci1n0002>"));
    EXPECT_TRUE(list.FindCode('c', 'a').IsEmpty());
    EXPECT_EQ(Text(list.FindCode('c', 'i').GetText()), "<ci1n0002>");
    // The list has two codes, so setting position 3 grows it to four and leaves an empty code at
    // position 2.
    list.SetItem(3, Code("<ca1l0>"));
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(Text(list.GetText()), "<ci1n0002><cb1l1><ca1l0>") << "an empty code prints nothing";
    EXPECT_EQ(Text(list.FindCode('c', 'a').GetText()), "<ca1l0>");
}

TEST(MdfCodeListTest, AListThatCannotGrowIsEmptiedAndAnswersEmpty) {
    CMdfCodeList list = List("<ca1l1>");
    for (int i = 0; i < 16; ++i) {
        ASSERT_EQ(list.AppendCode(Code("<cb1l1>")), 1);
    }
    // Made before the heap is told to refuse, so that the refusal hits the list's growth and not
    // the making of this code.
    const CMdfCode bold = Code("<cb1l1>");
    FailNextHeapAllocations(1);
    EXPECT_EQ(list.AppendCode(bold), 0);
    FailNextHeapAllocations(0);
    EXPECT_EQ(list.GetStatus(), MDF_MEMORYALLOCERROR);
    EXPECT_EQ(Text(list.GetText()), "");
    EXPECT_TRUE(list.GetItem(0).IsEmpty());
    EXPECT_EQ(list.AppendCode(Code("<cb1l1>")), 0) << "the status stays";
}

TEST(MdfCodeListTest, NoListHoldsMoreThanItsCountCanSay) {
    CMdfCodeList list;
    // Position 0xffff would need a count of 65536, one more than 16 bits hold. Position 0xfffe
    // below gives 65535, the largest count, after which an append is refused.
    EXPECT_FALSE(list.SetItem(0xffff, Code("<ca1l1>")));
    EXPECT_EQ(list.GetStatus(), MDF_MEMORYALLOCERROR);
    CMdfCodeList full;
    ASSERT_TRUE(full.SetItem(0xfffe, Code("<ca1l1>")));
    EXPECT_EQ(full.GetCount(), 0xffffu);
    EXPECT_EQ(full.AppendCode(Code("<cb1l1>")), 0);
    EXPECT_EQ(full.GetStatus(), MDF_MEMORYALLOCERROR);
}

} // namespace
