// The rule base of a language pair: the general rule file alone, or layered
// with the user's, and how the layers answer together.

#include "rules/rule_base_list.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "dictionary/table_status.h"
#include "rules/open_rule_base.h"
#include "rules/rule_file.h"
#include "rules/tests/memory_rule_base.h"
#include "rules/tests/rule_file_fixture.h"

namespace {

// Checks how OpenRuleBase chooses between a single rule file and a list of layers, and how the
// list then shares out reads, writes, statuses and change counts among its members. The first
// fixture leaves each test to make the files it opens; the second prepares a general file marked
// not modifiable and holds the list opened over it. Most tests write through the list and then
// open the files separately, to see which of them took the record. A group has to exist before
// rulesets are written to it, and the user file comes into being with the first group added.
std::string Bytes(const CBlockDyn& block) {
    return std::string(reinterpret_cast<const char*>(block.GetData()), block.GetLength());
}

std::vector<std::string> Names(const CRuleRefList& list) {
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        names.emplace_back(list.GetAt(i).name.GetStr());
    }
    return names;
}

// SetUp only sets the file areas, so a test makes its files before it calls Open. For this pair
// the general file is ESGEN and the user's is ESUSER, both named after the target language.
class OpenRuleBaseTest : public RuleFileTest {
protected:
    static std::unique_ptr<CRuleBase> Open() { return OpenRuleBase(kLangEnglish, kLangSpanish); }
};

TEST_F(OpenRuleBaseTest, AGeneralFileThatCannotBeUsedGivesNone) {
    EXPECT_EQ(Open(), nullptr) << "found nowhere";
    // A failed open must not leave a freshly made general file behind in the home directory.
    EXPECT_FALSE(std::filesystem::exists(home_ / "ESGEN.RUL"));
    // Now a file does exist, in the shared directory, but its version property holds "old". It is
    // refused, and the answer is the same null pointer as for a file that is not there.
    CTablePropertyList old;
    old.Append(CTableProperty(CRuleFile::kVersionProperty, "version", "old", 0));
    MakeFile(shared_, "ESGEN", old);
    EXPECT_EQ(Open(), nullptr) << "another version";
}

TEST_F(OpenRuleBaseTest, AModifiableGeneralFileIsTheRuleBaseAlone) {
    Made("ESGEN");
    std::unique_ptr<CRuleBase> rules = Open();
    // The cast tells the two results apart: a modifiable general file is returned as the CRuleFile
    // itself, without a list around it. The group therefore lands in ESGEN, and no user file is
    // made.
    ASSERT_NE(dynamic_cast<CRuleFile*>(rules.get()), nullptr);
    EXPECT_EQ(rules->GetSourceLanguage(), kLangEnglish);
    EXPECT_EQ(rules->GetTargetLanguage(), kLangSpanish);
    EXPECT_EQ(rules->AddRuleGroup("mine", ""), 0);
    EXPECT_TRUE(CRuleFile("ESGEN", 0, 0).RuleGroupExists("mine"));
    EXPECT_FALSE(std::filesystem::exists(home_ / "ESUSER.RUL"));
}

TEST_F(OpenRuleBaseTest, AUserFileThatCannotBeOpenedIsLeftOut) {
    Made("ESGEN");
    // Made's result is not kept, so the rule file is already closed when the table layer changes
    // its property. With "0" stored there, Open answers with a list instead of the bare file.
    SetProperty(home_, "ESGEN", CRuleFile::kModifiableProperty, "modifiable", "0");
    CTablePropertyList old;
    old.Append(CTableProperty(CRuleFile::kVersionProperty, "version", "old", 0));
    MakeFile(home_, "ESUSER", old);
    std::unique_ptr<CRuleBase> rules = Open();
    // The refused user file costs neither the list nor an error status. New groups go to the last
    // member, which is now the general file, and the "0" in its property does not stop that write.
    ASSERT_NE(dynamic_cast<CRuleBaseList*>(rules.get()), nullptr);
    EXPECT_EQ(rules->TakeError(), 0);
    EXPECT_EQ(rules->AddRuleGroup("mine", ""), 0);
    EXPECT_TRUE(CRuleFile("ESGEN", 0, 0).RuleGroupExists("mine")) << "the general file is last";
}

// A general rule file the user may not change, holding the group "gen"
// with the rulesets "both" and "g1" and the key "key", and the rule base
// of the pair opened over it.
class LayeredRuleBaseTest : public RuleFileTest {
protected:
    void SetUp() override {
        RuleFileTest::SetUp();
        {
            // The scope closes the general file before its property is changed and the pair is
            // opened. The kinds 12 and 13 and the reference types 1 and 2 differ so that a test
            // can tell which record answered. Only "both" is compiled, so "g1" stays at
            // kNotCompiled.
            std::unique_ptr<CRuleFile> general = Made("ESGEN", "gen");
            ASSERT_EQ(general->WriteRuleset("gen", "both", "general both", 12), 0);
            ASSERT_EQ(general->WriteRuleset("gen", "g1", "general g1", 13), 0);
            ASSERT_EQ(general->CompileAndStore("both", 0), 0);
            ASSERT_EQ(general->AddKeyedRule("both", "key", 1), 0);
            ASSERT_EQ(general->AddKeyedRule("g1", "key", 2), 0);
        }
        SetProperty(home_, "ESGEN", CRuleFile::kModifiableProperty, "modifiable", "0");
        rules_ = OpenRuleBase(kLangEnglish, kLangSpanish);
        ASSERT_NE(dynamic_cast<CRuleBaseList*>(rules_.get()), nullptr);
    }
    void TearDown() override {
        // The list goes first, while the file areas are still set, because the base TearDown
        // clears them.
        rules_.reset();
        RuleFileTest::TearDown();
    }

    // Adds the user's group "mine" with the rulesets "both" and "u1", and a
    // reference of "u1" to "key".
    void FillUserFile() {
        // The group comes first: it creates the user file, and a ruleset written to a group that
        // no member has is refused. "both" repeats a name of the general file on purpose, with
        // kind 10 against 12, to show which layer wins.
        ASSERT_EQ(rules_->AddRuleGroup("mine", ""), 0);
        ASSERT_EQ(rules_->WriteRuleset("mine", "both", "user both", 10), 0);
        ASSERT_EQ(rules_->WriteRuleset("mine", "u1", "user u1", 14), 0);
        ASSERT_EQ(rules_->AddKeyedRule("u1", "key", 3), 0);
        ASSERT_EQ(rules_->TakeError(), 0);
    }

    std::unique_ptr<CRuleBase> rules_;
};

TEST_F(LayeredRuleBaseTest, TheUserFileIsCreatedByTheFirstGroupAndTakesTheUsersRulesets) {
    EXPECT_EQ(rules_->TakeError(), 0);
    EXPECT_TRUE(rules_->IsOpen());
    EXPECT_TRUE(rules_->IsModifiable());
    EXPECT_FALSE(std::filesystem::exists(home_ / "ESUSER.RUL"));
    // Only growth is asked for here, because this group also brings the user file into being. The
    // exact step of one is checked in MembersAreAddedAndTheirChangesCounted.
    const std::int32_t changes = rules_->GetChangeCount();
    EXPECT_EQ(rules_->AddRuleGroup("mine", ""), 0);
    EXPECT_TRUE(std::filesystem::exists(home_ / "ESUSER.RUL"));
    EXPECT_GT(rules_->GetChangeCount(), changes);
    EXPECT_TRUE(rules_->RuleGroupExists("mine"));

    EXPECT_EQ(rules_->WriteRuleset("mine", "u1", "user u1", 14), 0);
    // The group picks the file: "gen" belongs to the general file, so "g2" goes there, while
    // "mine" sends "u1" to the user's. A group found in neither file answers 0xFF and leaves no
    // error status.
    EXPECT_EQ(rules_->WriteRuleset("gen", "g2", "general g2", 10), 0);
    EXPECT_EQ(rules_->WriteRuleset("nogroup", "x", "x", 10), 0xFF);
    EXPECT_EQ(rules_->TakeError(), 0);
    rules_.reset();
    CRuleFile general("ESGEN", 0, 0);
    CRuleFile user("ESUSER", 0, 0);
    EXPECT_TRUE(general.RulesetExists("g2"));
    EXPECT_FALSE(general.RulesetExists("u1"));
    EXPECT_TRUE(user.RulesetExists("u1"));
    EXPECT_FALSE(user.RulesetExists("g2"));
}

TEST_F(LayeredRuleBaseTest, NamesOfBothFilesAreEnumeratedOnceInKeyOrder) {
    FillUserFile();
    std::vector<std::string> groups;
    for (CDynString group = rules_->FirstRuleGroup(); group.GetLength() != 0;
         group = rules_->NextRuleGroup(group)) {
        groups.emplace_back(group.GetStr());
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"gen", "mine"}));
    std::vector<std::string> rulesets;
    // "both" is in the two files but is listed once. After "g1" the general file has no more
    // names, and the user file answers "u1" although it holds no "g1" to step on from.
    for (CDynString name = rules_->FirstRulesetInGroup(""); name.GetLength() != 0;
         name = rules_->NextRulesetInGroup("", name)) {
        rulesets.emplace_back(name.GetStr());
    }
    EXPECT_EQ(rulesets, (std::vector<std::string>{"both", "g1", "u1"}))
        << "each file steps on from the other's names";
    EXPECT_EQ(rules_->FirstRuleKeyOfGroup("mine"), "key");
    EXPECT_EQ(rules_->TakeError(), 0);
}

TEST_F(LayeredRuleBaseTest, ARulesetOfBothFilesIsTheGeneralFilesAndKeyedListsAreJoined) {
    FillUserFile();
    EXPECT_EQ(rules_->GetRulesetSource("both"), "general both");
    // 12 is the general file's kind; the user's record of the same name has 10. The fake
    // compiler's image is the source text itself, so the image shows whose source was compiled.
    EXPECT_EQ(rules_->GetRulesetKind("both"), 12);
    EXPECT_EQ(Bytes(rules_->GetCompiledImage("both")), "general both");
    EXPECT_EQ(rules_->CompileAndStore("both", 0), 0);
    EXPECT_EQ(compiler_.LastCall().source, "general both");
    EXPECT_EQ(rules_->GetCompiledCode("u1"), CRuleBase::kNotCompiled);

    // The joined list holds the general file's references first and the user's after them.
    // Rulesets of one name hide each other, but references under one key add up.
    EXPECT_EQ(Names(rules_->GetKeyedRules("key")), (std::vector<std::string>{"both", "g1", "u1"}));
    EXPECT_EQ(rules_->GetKeyedRuleType("u1", "key"), 3);
    EXPECT_EQ(rules_->GetRulesetSource("u1"), "user u1");
    EXPECT_EQ(rules_->TakeError(), 0) << "what one file lacks the other answered";
}

TEST_F(LayeredRuleBaseTest, ATextIsCompiledIntoTheUserFileAsItsRulesetSays) {
    FillUserFile();
    // This read leaves the record of "u1", kind 14, as the last one read. If the next call took
    // its kind from there, the compiler would see 14 instead of 13.
    ASSERT_EQ(rules_->GetRulesetSource("u1"), "user u1");
    EXPECT_EQ(rules_->CompileTextAndStore("g1", "edited g1", 1), 0);
    EXPECT_EQ(compiler_.LastCall().kind, 13) << "g1's kind, not that of the record read last";
    // The failed compile must not touch the image stored by the call before it; the table read
    // below still finds "edited g1" with the debug code.
    EXPECT_EQ(rules_->CompileTextAndStore("g1", "error here", 0), -1);
    EXPECT_EQ(rules_->GetCompileMessage(), "syntax error");
    // The compiler counts lines from 0; the list reports them as the user
    // counts them.
    EXPECT_EQ(rules_->GetCompileLine(), 8);
    EXPECT_EQ(rules_->CompileTextAndStore("u1", "edited u1", 0), 0);
    EXPECT_EQ(compiler_.LastCall().kind, 14);
    EXPECT_EQ(rules_->GetCompileMessage(), "");
    rules_.reset();

    // The image table is read directly, since the list would answer for "g1" from the general
    // file. The record carries the kind and the group "gen" of the general ruleset, though it is
    // stored in the user file.
    CRuleImageRecord image;
    CIsamTable table(-1, Member(home_, "ESUSER", ".RBD"), Member(home_, "ESUSER", ".RBI"), &image,
                     EmptyTablePropertyList());
    table.FindExact("g1");
    table.ReadRecord();
    ASSERT_EQ(table.GetStatus(), 0);
    EXPECT_EQ(image.GetKind(), 13);
    EXPECT_EQ(image.GetGroup(), "gen");
    EXPECT_EQ(image.GetCompiledCode(), CRuleBase::kCompiledDebug);
    EXPECT_EQ(Bytes(image.GetImage()), "edited g1");
    EXPECT_EQ(CRuleFile("ESGEN", 0, 0).GetCompiledCode("g1"), CRuleBase::kNotCompiled);
}

TEST_F(LayeredRuleBaseTest, StatusesStayWithTheMembersUntilTaken) {
    FillUserFile();
    // The length 6 is given because the bytes contain a zero, at which a string built from the
    // bare literal would end.
    WriteRaw(home_, "ESUSER", ".RSD", "bad", std::string("\x0A\0mine", 6));
    EXPECT_EQ(rules_->GetRulesetKind("bad"), -1);
    EXPECT_TRUE(rules_->HasError());
    // GetError leaves the status in place and TakeError clears it, so the second TakeError answers
    // 0.
    EXPECT_EQ(rules_->GetError(), TBL_CORRUPT_FILE);
    EXPECT_EQ(rules_->TakeError(), TBL_CORRUPT_FILE);
    EXPECT_EQ(rules_->TakeError(), 0);

    // The plus turns each lambda into a plain function pointer. Lambdas have distinct types, and
    // without it, or without the casts to one return type, the braced list would have no common
    // element type.
    for (const auto& routed :
         {+[](CRuleBase& r) { return r.SetRulesetSource("nosuch", "x"); },
          +[](CRuleBase& r) { return r.DeleteRuleset("nosuch"); },
          +[](CRuleBase& r) { return r.AddKeyedRule("nosuch", "key", 1); },
          +[](CRuleBase& r) {
              return static_cast<std::int32_t>(r.GetKeyedRuleType("nosuch", "key"));
          },
          +[](CRuleBase& r) { return static_cast<std::int32_t>(r.GetCompiledCode("nosuch")); }}) {
        const std::int32_t result = routed(*rules_);
        EXPECT_TRUE(result == -1 || result == 0xFFFF) << result;
        EXPECT_EQ(rules_->TakeError(), 0) << "no member has the ruleset";
    }
    rules_->SetError(9);
    EXPECT_EQ(rules_->GetError(), 0) << "the list's own field is not its status";
}

TEST_F(LayeredRuleBaseTest, MembersAreAddedAndTheirChangesCounted) {
    FillUserFile();
    const std::int32_t changes = rules_->GetChangeCount();
    // The list owns a member once AddMember answers 0, so nothing here deletes it. Its file is
    // made by the group added next, and the total rises by exactly one.
    auto* extra = new CRuleFile("FRGEN", kLangFrench, kLangSpanish);
    EXPECT_EQ(rules_->AddMember(extra), 0);
    EXPECT_EQ(rules_->AddRuleGroup("third", ""), 0) << "the last member takes new groups";
    EXPECT_TRUE(std::filesystem::exists(home_ / "FRGEN.RUL"));
    EXPECT_EQ(rules_->GetChangeCount(), changes + 1);
    EXPECT_FALSE(rules_->AllCompiled());
}

TEST(RuleBaseListTest, AMemberTheListCannotHoldStaysTheCallers) {
    CRuleBaseList list(kLangEnglish, kLangSpanish);
    auto refused = std::make_unique<MemoryRuleBase>(kLangEnglish, kLangSpanish);
    // The failure hits the next heap allocation, so it is armed directly before the call and after
    // the member has been made.
    FailNextHeapAllocations(1);
    EXPECT_EQ(list.AddMember(refused.get()), kStatusOutOfMemory);
    EXPECT_EQ(list.GetChangeCount(), 0) << "no member";
    auto* taken = new MemoryRuleBase(kLangEnglish, kLangSpanish);
    EXPECT_EQ(list.AddMember(taken), 0);
    // The list still owns this member, so the pointer remains valid. Its 2 is the whole total,
    // which shows that the refused member is not counted.
    taken->RaiseChangeCount(2);
    EXPECT_EQ(list.GetChangeCount(), 2);
}

} // namespace
