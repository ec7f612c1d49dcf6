// A rule base on disk reaches the interpreter: rulesets compiled and stored
// in a rule file are bound by rule sessions and run, and a recompiled
// ruleset replaces the program the engine holds.

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/sentence_record_ref.h"
#include "morphology/scan_token_list.h"
#include "rulelang/program/tests/rule_assembler.h"
#include "rules/rule_file.h"
#include "rules/rule_session.h"
#include "rules/ruleset_table.h"
#include "rules/tests/rule_file_fixture.h"
#include "rules/tests/tree_builder.h"

namespace {

class RuleFileRunTest : public RuleFileTest {
protected:
    // The image of a Procedure that adds a punctuation node of `mark`.
    static CBlockDyn AddsMark(std::int32_t mark) {
        RuleAssembler code;
        code.Emit("AddPunctuation", {mark});
        code.Emit("Return");
        return code.Image(kRulesetProcedure, "");
    }

    // Runs "main" of `rules` over a root holding the word `word`; the
    // shape of the tree afterwards.
    std::string RunMain(CRuleBase& rules, const char* word) {
        const CNodeRef base = build_.Root({build_.Word(word)});
        CRuleSessionRef session(CRuleSession::kRunTranslate, build_.Analyzer(), build_.Analyzer(),
                                &sentence_, &table_, 0, nullptr, nullptr);
        session.RunRuleset(CScanTokenListRef(), &rules, "main", base, false);
        EXPECT_EQ(session.GetSession()->GetStatus(), 0);
        return Shape(base);
    }

    CRulesetTable table_;
    CSentenceRecordRef sentence_;
    TreeBuilder build_;
};

TEST_F(RuleFileRunTest, ACompiledRulesetOnDiskRunsAndARecompiledOneReplacesIt) {
    compiler_.Give("add a comma", AddsMark(44));
    compiler_.Give("add a semicolon", AddsMark(59));
    {
        std::unique_ptr<CRuleFile> made = Made();
        ASSERT_EQ(made->WriteRuleset("core", "main", "add a comma", kRulesetProcedure), 0);
        ASSERT_EQ(made->CompileAndStore("main", 0), 0);
    }
    CRuleFile rules("ESGEN", kLangEnglish, kLangSpanish);
    ASSERT_TRUE(rules.IsOpen());
    EXPECT_EQ(RunMain(rules, "a"), "Root(a ,)");
    EXPECT_EQ(RunMain(rules, "b"), "Root(b ,)");

    const std::int32_t changes = rules.GetChangeCount();
    ASSERT_EQ(rules.WriteRuleset("core", "main", "add a semicolon", kRulesetProcedure), 0);
    ASSERT_EQ(rules.CompileAndStore("main", 0), 0);
    EXPECT_GT(rules.GetChangeCount(), changes);
    EXPECT_EQ(RunMain(rules, "c"), "Root(c ;)");
}

} // namespace
