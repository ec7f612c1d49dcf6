// From source to a run: rulesets written into a rule file, compiled there
// by the rule compiler and run by a rule session over a tree.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/sentence_record_ref.h"
#include "morphology/scan_token_list.h"
#include "rulelang/compiler/tests/compiler_test_support.h"
#include "rules/rule_file.h"
#include "rules/rule_session.h"
#include "rules/ruleset_table.h"
#include "rules/tests/rule_file_fixture.h"
#include "rules/tests/rule_test_support.h"
#include "rules/tests/tree_builder.h"

namespace {

// A test first calls Store for its rulesets and then RunMain, which starts the one named "main"; a
// ruleset of another name, such as "Sub", is reached only through a call. Rule file, table,
// sentence and tree builder belong to the fixture, so within one test a later Store or RunMain
// works on what earlier ones left.
class CompileRunTest : public RuleFileTest {
protected:
    static void SetUpTestSuite() { OpenFixtureCatalogue(); }

    void SetUp() override {
        RuleFileTest::SetUp();
        // The rule compiler in place of the fixture's fake.
        SetRulesetCompiler(nullptr);
        rules_ = Made();
    }

    // Writes the ruleset and compiles it in the rule file; the compiler's
    // message, empty on success.
    // With `debug`, the compilation writes its listing.
    std::string Store(const char* name, const std::string& source, std::uint16_t kind,
                      std::uint8_t debug = 0) {
        // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and Store
        // must return a string. Callers therefore wrap the result in their own ASSERT_EQ against
        // "".
        EXPECT_EQ(rules_->WriteRuleset("core", name, source.c_str(), kind), 0);
        if (rules_->CompileAndStore(name, debug) != 0) {
            return Str(rules_->GetCompileMessage());
        }
        // The stored state tells a listing compilation from a plain one, so this also shows that
        // the debug flag reached the rule file.
        EXPECT_EQ(rules_->GetCompiledCode(name),
                  debug != 0 ? CRuleBase::kCompiledDebug : CRuleBase::kCompiled);
        return "";
    }

    // Runs "main" over `root`; the session's status.
    std::int32_t RunMain(const CNodeRef& root) {
        // Each run gets a session of its own, so the status read below is that of this run alone,
        // while table_ and sentence_ are handed on from run to run.
        CRuleSessionRef session(CRuleSession::kRunTranslate, build_.Analyzer(), build_.Analyzer(),
                                &sentence_, &table_, 0, nullptr, nullptr);
        session.RunRuleset(CScanTokenListRef(), rules_.get(), "main", root, false);
        return session.GetSession()->GetStatus();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    ReportedMessages messages_;
    std::unique_ptr<CRuleFile> rules_;
    CRulesetTable table_;
    CSentenceRecordRef sentence_;
    TreeBuilder build_;
};

TEST_F(CompileRunTest, AProcedureCallsARulesetOfTheFile) {
    // "main" compiles before the file holds any "Sub": a call keeps only the name, and the ruleset
    // is looked up when the call runs.
    ASSERT_EQ(Store("main", "Sub();", kRulesetProcedure), "");
    ASSERT_EQ(Store("Sub", "", kRulesetDepthTraverse), "");
    const CNodeRef root =
        build_.Root({build_.Group(kNodeNounPhrase, {build_.Word("dog")}), build_.Punct(".")});
    EXPECT_EQ(RunMain(root), 0);
    EXPECT_EQ(Shape(root), "Root(NounPhrase(dog) .)");
    EXPECT_TRUE(ReportedMessages::Texts().empty());
}

TEST_F(CompileRunTest, ACallOfARulesetTheFileLacksEndsTheRun) {
    ASSERT_EQ(Store("main", "Missing();", kRulesetProcedure), "");
    // The missing name goes unnoticed at compilation; the run ends with status 5001 and one
    // reported message that names the ruleset.
    EXPECT_EQ(RunMain(build_.Root({build_.Word("dog")})), 5001);
    EXPECT_EQ(ReportedMessages::Texts(), (std::vector<std::string>{"Ruleset not found: Missing"}));
}

TEST_F(CompileRunTest, AConditionalActionTestsTheNodePlacedLast) {
    using Reading = FakeWordAnalyzer::Reading;
    // The form vector's cell 1 holds an English noun's number: 1 singular,
    // 2 plural.
    build_.Words().AddWord("dogs", {Reading("dog", kPosNoun, "", 0, {0, 2})});
    // Cell 1 is 2 for "dogs" and 1 for "cat". With <1> placed, the condition holds for "dogs",
    // which gets the comma, and fails for "cat", which gets the period from the else branch.
    build_.Words().AddWord("cat", {Reading("cat", kPosNoun, "", 0, {0, 1})});
    ASSERT_EQ(Store("main",
                    "<IsAttr Noun> ==> <1> if {IsAttr Noun:Plural} AddPunct(Comma) else "
                    "{AddPunct(Period)};",
                    kRulesetTopTraverse),
              "");
    const CNodeRef root = build_.Root({build_.Word("dogs"), build_.Word("cat")});
    EXPECT_EQ(RunMain(root), 0);
    EXPECT_EQ(Shape(root), "Root(dogs , cat .)");
}

TEST_F(CompileRunTest, AListingCompilationRunsAsThePlainOne) {
    using Reading = FakeWordAnalyzer::Reading;
    build_.Words().AddWord("dogs", {Reading("dog", kPosNoun, "", 0, {0, 2})});
    build_.Words().AddWord("cat", {Reading("cat", kPosNoun, "", 0, {0, 1})});
    // Builds new trees at each call, since a run rewrites its tree in place: a tree used twice
    // would enter the second run already swapped. The first ruleset's determiner is optional, so
    // its one rule covers both the first tree, which has a determiner, and the second, which has
    // none.
    const auto trees = [this] {
        return std::vector<CNodeRef>{
            build_.Root({build_.NounPhrase("a"), build_.Group(kNodeDeterminer, {build_.Word("x")}),
                         build_.Group(kNodeVerbPhrase, {build_.Word("d")})}),
            build_.Root(
                {build_.NounPhrase("a"), build_.Group(kNodeVerbPhrase, {build_.Word("d")})}),
            build_.Root({build_.Word("dogs"), build_.NounPhrase("a"), build_.Word("cat")}),
        };
    };
    const struct {
        const char* source;
        std::uint16_t kind;
    } rulesets[] = {
        {"<NodeType NounPhrase> [NodeType Determiner] <NodeType VerbPhrase> ==> <3> [2] <1>;\n"
         "<IsAttr Noun> ==> <1> if {IsAttr Noun:Plural} AddPunct(Comma) else {AddPunct(Period)};",
         kRulesetTopTraverse},
        {"<NodeType NounPhrase> <NodeType VerbPhrase> ==> <2> <1>;", kRulesetDepthTraverse},
        {"<NodeType NounPhrase> <NodeType VerbPhrase> ==> <2> <1>;", kRulesetRightReduce},
    };
    for (const auto& ruleset : rulesets) {
        std::vector<std::string> shapes[2];
        for (const std::uint8_t debug : {0, 1}) {
            // Both compilations are stored under "main", the second replacing the first, so the
            // runs that follow always execute the variant just compiled.
            ASSERT_EQ(Store("main", ruleset.source, ruleset.kind, debug), "") << ruleset.source;
            for (const CNodeRef& root : trees()) {
                const std::int32_t status = RunMain(root);
                // A failing run is recorded as text instead of stopping the test, so both variants
                // must also agree on failures. The check of the second tree below keeps two equal
                // failures from passing as success.
                shapes[debug].push_back(status == 0 ? Shape(root)
                                                    : "status " + std::to_string(status));
            }
        }
        EXPECT_EQ(shapes[0], shapes[1]) << ruleset.source;
        // Every ruleset swaps the second tree's phrases.
        EXPECT_EQ(shapes[1][1], "Root(VerbPhrase(d) NounPhrase(a))") << ruleset.source;
    }
    EXPECT_TRUE(std::filesystem::exists(home_ / "debug.out"));
}

TEST_F(CompileRunTest, AVerbFrameRuleRemakesAPhrasalVerbsObject) {
    using Reading = FakeWordAnalyzer::Reading;
    build_.Words().AddWord("look", {Reading("mirar", kPosVerb)});
    build_.Words().AddWord("for", {Reading("para", kPosPreposition)});
    ASSERT_EQ(Store("main", "\"look\" Particle(\"for\") ==> \"buscar\";", kRulesetVerbFrame), "");

    // Statement(VerbPhrase(VerbBar(look) Object(for X))), the verb the
    // bar's primary word.
    const auto clause = [this](bool verbPhrase) {
        // The run changes nodes in place, so the statement handle kept below still leads to the
        // rewritten verb bar and object afterwards.
        const CNodeRef verb = build_.Word("look");
        const CNodeRef bar = build_.Group(kNodeVerbBar, {verb});
        bar.SetPrimaryRef(verb);
        const CNodeRef object = build_.Group(kNodeObject, {build_.PrepPhrase("for", "X")});
        return verbPhrase
                   ? build_.Group(kNodeStatement, {build_.Group(kNodeVerbPhrase, {bar, object})})
                   : build_.Group(kNodeStatement, {bar, object});
    };
    const CNodeRef statement = clause(true);
    const CNodeRef root = build_.Root({statement});
    EXPECT_EQ(RunMain(root), 0);
    EXPECT_EQ(Shape(root), "Root(Statement(VerbPhrase(VerbBar(look) Object(NounPhrase(X)))))");
    const CNodeRef bar = statement.GetFirstChild().GetFirstChild();
    const CNodeRef object = bar.GetNextSibling();
    // The object was "for X"; the rule consumes the preposition, so the object becomes direct, its
    // preposition text is emptied and the remaining noun phrase becomes its primary node.
    EXPECT_EQ(object.GetSynthAttr(CAccessPath(), kAttrObjectType).AsNumber(), kValueSxDirect);
    EXPECT_EQ(Str(object.GetSynthAttr(CAccessPath(), kAttrObjectPrep).ToText()), "");
    EXPECT_TRUE(object.GetPrimaryRef().IsSame(object.GetFirstChild()));
    // Only the entry on side 1 changes, from "mirar" to "buscar"; the shape above still shows the
    // source word "look".
    EXPECT_EQ(Str(bar.GetFirstChild().GetEntry(CAccessPath::OnSide(1)).GetRoot()), "buscar");

    // No clause, and a clause without a verb phrase: no rule applies.
    const std::string unchanged = "PrepositionPhrase(PrepositionBar(for) NounPhrase(X))";
    // This tree has no Statement at all, and a verb frame program returns at once from a node that
    // is not one.
    const CNodeRef phrase =
        build_.Root({build_.Group(kNodeObject, {build_.PrepPhrase("for", "X")})});
    EXPECT_EQ(RunMain(phrase), 0);
    EXPECT_EQ(Shape(phrase), "Root(Object(" + unchanged + "))");
    // Here the Statement is present, but the verb bar and the object hang directly under it with
    // no verb phrase between. The run still ends with status 0, since a rule that does not apply
    // is no error.
    const CNodeRef flat = build_.Root({clause(false)});
    EXPECT_EQ(RunMain(flat), 0);
    EXPECT_EQ(Shape(flat), "Root(Statement(VerbBar(look) Object(" + unchanged + ")))");
    EXPECT_TRUE(messages_.Texts().empty());
}

TEST_F(CompileRunTest, RulesTheCompilerRefusesAreNotStored) {
    std::string markers;
    // One marker over the limit of 64. Each "/" is closed by its own "\", so the nesting stays at
    // two levels and cannot trip the depth limit first.
    for (int i = 0; i < 65; ++i) {
        markers += "<NodeType NounPhrase> / {ALL} \\ ";
    }
    std::string levels = "<NodeType NounPhrase>";
    // Levels 2 to 9 under the first node make nine nested nodes, one too many; the eight "/" need
    // the eight closing "\" added below.
    for (int level = 2; level <= 9; ++level) {
        levels += " / <NodeType NounPhrase>";
    }
    levels += std::string(8, '\\');
    // In the first row <2> is placed only when the condition holds, so the else path would lose
    // node 2. In the last row Node(3) is asked of a pattern of two nodes.
    const struct {
        std::string source;
        const char* message;
    } cases[] = {
        {"<IsAttr Noun> <IsAttr Verb> ==> <1> if {IsAttr Noun} <2> else {AddPunct(Period)};",
         "Node missing in production: 2: [400]"},
        {markers + "==> <1>;", "A rule has more than 64 {ALL} markers: [417]"},
        {levels + " ==> <1>;", "A pattern nests nodes more than 8 levels deep: [401]"},
        {"<IsAttr Noun> <IsAttr Verb> ==> <1 Number = Node(3).Number> <2>;",
         "Node reference points to a node that does not exist in the pattern: [454]"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Store("main", row.source, kRulesetDepthTraverse), row.message);
        // Each source is a single line, so the error stands on its first line, which the rule file
        // reports as 1.
        EXPECT_EQ(rules_->GetCompileLine(), 1) << "a failed compilation never reads line 0";
        EXPECT_EQ(rules_->GetCompiledCode("main"), CRuleBase::kNotCompiled);
    }
}

} // namespace
