// Rule files: opening and creating, groups, rulesets, compiling and the
// stored images, damaged records, record locks between processes.

#include "rules/rule_file.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/table_status.h"
#include "dictionary/tests/child_holding.h"
#include "rules/tests/rule_file_fixture.h"

namespace {

// Runs rule files through CRuleFile on tables in temporary directories and judges a call by its
// return value, by the status left behind it and by what a later read gives. GetError looks at
// that status, while TakeError hands it over and resets it to 0, so an expected failure is taken
// before the next check for 0. The fixture's Made() gives an open file holding one group, and its
// fake compiler stands in for the real one, giving back the source text as the image unless told
// otherwise. Tests that need a second view of the file open another CRuleFile, read a table
// directly or start a child process.
std::string Bytes(const CBlockDyn& block) {
    return std::string(reinterpret_cast<const char*>(block.GetData()), block.GetLength());
}

// Appends in the order given; an empty vector gives an empty list, which is how a table without
// properties is made.
CTablePropertyList Properties(const std::vector<CTableProperty>& properties) {
    CTablePropertyList list;
    for (const CTableProperty& property : properties) {
        list.Append(property);
    }
    return list;
}

// The rulesets a keyed-rule list names, in its order.
std::vector<std::string> Names(const CRuleRefList& list) {
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < list.GetCount(); ++i) {
        names.emplace_back(list.GetAt(i).name.GetStr());
    }
    return names;
}

// The names the enumeration of the rulesets of `group` gives.
std::vector<std::string> RulesetsOf(CRuleBase& rules, const char* group) {
    std::vector<std::string> names;
    // The name just returned is the position for the next step, and an empty name ends the walk.
    // An empty `group` walks the rulesets of all groups.
    for (CDynString name = rules.FirstRulesetInGroup(group); name.GetLength() != 0;
         name = rules.NextRulesetInGroup(group, name)) {
        names.emplace_back(name.GetStr());
    }
    // An empty name does not tell the end of the walk from a read that failed; a status of 0 does,
    // so the list can be taken as complete.
    EXPECT_EQ(rules.GetError(), 0);
    return names;
}

// The empty subclass gives the opening tests a suite of their own. GoogleTest wants one fixture
// class per suite, and this one keeps the directories and helpers of RuleFileTest.
class RuleFileOpenTest : public RuleFileTest {};

TEST_F(RuleFileOpenTest, AFileFoundNowhereIsCreatedInTheHomeDirectoryByTheFirstGroup) {
    // Finding no file is not an error: the object stays closed with status 0 and already carries
    // the path in the home directory where the file would be made.
    CRuleFile rules("ESGEN", 999, 1000);
    EXPECT_FALSE(rules.IsOpen());
    EXPECT_EQ(rules.GetError(), 0);
    EXPECT_EQ(rules.GetFilePath(), GetFileArea0() + "ESGEN");
    EXPECT_EQ(rules.FirstRuleGroup(), "");
    EXPECT_FALSE(rules.RulesetExists("main"));
    EXPECT_EQ(rules.GetError(), 0) << "look-ups find nothing in a file to be created";
    // Writing a ruleset does not create the file. The failure is both returned and kept as the
    // status until TakeError clears it.
    EXPECT_EQ(rules.WriteRuleset("core", "main", "src", 10), TBL_FILE_NOT_FOUND);
    EXPECT_EQ(rules.TakeError(), TBL_FILE_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists(home_ / "ESGEN.RUL"));

    const std::int32_t changes = rules.GetChangeCount();
    // Adding a group is the step that creates the tables and opens them. Creation and group
    // together count as one change.
    EXPECT_EQ(rules.AddRuleGroup("core", ""), 0);
    EXPECT_TRUE(rules.IsOpen());
    EXPECT_TRUE(rules.IsModifiable());
    EXPECT_EQ(rules.GetChangeCount(), changes + 1);
    EXPECT_TRUE(std::filesystem::exists(home_ / "ESGEN.RUL"));
    EXPECT_FALSE(std::filesystem::exists(shared_ / "ESGEN.RUL"));
    EXPECT_EQ(rules.WriteRuleset("core", "main", "src", 10), 0);

    // A second object on the same file while the first is still open: it finds the group and
    // source already written. Its change count starts at 0, so the count belongs to the object and
    // is not stored in the file.
    CRuleFile again("ESGEN", 999, 1000);
    EXPECT_TRUE(again.IsOpen()) << "all eight members are there";
    EXPECT_EQ(again.GetError(), 0);
    EXPECT_EQ(again.GetChangeCount(), 0);
    EXPECT_EQ(again.FirstRuleGroup(), "core");
    EXPECT_EQ(again.GetRulesetSource("main"), "src");
    // A rule file takes no members: the call gives -1 and the walk over its own groups is
    // unaffected.
    EXPECT_EQ(again.AddMember(&rules), -1);
    EXPECT_EQ(again.FirstRuleGroup(), "core");
}

TEST_F(RuleFileOpenTest, TheHomeDirectoryComesBeforeTheSharedOne) {
    const CTablePropertyList version = Properties(
        {CTableProperty(CRuleFile::kVersionProperty, "version", CRuleFile::kVersionText, 0)});
    // With the file in the shared directory alone, the search gets past home and opens it there.
    // File area 0 is the home directory and file area 7 the shared one.
    MakeFile(shared_, "ESGEN", version);
    {
        CRuleFile rules("ESGEN", 999, 1000);
        ASSERT_TRUE(rules.IsOpen());
        EXPECT_EQ(rules.GetFilePath(), GetFileArea7() + "ESGEN");
        EXPECT_EQ(rules.GetChangeCount(), 0);
        // The group marks the shared file. Its absence further down shows that the home file's
        // tables were opened, not just that the path names them.
        EXPECT_EQ(rules.AddRuleGroup("shared", ""), 0);
    }
    MakeFile(home_, "ESGEN", version);
    CRuleFile rules("ESGEN", 999, 1000);
    ASSERT_TRUE(rules.IsOpen());
    EXPECT_EQ(rules.GetFilePath(), GetFileArea0() + "ESGEN");
    EXPECT_FALSE(rules.RuleGroupExists("shared"));
}

TEST_F(RuleFileOpenTest, TheGroupTablesPropertiesDecideOpeningAndModifying) {
    struct Case {
        const char* what;
        std::vector<CTableProperty> properties;
        std::int32_t status;
        bool modifiable;
    };
    const CTableProperty version(CRuleFile::kVersionProperty, "version", CRuleFile::kVersionText,
                                 0);
    // A missing version is accepted, but one that is present must match kVersionText. The
    // modifiable property is judged separately: "0" turns changes off, "1" or no property leaves
    // them on, and a file refused for its version still reports itself as modifiable.
    const std::vector<Case> cases = {
        {"version only", {version}, 0, true},
        {"no properties", {}, 0, true},
        {"another version",
         {CTableProperty(CRuleFile::kVersionProperty, "version", "Rules 7.00", 0)},
         TBL_BAD_VERSION,
         true},
        {"not modifiable",
         {version, CTableProperty(CRuleFile::kModifiableProperty, "modifiable", "0", 0)},
         0,
         false},
        {"modifiable 1",
         {version, CTableProperty(CRuleFile::kModifiableProperty, "modifiable", "1", 0)},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case keeps the file of an earlier case from being found. It is
        // declared before `rules`, so the rule file is destroyed first. The slash is added because
        // a file area is put directly in front of the file name.
        TempDirectory dir;
        SetFileArea7((dir.Path() + "/").c_str());
        MakeFile(dir, "FRGEN", Properties(c.properties));
        CRuleFile rules("FRGEN", 999, 1001);
        EXPECT_EQ(rules.GetError(), c.status);
        EXPECT_EQ(rules.IsOpen(), c.status == 0);
        EXPECT_EQ(rules.IsModifiable(), c.modifiable);
    }
}

// A file that exists but was refused is not treated like an absent one. AddRuleGroup, which would
// create a missing file, reports TBL_FILE_ALREADY_EXISTS, leaves the object closed and counts no
// change.
TEST_F(RuleFileOpenTest, CreatingOverAFileThatCannotBeOpenedChangesNothing) {
    MakeFile(home_, "ESGEN",
             Properties({CTableProperty(CRuleFile::kVersionProperty, "version", "old", 0)}));
    CRuleFile rules("ESGEN", 999, 1000);
    // Taking the version status here makes sure that the next result comes from AddRuleGroup
    // itself.
    ASSERT_EQ(rules.TakeError(), TBL_BAD_VERSION);
    EXPECT_EQ(rules.AddRuleGroup("core", ""), TBL_FILE_ALREADY_EXISTS);
    EXPECT_FALSE(rules.IsOpen());
    EXPECT_EQ(rules.GetChangeCount(), 0);
}

TEST_F(RuleFileTest, GroupsAreWrittenFoundAndWalkedInKeyOrder) {
    std::unique_ptr<CRuleFile> rules = Made("ESGEN", "d");
    for (const char* group : {"f", "b"}) {
        EXPECT_EQ(rules->AddRuleGroup(group, ""), 0);
    }
    EXPECT_EQ(rules->AddRuleGroup("\xE9t\xE9", "accented"), 0);
    // One change for each group: "d" from Made(), then "f", "b" and the accented name.
    EXPECT_EQ(rules->GetChangeCount(), 4);
    EXPECT_EQ(rules->FirstRuleGroup(), "b");
    struct Case {
        const char* after;
        const char* next;
    };
    // The name to go on from need not exist: the answer is the first key greater than it, so "c"
    // gives "d" and an empty name gives the first group. The byte 0xE9 sorts after "f", as it does
    // when bytes compare unsigned. Past the last key the answer is empty and the status stays 0.
    for (const Case& c : {Case{"b", "d"}, Case{"c", "d"}, Case{"a", "b"}, Case{"", "b"},
                          Case{"f", "\xE9t\xE9"}, Case{"\xE9t\xE9", ""}, Case{"\xFF", ""}}) {
        SCOPED_TRACE(c.after);
        EXPECT_EQ(rules->NextRuleGroup(c.after), c.next);
        EXPECT_EQ(rules->GetError(), 0);
    }
    EXPECT_EQ(rules->GetRuleGroupText("\xE9t\xE9"), "accented");
    // Trailing spaces do not count in a key, so "f" with two spaces finds "f".
    EXPECT_TRUE(rules->RuleGroupExists("f  "));
    EXPECT_FALSE(rules->RuleGroupExists("e"));
    EXPECT_EQ(rules->GetError(), 0);
    // Asking whether a group exists leaves the status at 0 when it does not, but asking for its
    // text sets TBL_RECNOTFOUND, since an empty text could also belong to a real group.
    EXPECT_EQ(rules->GetRuleGroupText("e"), "");
    EXPECT_EQ(rules->TakeError(), TBL_RECNOTFOUND);
    // The second call gives 0 because the first one reset the status.
    EXPECT_EQ(rules->TakeError(), 0);
    EXPECT_EQ(rules->DeleteRuleGroup("e"), TBL_RECNOTFOUND);
    EXPECT_EQ(rules->FirstRuleGroup(), "b");
    EXPECT_EQ(rules->GetError(), 0) << "a call that succeeds clears the status";
}

TEST_F(RuleFileTest, RulesetsAreFoundByTheirFirstFortyCharacters) {
    std::unique_ptr<CRuleFile> rules = Made();
    const std::string forty(40, 'r');
    // Forty-five characters, five more than the key keeps. The calls below use other endings after
    // the same forty and must all reach this one record.
    const std::string longer = forty + "abcde";
    EXPECT_EQ(rules->WriteRuleset("core", longer.c_str(), "long source", 12), 0);
    EXPECT_EQ(rules->GetRulesetSource(forty.c_str()), "long source");
    EXPECT_TRUE(rules->RulesetExists((forty + "zz").c_str()));
    EXPECT_EQ(rules->GetRulesetKind(longer.c_str()), 12);
    EXPECT_EQ(rules->GetRulesetGroup(longer.c_str()), "core");
    // Setting a source leaves the ruleset locked, so the unlock that follows returns 0. Without a
    // lock it would return TBL_DATA_WASNT_LOCKED.
    EXPECT_EQ(rules->SetRulesetSource((forty + "xyz").c_str(), "new"), 0);
    EXPECT_EQ(rules->UnlockRuleset(longer.c_str()), 0);
    EXPECT_EQ(rules->GetRulesetSource(forty.c_str()), "new");
    // The walk gives the name as the key holds it, cut to forty characters, not as it was written.
    EXPECT_EQ(rules->FirstRulesetInGroup("core"), forty.c_str());

    // -1 stands for no kind, and the status tells why.
    EXPECT_EQ(rules->GetRulesetKind("nosuch"), -1);
    EXPECT_EQ(rules->TakeError(), TBL_RECNOTFOUND);
    EXPECT_EQ(rules->WriteRuleset("core", "empty", "", 10), 0);
    EXPECT_EQ(rules->GetRulesetGroup("empty"), "") << "no group without a source text";
}

TEST_F(RuleFileTest, RulesetsAreWalkedByGroup) {
    std::unique_ptr<CRuleFile> rules = Made();
    struct Ruleset {
        const char* group;
        const char* name;
    };
    // Groups are interleaved and names are out of order, so a walk has to skip rulesets of the
    // other group and still come out in name order.
    for (const Ruleset& r : {Ruleset{"core", "d"}, Ruleset{"other", "a"}, Ruleset{"core", "b"},
                             Ruleset{"other", "e"}, Ruleset{"core", "c"}}) {
        ASSERT_EQ(rules->WriteRuleset(r.group, r.name, "x", 10), 0);
    }
    EXPECT_EQ(RulesetsOf(*rules, "core"), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(RulesetsOf(*rules, "other"), (std::vector<std::string>{"a", "e"}));
    EXPECT_EQ(RulesetsOf(*rules, ""), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(RulesetsOf(*rules, "none"), std::vector<std::string>{});
    EXPECT_EQ(rules->NextRulesetInGroup("core", "bb"), "c") << "on from a name the file lacks";
    EXPECT_EQ(rules->NextRulesetInGroup("other", "e"), "");
    EXPECT_EQ(rules->GetError(), 0);
}

TEST_F(RuleFileTest, WritingASourceDropsTheImageAndChangingTheKindKeepsIt) {
    std::unique_ptr<CRuleFile> rules = Made();
    ASSERT_EQ(rules->WriteRuleset("core", "r", "one", 10), 0);
    ASSERT_EQ(rules->CompileAndStore("r", 0), 0);
    EXPECT_EQ(rules->GetCompiledCode("r"), CRuleBase::kCompiled);

    // The kind can change without touching the source, so the stored image remains and still
    // counts as compiled.
    EXPECT_EQ(rules->SetRulesetKind("r", 13), 0);
    EXPECT_EQ(rules->GetRulesetKind("r"), 13);
    EXPECT_EQ(rules->GetCompiledCode("r"), CRuleBase::kCompiled);

    // A new source makes the old image stale, so the image is dropped with the same call. The
    // ruleset stays locked afterwards, which is why an unlock follows below.
    EXPECT_EQ(rules->SetRulesetSourceAndKind("other", "r", "two", 14), 0);
    EXPECT_EQ(rules->GetRulesetSource("r"), "two");
    EXPECT_EQ(rules->GetRulesetKind("r"), 14);
    EXPECT_EQ(rules->GetRulesetGroup("r"), "core") << "the group argument is not used";
    EXPECT_EQ(rules->GetCompiledCode("r"), CRuleBase::kNotCompiled);
    EXPECT_EQ(rules->UnlockRuleset("r"), 0);

    ASSERT_EQ(rules->CompileAndStore("r", 0), 0);
    // Writing over an existing ruleset drops its image just as setting the source does. The
    // compile before it makes sure that there is an image to drop.
    EXPECT_EQ(rules->WriteRuleset("core", "r", "three", 10), 0);
    EXPECT_EQ(rules->GetCompiledCode("r"), CRuleBase::kNotCompiled);
    EXPECT_EQ(rules->GetError(), 0);

    // The plus sign turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list needs a single one.
    for (const auto& change : {+[](CRuleBase& r) { return r.SetRulesetSource("nosuch", "x"); },
                               +[](CRuleBase& r) { return r.SetRulesetKind("nosuch", 10); }}) {
        EXPECT_EQ(change(*rules), TBL_RECNOTFOUND);
        EXPECT_EQ(rules->TakeError(), TBL_RECNOTFOUND);
    }
    EXPECT_FALSE(rules->RulesetExists("nosuch")) << "changes never create a ruleset";
}

TEST_F(RuleFileTest, CompilingStoresImagesWithTheirCodes) {
    std::unique_ptr<CRuleFile> rules = Made();
    EXPECT_TRUE(rules->AllCompiled()) << "no rulesets";
    // CompileAndStore hands its table status back as the result and leaves the kept status at 0.
    // The compiler is not called when there is no source to compile.
    EXPECT_EQ(rules->CompileAndStore("nosuch", 0), TBL_RECNOTFOUND);
    EXPECT_EQ(rules->GetError(), 0);
    EXPECT_EQ(compiler_.LastCall().count, 0);
    EXPECT_EQ(rules->GetCompiledCode("nosuch"), CRuleBase::kNotCompiled);

    ASSERT_EQ(rules->WriteRuleset("core", "a", "alpha", 12), 0);
    ASSERT_EQ(rules->WriteRuleset("core", "b", "beta", 13), 0);
    // AllCompiled needs an image for each ruleset: with "a" and "b" written it stays false until
    // both are compiled, and a debug image counts too.
    EXPECT_FALSE(rules->AllCompiled());
    EXPECT_EQ(rules->CompileAndStore("a", 0), 0);
    EXPECT_EQ(compiler_.LastCall().kind, 12);
    EXPECT_EQ(compiler_.LastCall().listing, 0);
    EXPECT_FALSE(rules->AllCompiled());
    // The last argument reaches the compiler as the listing flag, and with 1 the image is stored
    // as kCompiledDebug.
    EXPECT_EQ(rules->CompileAndStore("b", 1), 0);
    EXPECT_EQ(compiler_.LastCall().listing, 1);
    EXPECT_EQ(rules->GetCompiledCode("b"), CRuleBase::kCompiledDebug);
    EXPECT_TRUE(rules->AllCompiled());
    EXPECT_EQ(Bytes(rules->GetCompiledImage("a")), "alpha");

    // Setting the failing source drops the image of "a", so CompileTextAndStore puts a new one in
    // place from another text. The failed compile below then has an image that it must leave
    // alone.
    ASSERT_EQ(rules->SetRulesetSource("a", "error in alpha"), 0);
    ASSERT_EQ(rules->UnlockRuleset("a"), 0);
    ASSERT_EQ(rules->CompileTextAndStore("a", "alpha 2", 0), 0);
    const std::int32_t changes = rules->GetChangeCount();
    // A source that does not compile gives -1, which is no table status. The reason is in the
    // message and line, the kept status stays 0, and no change is counted.
    EXPECT_EQ(rules->CompileAndStore("a", 0), -1);
    EXPECT_EQ(rules->GetError(), 0);
    EXPECT_EQ(rules->GetCompileMessage(), "syntax error");
    EXPECT_EQ(rules->GetCompileLine(), 8) << "the compiler's line 7, counted from 1";
    EXPECT_EQ(Bytes(rules->GetCompiledImage("a")), "alpha 2") << "the old image stays";
    EXPECT_EQ(rules->GetChangeCount(), changes);
    // A compile that succeeds clears the message and line of the failure before it.
    EXPECT_EQ(rules->CompileTextAndStore("a", "alpha 3", 0), 0);
    EXPECT_EQ(rules->GetCompileMessage(), "");
    EXPECT_EQ(rules->GetCompileLine(), 0);

    EXPECT_EQ(rules->DeleteCompiledImage("a"), 0);
    // A missing image reads as an empty block, so the status is what marks it as missing.
    EXPECT_EQ(rules->GetCompiledImage("a").GetLength(), 0u);
    EXPECT_EQ(rules->TakeError(), TBL_RECNOTFOUND);
    EXPECT_EQ(rules->DeleteCompiledImage("a"), TBL_RECNOTFOUND);
}

TEST_F(RuleFileTest, WithoutAFakeTheRuleCompilerCompiles) {
    std::unique_ptr<CRuleFile> rules = Made();
    ASSERT_EQ(rules->WriteRuleset("core", "a", "alpha", 12), 0);
    ASSERT_EQ(rules->WriteRuleset("core", "b", "", 12), 0);
    // Passing null takes the fake away, and compiling goes to the real rule compiler.
    SetRulesetCompiler(nullptr);
    EXPECT_EQ(rules->CompileAndStore("a", 0), -1);
    // Searching backwards from position 0 can match just at the start, so this tests a prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(std::string(rules->GetCompileMessage().GetStr()).rfind("syntax error: ", 0), 0u)
        << rules->GetCompileMessage().GetStr();
    EXPECT_EQ(rules->GetCompiledCode("a"), CRuleBase::kNotCompiled);
    // An empty source compiles without error and its image is stored, so the ruleset counts as
    // compiled.
    EXPECT_EQ(rules->CompileAndStore("b", 0), 0);
    EXPECT_EQ(rules->GetCompiledCode("b"), CRuleBase::kCompiled);
}

TEST_F(RuleFileTest, CompilingATextTakesTheKindAndGroupOfTheNamedRuleset) {
    std::unique_ptr<CRuleFile> rules = Made();
    ASSERT_EQ(rules->AddRuleGroup("g2", ""), 0);
    ASSERT_EQ(rules->WriteRuleset("core", "r1", "one", 12), 0);
    ASSERT_EQ(rules->WriteRuleset("g2", "r2", "two", 14), 0);
    // Reading "r1" first makes it the record read last. Compiling for "r2" must still use kind 14
    // from the record of "r2", not kind 12 from "r1".
    ASSERT_EQ(rules->GetRulesetSource("r1"), "one");
    ASSERT_EQ(rules->CompileTextAndStore("r2", "text", 1), 0);
    EXPECT_EQ(compiler_.LastCall().kind, 14);
    EXPECT_EQ(rules->GetRulesetSource("r2"), "two") << "the stored source stays";

    // The name has no source record: the record read last stands in.
    ASSERT_EQ(rules->GetRulesetSource("r1"), "one");
    ASSERT_EQ(rules->CompileTextAndStore("loose", "free text", 0), 0);
    EXPECT_EQ(compiler_.LastCall().kind, 12);
    EXPECT_FALSE(rules->RulesetExists("loose"));

    // The rule file is closed before its image table is opened directly.
    rules.reset();
    // The table unpacks into this record, so it has to outlive the table and holds the fields of
    // whichever row was read last.
    CRuleImageRecord image;
    CIsamTable table(-1, Member(home_, "ESGEN", ".RBD"), Member(home_, "ESGEN", ".RBI"), &image,
                     EmptyTablePropertyList());
    struct Stored {
        const char* name;
        std::uint16_t kind;
        const char* group;
        std::uint16_t code;
        const char* bytes;
    };
    // The code tells the two ways of compiling apart: 102 for "r2", compiled with flag 1, and 101
    // for "loose", compiled with 0. The row of "loose" carries kind 12 and group "core", both
    // taken from "r1".
    for (const Stored& s :
         {Stored{"r2", 14, "g2", 102, "text"}, Stored{"loose", 12, "core", 101, "free text"}}) {
        SCOPED_TRACE(s.name);
        table.FindExact(s.name);
        table.ReadRecord();
        ASSERT_EQ(table.GetStatus(), 0);
        EXPECT_EQ(image.GetKind(), s.kind);
        EXPECT_EQ(image.GetGroup(), s.group);
        EXPECT_EQ(image.GetCompiledCode(), s.code);
        EXPECT_EQ(Bytes(image.GetImage()), s.bytes);
    }
}

TEST_F(RuleFileTest, DeletingAGroupDeletesItsRulesetsImagesAndKeyedReferences) {
    std::unique_ptr<CRuleFile> rules = Made("ESGEN", "doomed");
    ASSERT_EQ(rules->AddRuleGroup("kept", ""), 0);
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_EQ(rules->WriteRuleset("doomed", name, name, 17), 0);
        ASSERT_EQ(rules->CompileAndStore(name, 0), 0);
        ASSERT_EQ(rules->AddKeyedRule(name, "key", 1), 0);
    }
    ASSERT_EQ(rules->WriteRuleset("kept", "k", "k", 10), 0);
    ASSERT_EQ(rules->AddKeyedRule("k", "key", 1), 0);
    ASSERT_EQ(rules->AddKeyedRule("a", "only-a", 1), 0);

    // One call removes the group record, its rulesets, their images and their keyed references.
    EXPECT_EQ(rules->DeleteRuleGroup("doomed"), 0);
    EXPECT_FALSE(rules->RuleGroupExists("doomed"));
    EXPECT_EQ(RulesetsOf(*rules, ""), std::vector<std::string>{"k"});
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_EQ(rules->GetCompiledCode(name), CRuleBase::kNotCompiled) << name;
    }
    // "key" started with the references a, b, c and k. The three of the deleted group go, and the
    // list closes up so that "k" is at index 0.
    const CRuleRefList left = rules->GetKeyedRules("key");
    ASSERT_EQ(left.GetCount(), 1u);
    EXPECT_EQ(left.GetAt(0).name, "k");
    EXPECT_EQ(rules->FirstRuleKey(), "key") << "a key left empty is deleted";

    EXPECT_EQ(rules->DeleteRuleset("k"), 0);
    EXPECT_EQ(rules->DeleteRuleset("k"), TBL_RECNOTFOUND);
    EXPECT_TRUE(rules->RuleGroupExists("kept")) << "a group outlives its last ruleset";
}

TEST_F(RuleFileTest, AGroupWithoutANameDeletesOnlyRulesetsWithoutAGroup) {
    std::unique_ptr<CRuleFile> rules = Made();
    ASSERT_EQ(rules->WriteRuleset("core", "a", "a", 10), 0);
    ASSERT_EQ(rules->WriteRuleset("", "b", "b", 10), 0);
    // Here an empty name means rulesets without a group, whereas in a walk it means all of them.
    // "b" is deleted even though the call reports that there is no such group record, and "a" in
    // "core" stays.
    EXPECT_EQ(rules->DeleteRuleGroup(""), TBL_RECNOTFOUND) << "no group record of that name";
    EXPECT_EQ(RulesetsOf(*rules, ""), std::vector<std::string>{"a"});
}

TEST_F(RuleFileTest, DamagedRecordsAndOversizedImagesAreReportedAndNothingIsLost) {
    std::unique_ptr<CRuleFile> rules = Made();
    ASSERT_EQ(rules->WriteRuleset("core", "r", "sound", 10), 0);
    ASSERT_EQ(rules->CompileAndStore("r", 0), 0);
    // The rows are written past the record classes, with explicit lengths because they hold zero
    // bytes. The source text lacks its closing zero, the image claims 0x7FFF bytes with none
    // following, and the keyed list claims nine references but holds one.
    WriteRaw(home_, "ESGEN", ".RSD", "bad", std::string("\x0A\0core\0no end", 13));
    WriteRaw(home_, "ESGEN", ".RBD", "bad", std::string("\x0A\0\x65\0\0\xFF\x7F", 7));
    WriteRaw(home_, "ESGEN", ".RKD", "bad", std::string("\x09\0\x01\0a\0", 6));

    struct Case {
        const char* what;
        bool (*call)(CRuleBase&);
    };
    for (const Case& c : {
             Case{"source",
                  [](CRuleBase& r) { return r.GetRulesetSource("bad").GetLength() == 0; }},
             Case{"kind", [](CRuleBase& r) { return r.GetRulesetKind("bad") == -1; }},
             Case{"compile", [](CRuleBase& r) { return r.CompileAndStore("bad", 0) == 27; }},
             Case{"image", [](CRuleBase& r) { return r.GetCompiledImage("bad").GetLength() == 0; }},
             Case{"code",
                  [](CRuleBase& r) { return r.GetCompiledCode("bad") == CRuleBase::kNoAnswer; }},
             Case{"keyed rules",
                  [](CRuleBase& r) { return r.GetKeyedRules("bad").GetCount() == 0; }},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.call(*rules));
        // Compiling returns its status and leaves 0 behind, while the other calls give an empty
        // answer and keep TBL_CORRUPT_FILE. The std::string makes this a comparison of texts
        // rather than of pointers.
        EXPECT_EQ(rules->TakeError(), c.what == std::string("compile") ? 0 : TBL_CORRUPT_FILE);
    }
    // False can also mean that the question could not be settled, so the status has to be looked
    // at as well.
    EXPECT_FALSE(rules->AllCompiled());
    EXPECT_EQ(rules->TakeError(), TBL_CORRUPT_FILE);

    // One byte more than the length field can express. The write is refused before the stored
    // image is touched, and the largest length that fits is accepted below.
    compiler_.Give("huge", CBlockDyn('x', CRuleImageRecord::kMaxImageLength + 1));
    EXPECT_EQ(rules->CompileTextAndStore("r", "huge", 0), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(Bytes(rules->GetCompiledImage("r")), "sound");
    compiler_.Give("largest", CBlockDyn('x', CRuleImageRecord::kMaxImageLength));
    EXPECT_EQ(rules->CompileTextAndStore("r", "largest", 0), 0);
    EXPECT_EQ(rules->GetCompiledImage("r").GetLength(), CRuleImageRecord::kMaxImageLength);
}

TEST_F(RuleFileTest, ARulesetLockedByAnotherProcessCannotBeLockedOrWritten) {
    // The temporary rule file is destroyed at the end of this statement, so it is closed before
    // the child opens the same file.
    Made()->WriteRuleset("core", "r", "source", 10);
    std::unique_ptr<CRuleFile> child;
    // `child` is declared outside the lambda so that the rule file, and the lock it took, live on
    // after the lambda returns.
    ChildHolding holder([&] {
        child = std::make_unique<CRuleFile>("ESGEN", 999, 1000);
        return child->LockRuleset("r") == 0;
    });
    ASSERT_TRUE(holder.Succeeded());

    CRuleFile rules("ESGEN", 999, 1000);
    ASSERT_TRUE(rules.IsOpen());
    EXPECT_EQ(rules.LockRuleset("r"), TBL_DATA_ALREADY_LOCKED);
    EXPECT_EQ(rules.TakeError(), TBL_DATA_ALREADY_LOCKED);
    // Both ways of writing meet the other process's lock and change nothing, while reading the
    // source still works.
    EXPECT_EQ(rules.SetRulesetSource("r", "mine"), TBL_DATA_ALREADY_LOCKED);
    EXPECT_EQ(rules.WriteRuleset("core", "r", "mine", 10), TBL_DATA_ALREADY_LOCKED);
    EXPECT_EQ(rules.GetRulesetSource("r"), "source");

    holder.Release();
    EXPECT_EQ(rules.LockRuleset("r"), 0);
    // The holder of the lock can write and lock again. Locks do not add up: a single unlock
    // releases both, and a second one finds nothing locked.
    EXPECT_EQ(rules.WriteAndLockRuleset("core", "r", "mine", 10), 0);
    EXPECT_EQ(rules.UnlockRuleset("r"), 0);
    EXPECT_EQ(rules.UnlockRuleset("r"), TBL_DATA_WASNT_LOCKED);
    EXPECT_EQ(rules.GetRulesetSource("r"), "mine");
}

// Reads take a read transaction: a process holding the file's write lock
// keeps no reader waiting.
TEST_F(RuleFileTest, ReadsGoOnWhileAnotherProcessHoldsTheWriteLock) {
    {
        const auto made = Made();
        ASSERT_EQ(made->WriteRuleset("core", "r", "source", 10), 0);
        ASSERT_EQ(made->AddKeyedRule("r", "key", 1), 0);
    }
    // Declared before `held`, and so destroyed after it, because the table keeps using the record
    // it was given.
    TextRecord record;
    std::unique_ptr<CIsamTable> held;
    ChildHolding writer([&] {
        held = std::make_unique<CIsamTable>(-1, Member(home_, "ESGEN", ".RKD"),
                                            Member(home_, "ESGEN", ".RKI"), &record,
                                            EmptyTablePropertyList());
        return held->IsOpen() && held->LockFile();
    });
    ASSERT_TRUE(writer.Succeeded());

    CRuleFile rules("ESGEN", 999, 1000);
    ASSERT_TRUE(rules.IsOpen());
    // The same keys are read inside a look-up session and again after it, so both ways of reading
    // are tried against the lock.
    rules.BeginLookUpSession();
    EXPECT_EQ(Names(rules.GetKeyedRules("key")), (std::vector<std::string>{"r"}));
    EXPECT_EQ(rules.GetRulesetSource("r"), "source");
    EXPECT_EQ(rules.FirstRulesetInGroup("core"), "r");
    rules.EndLookUpSession();
    EXPECT_EQ(Names(rules.GetKeyedRules("key")), (std::vector<std::string>{"r"}));
    EXPECT_EQ(rules.TakeError(), 0);
}

// A write inside a look-up session commits at once, and the session reads
// on from after it; sessions nest.
TEST_F(RuleFileTest, AWriteInsideALookUpSessionCommitsAndIsRead) {
    {
        const auto rules = Made();
        ASSERT_EQ(rules->WriteRuleset("core", "a", "source", 10), 0);
        ASSERT_EQ(rules->AddKeyedRule("a", "key", 1), 0);
        rules->BeginLookUpSession();
        // A second begin inside the first. The inner end below must leave the outer session open
        // and reading.
        rules->BeginLookUpSession();
        EXPECT_EQ(Names(rules->GetKeyedRules("key")), (std::vector<std::string>{"a"}));
        // No ruleset "b" was written: a keyed reference is stored without asking whether its
        // ruleset exists.
        ASSERT_EQ(rules->AddKeyedRule("b", "key", 1), 0);
        EXPECT_EQ(Names(rules->GetKeyedRules("key")), (std::vector<std::string>{"a", "b"}));
        rules->EndLookUpSession();
        EXPECT_EQ(Names(rules->GetKeyedRules("key")), (std::vector<std::string>{"a", "b"}));
        rules->EndLookUpSession();
        EXPECT_EQ(rules->TakeError(), 0);
    }
    // A new object, opened after the first was destroyed, shows that the write reached the file
    // and not just the session's own view.
    CRuleFile reopened("ESGEN", 999, 1000);
    EXPECT_EQ(Names(reopened.GetKeyedRules("key")), (std::vector<std::string>{"a", "b"}));
}

} // namespace
