/*
 * Checks attribute specification lists mostly through their text form: a case parses a text such
 * as "+A=1,2+B", applies an operation and compares what the list prints. The tests run from
 * parsing, look-up and comparison to set operations, operands that are the same list, failed
 * allocations and copies that share elements. Tests of failure build their operands first and call
 * FailNextHeapAllocations just before the step that should fail, so that order has to be kept.
 */
#include "rulelang/vocabulary/attr_spec_list.h"

#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

// Builds the string from pointer and length, so the comparison covers the whole stored text and a
// failed check prints it readably.
std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

CAttrSpecList Parsed(const char* text) {
    CAttrSpecList list;
    list.Parse(text);
    return list;
}

TEST(AttrSpecListTest, ParsesAndPrintsBackUnchanged) {
    const CAttrSpecList list = Parsed("+A=1,2+B+C=x");
    // An ASSERT, because the checks below read elements 0 to 2 and make no sense with another
    // count.
    ASSERT_EQ(list.GetCount(), 3u);

    const CAttrSpec& a = list.GetAt(0);
    EXPECT_EQ(Text(a.GetName()), "A");
    ASSERT_EQ(a.GetValues().GetCount(), 2u);
    EXPECT_TRUE(a.GetValues().GetAt(0).Equals(CAttrValue(1)));
    EXPECT_TRUE(a.GetValues().GetAt(1).Equals(CAttrValue(2)));

    EXPECT_EQ(Text(list.GetAt(1).GetName()), "B");
    EXPECT_EQ(list.GetAt(1).GetValues().GetCount(), 0u);

    EXPECT_EQ(Text(list.GetAt(2).GetName()), "C");
    EXPECT_TRUE(list.GetAt(2).GetValues().GetAt(0).Equals(CAttrValue(CDynString("x"))));

    EXPECT_EQ(Text(list.ToString()), "+A=1,2+B+C=x");
    // Goes through Equals as well, which compares the elements themselves rather than their
    // printed text.
    EXPECT_TRUE(Parsed(Text(list.ToString()).c_str()).Equals(list));
}

TEST(AttrSpecListTest, PlusSignsSeparateAndEmptyPiecesVanish) {
    struct Case {
        const char* text;
        const char* printed;
    };
    // The leading plus is optional on input but always printed. "A=1++B+" drops two empty pieces,
    // one between the adjoining signs and one after the last. "007" comes back as 7 because the
    // value is kept as a number.
    const Case cases[] = {
        {"", ""},
        {"+", ""},
        {"++", ""},
        {"A=1", "+A=1"},
        {"A=1++B+", "+A=1+B"},
        {"+A=007", "+A=7"},
        {"+TPofS=Verb", "+TPofS=Verb"},
        {"+GermanInfinitiveWithS", "+GermanInfinitiveWithS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(Parsed(c.text).ToString()), c.printed) << c.text;
    }
}

TEST(AttrSpecListTest, ParseReplacesTheElements) {
    CAttrSpecList list = Parsed("+A+B");
    list.Parse("+C");
    EXPECT_EQ(Text(list.ToString()), "+C");
    // An empty text is a parse like any other: it removes "+C" instead of leaving the list as it
    // was.
    list.Parse("");
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(AttrSpecListTest, LookUpsByName) {
    // The two A elements have different numbers of values, so the count of 2 and the value 5 below
    // prove that the first one answers. The lower-case c shows that case counts in names.
    const CAttrSpecList list = Parsed("+A=5,6+B+A=7+c=x");
    EXPECT_TRUE(list.HasName("A"));
    EXPECT_TRUE(list.HasName("B"));
    EXPECT_FALSE(list.HasName("C"));
    EXPECT_EQ(list.FindValues("A").GetCount(), 2u);
    EXPECT_EQ(list.GetValue("A").AsNumber(), 5);
    EXPECT_EQ(Text(list.GetValue("c").ToText()), "x");

    // Compares addresses: an unknown name gives the shared empty list itself.
    EXPECT_EQ(&list.FindValues("Z"), &EmptyAttrValueList());
    // B is present without values and Z is absent, yet both read as empty; only HasName tells them
    // apart.
    EXPECT_EQ(list.GetValue("B").GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(list.GetValue("Z").GetKind(), CAttrValue::kKindEmpty);
    // The list has four elements, so index 4 is the first one past the end.
    EXPECT_EQ(&list.GetAt(4), &EmptyAttrSpec());
}

TEST(AttrSpecListTest, SetValuesReplacesTheFirstOfTheName) {
    CAttrSpecList list = Parsed("+A=1+B+A=2");
    EXPECT_TRUE(list.SetValues(CAttrSpec(CDynString("+A=x,y"))));
    EXPECT_EQ(Text(list.ToString()), "+A=x,y+B+A=2");
    // A specification without values clears those of the first A but keeps the element in its
    // place.
    EXPECT_TRUE(list.SetValues(CAttrSpec(CDynString("+A"))));
    EXPECT_EQ(Text(list.ToString()), "+A+B+A=2");
    // An unknown name is refused, not appended, as the unchanged text below confirms.
    EXPECT_FALSE(list.SetValues(CAttrSpec(CDynString("+Z=1"))));
    EXPECT_EQ(Text(list.ToString()), "+A+B+A=2");
    // A specification of the list itself may be passed.
    EXPECT_TRUE(list.SetValues(list.GetAt(2)));
    // Element 2 gave its value to the first A, at index 0, and stayed where it was.
    EXPECT_EQ(Text(list.ToString()), "+A=2+B+A=2");
}

TEST(AttrSpecListTest, EqualsIsOrderFreeAndSymmetric) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // The expected results follow from equal counts and the same distinct elements. Repeats are
    // not counted one by one: "+A+A+B" and "+A+B+B" have three elements each, drawn from A and B,
    // and are equal.
    const Case cases[] = {
        {"+A=1+B", "+B+A=1", true},
        {"", "", true},
        {"+A=1", "+A=2", false},
        {"+A=1", "+A=1+A=1", false},
        // Same count, but B is missing from the first list.
        {"+A+A", "+A+B", false},
        {"+A+A+B", "+A+B+B", true},
    };
    for (const Case& c : cases) {
        const CAttrSpecList a = Parsed(c.a);
        const CAttrSpecList b = Parsed(c.b);
        // Both directions are needed: every element of "+A+A" occurs in "+A+B", so a test of
        // containment from that side alone would wrongly call them equal.
        EXPECT_EQ(a.Equals(b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(b.Equals(a), c.equal) << c.b << " vs " << c.a;
    }
}

TEST(AttrSpecListTest, SetOperations) {
    struct Case {
        const char* a;
        const char* b;
        const char* intersection;
        const char* united;
        const char* difference;
    };
    // Elements match on name and values together, so A=1 and A=2 are different. Repeats on the
    // left survive an intersection ("+A+B+A" with "+A" gives "+A+A"), a union adds a missing
    // element once ("+B+B+A" adds one B to "+A"), and a difference removes every match.
    const Case cases[] = {
        {"+A", "+B+B+A", "+A", "+A+B", ""},
        {"+A+B+A", "+A", "+A+A", "+A+B+A", "+B"},
        {"+A=1+B=2+C", "+C+A=2", "+C", "+A=1+B=2+C+A=2", "+A=1+B=2"},
        {"", "+A", "", "+A", ""},
        {"+A", "", "", "+A", "+A"},
    };
    for (const Case& c : cases) {
        const CAttrSpecList a = Parsed(c.a);
        const CAttrSpecList b = Parsed(c.b);

        CAttrSpecList in_place = a;
        in_place.IntersectWith(b);
        EXPECT_EQ(Text(in_place.ToString()), c.intersection) << c.a << " & " << c.b;
        in_place = a;
        in_place.UnionWith(b);
        EXPECT_EQ(Text(in_place.ToString()), c.united) << c.a << " | " << c.b;
        in_place = a;
        in_place.Subtract(b);
        EXPECT_EQ(Text(in_place.ToString()), c.difference) << c.a << " - " << c.b;

        // The old content shows that the three-list forms replace the result instead of adding to
        // it.
        CAttrSpecList result = Parsed("+Old");
        a.Intersection(result, b);
        EXPECT_EQ(Text(result.ToString()), c.intersection);
        a.Union(result, b);
        EXPECT_EQ(Text(result.ToString()), c.united);
        a.Difference(result, b);
        EXPECT_EQ(Text(result.ToString()), c.difference);
        // The left operand must come through all six operations unchanged, including those made on
        // copies of it. It is compared with a fresh parse, since printing may normalise the text.
        EXPECT_EQ(Text(a.ToString()), Text(Parsed(c.a).ToString()));
    }
}

TEST(AttrSpecListTest, OperandsMayBeTheSameList) {
    CAttrSpecList list = Parsed("+A+B+A");
    // The list shrinks while it is also the list of what to remove, and still all three elements
    // must go.
    list.Subtract(list);
    EXPECT_EQ(list.GetCount(), 0u);

    list = Parsed("+A+B");
    list.UnionWith(list);
    list.IntersectWith(list);
    EXPECT_EQ(Text(list.ToString()), "+A+B");

    // The result is also the other operand.
    const CAttrSpecList a = Parsed("+A+B+C");
    CAttrSpecList b = Parsed("+B");
    // Here b is both the right operand and the result. If it were emptied before being read,
    // nothing would be subtracted and "+A+B+C" would come out.
    a.Difference(b, b);
    EXPECT_EQ(Text(b.ToString()), "+A+C");
    b = Parsed("+D");
    // Likewise, emptying b too early would lose D.
    a.Union(b, b);
    EXPECT_EQ(Text(b.ToString()), "+A+B+C+D");
}

TEST(AttrSpecListTest, RemoveAtShiftsDown) {
    CAttrSpecList list = Parsed("+A+B+C");
    list.RemoveAt(1);
    EXPECT_EQ(Text(list.ToString()), "+A+C");
    // The vacated cell reads as empty when the list grows over it again.
    list.SetAt(3, CAttrSpec(CDynString("D")));
    // Setting index 3 of a two-element list also creates index 2, which is empty and prints as a
    // bare plus, hence the two signs before D.
    EXPECT_EQ(Text(list.ToString()), "+A+C++D");
    // An index past the end is ignored; the count of 4 includes the empty element.
    list.RemoveAt(9);
    EXPECT_EQ(list.GetCount(), 4u);
}

TEST(AttrSpecListTest, AllocationFailureEmptiesTheListAndSkipsTheUnion) {
    std::int32_t cell = 0;
    CAttrSpecList list = Parsed("+A+B");
    list.SetStatusCell(&cell);
    const CAttrSpecList other = Parsed("+C+D+E+F+G");

    // The union would bring two elements to seven, so it needs more room, and that request is the
    // one that fails. The other list is parsed beforehand to stay out of its way.
    FailNextHeapAllocations(1);
    list.UnionWith(other);
    // A and B are lost too: a failed growth empties the list rather than keeping its old elements.
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(cell, kStatusOutOfMemory);

    // With status 3000, a union that has to grow does nothing.
    list.UnionWith(other);
    EXPECT_EQ(list.GetCount(), 0u);
    // False because the emptied list no longer has an A whose values could be replaced.
    EXPECT_FALSE(list.SetValues(CAttrSpec(CDynString("+A"))));
}

TEST(AttrSpecListTest, CopiesKeepTheStatus) {
    CAttrSpecList failed;
    FailNextHeapAllocations(1);
    failed.Append(CAttrSpec(CDynString("A")));
    ASSERT_EQ(failed.GetStatus(), kStatusOutOfMemory);
    failed.Append(CAttrSpec(CDynString("A")));
    failed.Append(CAttrSpec(CDynString("B")));
    // After the failure the second A is not kept but B is, so the list holds one element while
    // still carrying the error status. That lets the copy below show that status and contents are
    // both taken over.
    ASSERT_EQ(failed.GetCount(), 1u);

    const CAttrSpecList copy(failed);
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(Text(copy.ToString()), "+B");
}

// Every kind of change made to a copy, and to the original, stays with the
// list it was made to.
TEST(AttrSpecListTest, CopiesShareUntilOneChanges) {
    using Change = void (*)(CAttrSpecList&);
    // Each row gives the text expected once its change is applied to "+A=1+B+C". The lambdas
    // capture nothing, which is what allows them to be stored as plain function pointers.
    // Allocate(1) cuts the list to its first element.
    const struct {
        const char* name;
        Change change;
        const char* changed;
    } cases[] = {
        {"Append", [](CAttrSpecList& l) { l.Append(CAttrSpec(CDynString("D"))); }, "+A=1+B+C+D"},
        {"SetAt", [](CAttrSpecList& l) { l.SetAt(1, CAttrSpec(CDynString("X"))); }, "+A=1+X+C"},
        {"RemoveAt", [](CAttrSpecList& l) { l.RemoveAt(0); }, "+B+C"},
        {"Clear", [](CAttrSpecList& l) { l.Clear(); }, ""},
        {"Parse", [](CAttrSpecList& l) { l.Parse("+Z"); }, "+Z"},
        {"SetValues", [](CAttrSpecList& l) { l.SetValues(CAttrSpec(CDynString("+A=2"))); },
         "+A=2+B+C"},
        {"Subtract", [](CAttrSpecList& l) { l.Subtract(Parsed("+B")); }, "+A=1+C"},
        {"IntersectWith", [](CAttrSpecList& l) { l.IntersectWith(Parsed("+C")); }, "+C"},
        {"UnionWith", [](CAttrSpecList& l) { l.UnionWith(Parsed("+E")); }, "+A=1+B+C+E"},
        {"Allocate", [](CAttrSpecList& l) { l.Allocate(1); }, "+A=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CAttrSpecList original = Parsed("+A=1+B+C");
        CAttrSpecList copy(original);
        c.change(copy);
        EXPECT_EQ(Text(copy.ToString()), c.changed);
        EXPECT_EQ(Text(original.ToString()), "+A=1+B+C");

        CAttrSpecList changed = Parsed("+A=1+B+C");
        // The second half turns the roles round: the source is changed after the copy was made.
        // Assigning to an existing list also exercises the assignment operator instead of the copy
        // constructor.
        CAttrSpecList assigned;
        assigned = changed;
        c.change(changed);
        EXPECT_EQ(Text(changed.ToString()), c.changed);
        EXPECT_EQ(Text(assigned.ToString()), "+A=1+B+C");
    }
}

TEST(AttrSpecListTest, ListsStayApartAfterTheSharedOneGoes) {
    CAttrSpecList kept;
    {
        // This list and the third one end with the block while kept lives on, so the elements they
        // shared must outlast them.
        const CAttrSpecList first = Parsed("+A+B");
        kept = first;
        CAttrSpecList third = first;
        third.RemoveAt(0);
        EXPECT_EQ(Text(third.ToString()), "+B");
    }
    kept.Append(CAttrSpec(CDynString("C")));
    EXPECT_EQ(Text(kept.ToString()), "+A+B+C");

    CAttrSpecList moved(std::move(kept));
    // Reading the moved-from list is deliberate: it has to be empty and still usable, and the
    // later Append of D must not reach the list that took its elements.
    EXPECT_EQ(kept.GetCount(), 0u);
    EXPECT_EQ(Text(moved.ToString()), "+A+B+C");
    kept.Append(CAttrSpec(CDynString("D")));
    EXPECT_EQ(Text(kept.ToString()), "+D");
    EXPECT_EQ(Text(moved.ToString()), "+A+B+C");
}

TEST(AttrSpecListTest, ChangingACopyWithoutMemoryEmptiesOnlyTheCopy) {
    const CAttrSpecList original = Parsed("+A+B");
    std::int32_t cell = 0;
    CAttrSpecList copy;
    copy.SetStatusCell(&cell);
    // The status cell was set before this assignment and still receives the failure below, so
    // assigning a list does not detach it.
    copy = original;

    // Set after the assignment so that the failure falls on the Append, the step at which the copy
    // needs elements of its own.
    FailNextHeapAllocations(1);
    copy.Append(CAttrSpec(CDynString("C")));
    EXPECT_EQ(copy.GetCount(), 0u);
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(cell, kStatusOutOfMemory);
    EXPECT_EQ(Text(original.ToString()), "+A+B");
    EXPECT_EQ(original.GetStatus(), 0);

    // A list with status 3000 takes no copy, as a copy into it cannot grow.
    copy = original;
    EXPECT_EQ(copy.GetCount(), 0u);
}

} // namespace
