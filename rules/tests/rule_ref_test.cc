/*
 * Checks the growable list of named, typed references and the pointer array of rule bases, mostly
 * at their edges: indexes past the end, growth, and a heap that refuses memory. One helper builds
 * a list from names and another flattens a list to text, so that order and content compare in one
 * step. A heap refusal is armed right before the call that must meet it, so nothing that allocates
 * may come between them. The last test turns to a rule base's error status, keys and members.
 */
#include "rules/rule_ref.h"

#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "rules/rule_base.h"
#include "rules/tests/memory_rule_base.h"

namespace {

// Types count up from 1, so {"a", "b"} gives a/1 and b/2; the 0 of the empty reference cannot come
// from here.
CRuleRefList List(std::initializer_list<const char*> names) {
    CRuleRefList list;
    std::int32_t type = 1;
    for (const char* name : names) {
        list.Add(CRuleRef{name, type++});
    }
    return list;
}

std::string Names(const CRuleRefList& list) {
    std::string names;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        names += std::string(list.GetAt(i).name.GetStr()) + ";";
    }
    return names;
}

TEST(RuleRefListTest, OutOfRangeGivesTheSharedEmptyReference) {
    const CRuleRefList list = List({"a", "b"});
    const CRuleRef& past = list.GetAt(5);
    EXPECT_EQ(past.name.GetLength(), 0u);
    EXPECT_EQ(past.type, 0);
    // An unrelated, empty list answers with the same address, so the reference lives in neither
    // list.
    EXPECT_EQ(&past, &List({}).GetAt(0));
}

TEST(RuleRefListTest, ConcatJoinsInOrder) {
    EXPECT_EQ(Names(CRuleRefList::Concat(List({"a"}), List({"b", "c"}))), "a;b;c;");
    EXPECT_EQ(CRuleRefList::Concat(List({}), List({})).GetCount(), 0u);
}

TEST(RuleRefListTest, ReserveAtTheCapacityGrowsAndSetAtRaisesTheCount) {
    CRuleRefList list = List({"a"});
    const std::uint32_t capacity = list.GetCapacity();
    // The argument works like an index that must fit: capacity - 1 fits already, capacity itself
    // does not and adds five slots.
    EXPECT_TRUE(list.Reserve(capacity - 1));
    EXPECT_EQ(list.GetCapacity(), capacity);
    EXPECT_TRUE(list.Reserve(capacity));
    EXPECT_EQ(list.GetCapacity(), capacity + 5);

    // Writing at index 3 of a one-element list makes the count 4; removing index 0 then shifts "d"
    // from 3 to 2.
    list.SetAt(3, CRuleRef{"d", 4});
    EXPECT_EQ(list.GetCount(), 4u);
    list.RemoveAt(0);
    EXPECT_EQ(std::string(list.GetAt(2).name.GetStr()), "d");
}

TEST(RuleRefListTest, MemoryFailureClearsAndReachesTheOwner) {
    std::int32_t owner = 0;
    CRuleRefList list = List({"a", "b"});
    list.SetErrorCell(&owner);
    FailNextHeapAllocations(1);
    EXPECT_FALSE(list.Reserve(100));
    EXPECT_EQ(list.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(owner, kStatusOutOfMemory);
    // A failed Reserve drops the two elements held, unlike AddKept of the pointer array below.
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(RuleBasePtrArrayTest, HoldsMembersWithoutOwningThem) {
    MemoryRuleBase general(1000, 1001);
    CRuleBasePtrArray members;
    members.Add(&general);
    EXPECT_EQ(members.GetAt(0), &general);
    EXPECT_EQ(members.GetAt(1), nullptr);
    members.Clear();
    EXPECT_EQ(members.GetCount(), 0u);
    EXPECT_EQ(general.GetSourceLanguage(), 1000);
}

TEST(RuleBasePtrArrayTest, AGrowthTheHeapRefusesKeepsTheMembersHeld) {
    MemoryRuleBase member(1000, 1001);
    CRuleBasePtrArray members;
    // Stops one short of the capacity, where the next add must grow: with a capacity of 5, at four
    // members.
    do {
        ASSERT_TRUE(members.AddKept(&member));
    } while (members.GetCount() + 1 < members.GetCapacity());
    const std::uint32_t count = members.GetCount();
    FailNextHeapAllocations(1);
    EXPECT_FALSE(members.AddKept(&member));
    EXPECT_EQ(members.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(members.GetCount(), count);
    EXPECT_EQ(members.GetAt(count - 1), &member);
    // Only one allocation was set to fail, so the same add now succeeds and resets the status.
    EXPECT_TRUE(members.AddKept(&member));
    EXPECT_EQ(members.GetCount(), count + 1);
    EXPECT_EQ(members.GetStatus(), 0);
}

TEST(RuleBaseTest, StatusProtocolKeysAndMembers) {
    MemoryRuleBase rules(1000, 1001);
    EXPECT_EQ(rules.DeleteRuleset("nosuch"), MemoryRuleBase::kNotFound);
    EXPECT_TRUE(rules.HasError());
    EXPECT_EQ(rules.GetError(), MemoryRuleBase::kNotFound);
    // GetError leaves the status in place; TakeError hands it over and resets it, so a second take
    // gives 0.
    EXPECT_EQ(rules.TakeError(), MemoryRuleBase::kNotFound);
    EXPECT_EQ(rules.TakeError(), 0);

    rules.DeleteRuleset("nosuch");
    rules.WriteRuleset("g", "main", "source", 12);
    EXPECT_EQ(rules.GetError(), 0) << "a success clears an earlier failure";

    // Both long names start with the same 40 characters and differ only after them, yet they reach
    // one ruleset.
    const std::string forty(40, 'x');
    rules.WriteRuleset("g", (forty + "tail").c_str(), "long", 12);
    EXPECT_EQ(std::string(rules.GetRulesetSource((forty + "other").c_str()).GetStr()), "long");
    EXPECT_EQ(std::string(RuleBaseKey("main   ").GetStr()), "main");

    // A rule base refuses itself as a member with -1, without recording an error.
    EXPECT_EQ(rules.AddMember(&rules), -1);
    EXPECT_EQ(rules.GetError(), 0);
    const MemoryRuleBase other(1000, 1001);
    EXPECT_NE(rules.GetIdentity(), other.GetIdentity());
}

} // namespace
