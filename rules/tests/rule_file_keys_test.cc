// The keyed rules of a rule file: attaching and detaching rulesets, the
// walks over the keys, new keys from the clock.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/table_status.h"
#include "rules/rule_file.h"
#include "rules/rule_file_seams.h"
#include "rules/tests/rule_file_fixture.h"

namespace {

// The names and types of a list, as "name:type" texts.
std::vector<std::string> Listed(const CRuleRefList& list) {
    std::vector<std::string> items;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        items.push_back(std::string(list.GetAt(i).name.GetStr()) + ":" +
                        std::to_string(list.GetAt(i).type));
    }
    return items;
}

// Every answer of a First/Next walk.
template <typename First, typename Next> std::vector<std::string> Walk(First first, Next next) {
    std::vector<std::string> names;
    // An empty name ends the walk, and each answer is handed back as the place to step on from.
    for (CDynString name = first(); name.GetLength() != 0; name = next(name)) {
        names.emplace_back(name.GetStr());
    }
    return names;
}

// Kept at namespace scope because the clock is given as a lambda without captures, which cannot
// reach a test's local variable.
std::int64_t g_clock = 0;

// Keeps ESGEN open for the whole test, with "n1" and "n2" in the group "nouns" and "v1" in
// "verbs". The tests attach these to keys and compare the walks, the joined lists, the change
// counts and the statuses.
class RuleFileKeysTest : public RuleFileTest {
protected:
    void SetUp() override {
        RuleFileTest::SetUp();
        rules_ = Made("ESGEN", "nouns");
        ASSERT_EQ(rules_->AddRuleGroup("verbs", ""), 0);
        for (const char* noun : {"n1", "n2"}) {
            ASSERT_EQ(rules_->WriteRuleset("nouns", noun, "source", 17), 0);
        }
        ASSERT_EQ(rules_->WriteRuleset("verbs", "v1", "source", 17), 0);
    }
    void TearDown() override {
        // The clock is set for the whole program, so it is put back before another test runs. The
        // file is then closed while the file areas are still set.
        SetRuleKeyClock(nullptr);
        rules_.reset();
        RuleFileTest::TearDown();
    }

    std::unique_ptr<CRuleFile> rules_;
};

TEST_F(RuleFileKeysTest, ReferencesAreAddedInOrderAndRemovedByName) {
    const std::int32_t changes = rules_->GetChangeCount();
    EXPECT_EQ(rules_->AddKeyedRule("n1", "house", 3), 0);
    EXPECT_EQ(rules_->FirstRulesetOfKey("house"), "n1");
    EXPECT_EQ(rules_->AddKeyedRule("v1", "house", 5), 0);
    EXPECT_EQ(rules_->AddKeyedRule("n1", "house", 4), 0) << "a second reference is kept";
    EXPECT_EQ(rules_->GetChangeCount(), changes + 3);
    // References keep the order in which they were added, and one ruleset may occur twice under a
    // key with different types.
    EXPECT_EQ(Listed(rules_->GetKeyedRules("house")),
              (std::vector<std::string>{"n1:3", "v1:5", "n1:4"}));
    // The first matching reference answers, so the type is 3 and not the 4 added later.
    EXPECT_EQ(rules_->GetKeyedRuleType("n1", "house"), 3);
    EXPECT_EQ(rules_->GetKeyedRuleType("n2", "house"), CRuleBase::kNoAnswer);
    // The step goes by name from its first place in the list: "n1" leads to "v1", and "v1" to the
    // second "n1". A name that is not under the key gives an empty answer.
    EXPECT_EQ(rules_->NextRulesetOfKey("house", "n1"), "v1");
    EXPECT_EQ(rules_->NextRulesetOfKey("house", "v1"), "n1");
    EXPECT_EQ(rules_->NextRulesetOfKey("house", "n2"), "");

    // Both references of "n1" go in one call, which counts as one change: three additions and this
    // removal make 4.
    EXPECT_EQ(rules_->RemoveKeyedRule("n1", "house"), 0);
    EXPECT_EQ(rules_->GetChangeCount(), changes + 4);
    EXPECT_EQ(Listed(rules_->GetKeyedRules("house")), std::vector<std::string>{"v1:5"});
    EXPECT_EQ(rules_->NextRulesetOfKey("house", "v1"), "") << "the record held is the file's";
    EXPECT_EQ(rules_->RemoveKeyedRule("v1", "house"), 0);
    EXPECT_EQ(rules_->FirstRuleKey(), "") << "an emptied key is deleted";
    // Finding no first key in an empty table is not an error, whereas asking for a particular key
    // that is missing sets TBL_RECNOTFOUND, as the next lines show.
    EXPECT_EQ(rules_->GetError(), 0);
    EXPECT_EQ(rules_->GetKeyedRules("house").GetCount(), 0u);
    EXPECT_EQ(rules_->TakeError(), TBL_RECNOTFOUND);
    EXPECT_EQ(rules_->FirstRulesetOfKey("house"), "");
    EXPECT_EQ(rules_->TakeError(), TBL_RECNOTFOUND);
    EXPECT_EQ(rules_->RemoveKeyedRule("v1", "house"), TBL_RECNOTFOUND);
}

TEST_F(RuleFileKeysTest, ARulesetLeavesEveryKeyAtOnce) {
    for (const char* key : {"a", "b", "c"}) {
        ASSERT_EQ(rules_->AddKeyedRule("n1", key, 1), 0);
    }
    ASSERT_EQ(rules_->AddKeyedRule("n2", "b", 1), 0);
    // Key "b" now holds n1:1, n2:1 and n1:2. Removing "n1" has to take both of its references
    // there and keep the one between them.
    ASSERT_EQ(rules_->AddKeyedRule("n1", "b", 2), 0);
    const std::int32_t changes = rules_->GetChangeCount();
    EXPECT_EQ(rules_->RemoveRulesetKeys("n1"), 0);
    // Three keys are touched, two of them deleted because they are emptied, yet the call counts as
    // a single change.
    EXPECT_EQ(rules_->GetChangeCount(), changes + 1);
    const auto next = [&](const CDynString& key) { return rules_->NextRuleKey(key); };
    EXPECT_EQ(Walk([&] { return rules_->FirstRuleKey(); }, next), std::vector<std::string>{"b"});
    EXPECT_EQ(Listed(rules_->GetKeyedRules("b")), std::vector<std::string>{"n2:1"});
    EXPECT_EQ(rules_->RemoveRulesetKeys("n2"), 0);
    EXPECT_EQ(rules_->RemoveRulesetKeys("n2"), 0) << "no keys left";
    EXPECT_EQ(rules_->FirstRuleKey(), "");
}

TEST_F(RuleFileKeysTest, KeysAreWalkedInOrderAndByGroupOrRuleset) {
    struct Reference {
        const char* ruleset;
        const char* key;
    };
    // "gone" was never written as a ruleset, and the reference is accepted all the same. "k4" has
    // a ruleset from each group, so it must turn up in both group walks.
    for (const Reference& r :
         {Reference{"n1", "k1"}, Reference{"v1", "k2"}, Reference{"gone", "k3"},
          Reference{"n2", "k4"}, Reference{"v1", "k4"}}) {
        ASSERT_EQ(rules_->AddKeyedRule(r.ruleset, r.key, 1), 0);
    }
    const auto next = [&](const CDynString& key) { return rules_->NextRuleKey(key); };
    EXPECT_EQ(Walk([&] { return rules_->FirstRuleKey(); }, next),
              (std::vector<std::string>{"k1", "k2", "k3", "k4"}));
    // The key to step on from need not exist: "k35" sorts between "k3" and "k4", so the answer is
    // "k4".
    EXPECT_EQ(rules_->NextRuleKey("k35"), "k4");
    EXPECT_EQ(rules_->NextRuleKey("k4"), "");
    EXPECT_EQ(rules_->GetError(), 0);

    struct Case {
        const char* group;
        std::vector<std::string> keys;
    };
    for (const Case& c :
         {Case{"nouns", {"k1", "k4"}}, Case{"verbs", {"k2", "k4"}}, Case{"none", {}}}) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(
            Walk([&] { return rules_->FirstRuleKeyOfGroup(c.group); },
                 [&](const CDynString& key) { return rules_->NextRuleKeyOfGroup(c.group, key); }),
            c.keys);
        EXPECT_EQ(rules_->GetError(), 0) << "a reference to a missing ruleset is passed over";
    }
    EXPECT_EQ(Walk([&] { return rules_->FirstRuleKeyOfRuleset("v1"); },
                   [&](const CDynString& key) { return rules_->NextRuleKeyOfRuleset("v1", key); }),
              (std::vector<std::string>{"k2", "k4"}));
    // The walk by ruleset compares names in the references only, so it finds "k3" although no such
    // ruleset is stored; the group walks need the ruleset's group and pass over it.
    EXPECT_EQ(rules_->FirstRuleKeyOfRuleset("gone"), "k3");
}

TEST_F(RuleFileKeysTest, NewKeysCountUpFromTheClockPastKeysInUse) {
    g_clock = 1700000000;
    SetRuleKeyClock([] { return g_clock; });
    EXPECT_EQ(rules_->NewKey(), "_key#1700000000");
    EXPECT_EQ(rules_->NewKey(), "_key#1700000000") << "NewKey writes nothing";
    ASSERT_EQ(rules_->AddKeyedRule("n1", "_key#1700000000", 1), 0);
    ASSERT_EQ(rules_->AddKeyedRule("n1", "_key#1700000001", 1), 0);
    // Both 1700000000 and 1700000001 are in use, so the number counts up to 1700000002. The
    // lookups that find a free key leave no error status behind.
    EXPECT_EQ(rules_->NewKey(), "_key#1700000002");
    EXPECT_EQ(rules_->GetError(), 0);
    g_clock = 1700000005;
    EXPECT_EQ(rules_->NewKey(), "_key#1700000005");
}

TEST_F(RuleFileKeysTest, KeptAnswersGiveWayToEveryCommit) {
    // Asked twice because the second answer may come from what was kept of the first; it must
    // report the missing key just the same.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(rules_->GetKeyedRules("house").GetCount(), 0u);
        EXPECT_EQ(rules_->TakeError(), TBL_RECNOTFOUND) << "asked " << ask + 1 << " times";
    }
    {
        // Another connection to the file, as another process has.
        CRuleFile other("ESGEN", 999, 1000);
        // This commit goes through a different object, so the open file gets no call that would
        // tell it to drop its kept answer. The next read must still find the new reference.
        ASSERT_EQ(other.AddKeyedRule("n1", "house", 3), 0);
    }
    EXPECT_EQ(Listed(rules_->GetKeyedRules("house")), std::vector<std::string>{"n1:3"});
    // Repeated so that an answer kept after the reload is checked as well.
    EXPECT_EQ(Listed(rules_->GetKeyedRules("house")), std::vector<std::string>{"n1:3"});
    EXPECT_EQ(rules_->GetError(), 0);
    ASSERT_EQ(rules_->AddKeyedRule("v1", "house", 5), 0);
    EXPECT_EQ(Listed(rules_->GetKeyedRules("house")), (std::vector<std::string>{"n1:3", "v1:5"}));
    // Removing a ruleset from all keys names no key, so the kept answer for "house" has to give
    // way without being mentioned.
    ASSERT_EQ(rules_->RemoveRulesetKeys("n1"), 0);
    EXPECT_EQ(Listed(rules_->GetKeyedRules("house")), std::vector<std::string>{"v1:5"});
}

TEST_F(RuleFileKeysTest, DeletedRulesetsLeaveTheirKeys) {
    ASSERT_EQ(rules_->AddKeyedRule("n1", "k", 1), 0);
    ASSERT_EQ(rules_->AddKeyedRule("v1", "k", 2), 0);
    ASSERT_EQ(rules_->AddKeyedRule("n1", "only", 1), 0);
    // Deleting the ruleset also removes its references. "k" keeps v1:2, while "only" had no other
    // reference and disappears from the walk over the keys.
    EXPECT_EQ(rules_->DeleteRuleset("n1"), 0);
    EXPECT_EQ(Listed(rules_->GetKeyedRules("k")), std::vector<std::string>{"v1:2"});
    EXPECT_EQ(rules_->FirstRuleKeyOfRuleset("n1"), "");
    const auto next = [&](const CDynString& key) { return rules_->NextRuleKey(key); };
    EXPECT_EQ(Walk([&] { return rules_->FirstRuleKey(); }, next), std::vector<std::string>{"k"});
}

} // namespace
