/*
 * Exercises the engine calls that read, edit, compile and index the rule base behind a session. A
 * call names its session by number; the engine goes through that session's direction and its
 * translator to the rule base, which holds narrow text while the engine takes and returns wide
 * text. Results travel on two channels that the tests keep apart: the returned value, and the
 * session's last error read with Error. The fixture lays out files, initializes the engine, opens
 * a session and picks a direction, in that order, and each test then changes its own copy of the
 * rule base. One table of calls with their failure answers serves two tests, one without a rule
 * base and one with a bad session number.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "engine/tests/run_directory.h"
#include "engine/tests/wide_text.h"
#include "engine/translation_engine.h"
#include "rules/rule_base.h"
#include "rules/rule_file_seams.h"

namespace {

CWideString W(const char* text) {
    return CWideString(text);
}

// An engine over the English-Spanish run directory, whose general rule
// base may be changed, and English-French, which has none (and is offered
// only once a file of that name is there).
class RuleBaseMethodsTest : public ::testing::Test {
protected:
    // The files must be laid out before Initialize, which decides the directions offered from what
    // it finds, and the session needs its direction before it has a translator to ask for a rule
    // base. A failed ASSERT here keeps the test body from running, so tests use rules_ and
    // procedure_ unchecked.
    void SetUp() override {
        run_.LayOut({{kLangEnglish, kLangSpanish}, {kLangEnglish, kLangFrench}});
        engine_.Initialize(CWideString());
        session_ = engine_.NewSession();
        engine_.SetDirection(session_, 0);
        rules_ = engine_.GetSession(session_)->direction.translator->GetRuleBase();
        ASSERT_NE(rules_, nullptr);
        // The fixture's manifest lists "main" as a Procedure, so its kind is a valid number to
        // give new rule sets. An unknown rule set answers -1, hence the check that follows.
        procedure_ = engine_.GetRuleSetKind(session_, W("main"));
        ASSERT_GE(procedure_, 0);
    }

    // Declaration order matters: run_ points the start-up sources at its directory before engine_
    // is built, and engine_ is destroyed first, while that directory and those sources are still
    // in place.
    ReportedMessages reports_;
    RunDirectory run_;
    CTranslationEngine engine_;
    std::int32_t session_ = -1;
    // Borrowed from the session's translator, not owned. It lets a test look at the rule base
    // directly, past the engine's own text conversion.
    CRuleBase* rules_ = nullptr;
    std::int32_t procedure_ = -1;
};

TEST_F(RuleBaseMethodsTest, GroupsAreWalkedInOrderToAnEmptyText) {
    ASSERT_EQ(engine_.AddRuleGroup(session_, W("A")), 0);
    EXPECT_EQ(engine_.Error(session_), 0);
    ASSERT_EQ(engine_.AddRuleGroup(session_, W("g")), 0);
    // "A" comes first although the fixture's groups, such as "Sentence", were there before it, so
    // the walk follows the names and not the order of adding.
    EXPECT_EQ(Narrow(engine_.FirstRuleGroup(session_)), "A");
    std::vector<std::string> groups;
    // The walk passes each name back to get the next one, and the limit of 20 ends the loop should
    // a walk ever run in a circle. Capitals sort before small letters, so "g" comes last, after
    // "Sentence" and "Words"; an order that ignored case would put it before them.
    for (std::string group = "A"; !group.empty() && groups.size() < 20;
         group = Narrow(engine_.NextRuleGroup(session_, W(group.c_str())))) {
        groups.push_back(group);
    }
    EXPECT_EQ(groups.back(), "g");
    EXPECT_EQ(engine_.Error(session_), 0) << "the end of the walk is no error";
    // No group is called "zzz": a walk may start from an absent name, and with nothing sorting
    // after it the answer is empty without an error.
    EXPECT_EQ(Narrow(engine_.NextRuleGroup(session_, W("zzz"))), "");
    EXPECT_EQ(engine_.Error(session_), 0);
    EXPECT_EQ(engine_.RuleGroupExists(session_, W("g")), 1);
    EXPECT_EQ(engine_.RuleGroupExists(session_, W("h")), 0);
    EXPECT_EQ(engine_.DeleteRuleGroup(session_, W("g")), 0);
    EXPECT_EQ(engine_.RuleGroupExists(session_, W("g")), 0);
}

TEST_F(RuleBaseMethodsTest, TextsReachTheRuleBaseNarrowedAndCutAtANull) {
    // U+0100 does not fit in one byte and must become '.', giving "a.b". Its low byte is 0, so
    // merely dropping the high byte would put a null in the name and leave "a".
    const char16_t wide[] = {u'a', u'\u0100', u'b', 0};
    ASSERT_EQ(engine_.AddRuleGroup(session_, CWideString(wide)), 0);
    EXPECT_TRUE(rules_->RuleGroupExists(CDynString("a.b")));
    // The null inside the array must end the name at "cd". Looking for "cdef" as well rules out a
    // conversion that skips the null and goes on.
    const char16_t withNull[] = {u'c', u'd', 0, u'e', u'f', 0};
    ASSERT_EQ(engine_.AddRuleGroup(session_, CWideString(withNull)), 0);
    EXPECT_TRUE(rules_->RuleGroupExists(CDynString("cd")));
    EXPECT_FALSE(rules_->RuleGroupExists(CDynString("cdef")));
}

TEST_F(RuleBaseMethodsTest, RuleSetsAreStoredEditedAndDeleted) {
    ASSERT_EQ(engine_.AddRuleGroup(session_, W("g")), 0);
    EXPECT_EQ(engine_.StoreRuleSet(session_, W("g"), W("r1"), W("Translations();\n"), procedure_),
              0);
    EXPECT_EQ(engine_.Error(session_), 0);
    // r1 is already stored at this point, so this pins down that adding a present name with the
    // same text and kind still answers 0.
    EXPECT_EQ(engine_.AddRuleSet(session_, W("g"), W("r1"), W("Translations();\n"), procedure_), 0);
    EXPECT_EQ(engine_.Error(session_), 0);
    EXPECT_EQ(engine_.RuleSetExists(session_, W("r1")), 1);
    EXPECT_EQ(Narrow(engine_.GetRuleSetText(session_, W("r1"))), "Translations();\n");
    EXPECT_EQ(Narrow(engine_.GetRuleSetGroup(session_, W("r1"))), "g");
    EXPECT_EQ(Narrow(engine_.FirstRuleSetOfGroup(session_, W("g"))), "r1");
    EXPECT_EQ(Narrow(engine_.NextRuleSetOfGroup(session_, W("g"), W("r1"))), "");
    EXPECT_EQ(engine_.SetRuleSetText(session_, W("r1"), W("Inflection();\n")), 0);
    EXPECT_EQ(engine_.UnlockRuleSet(session_, W("r1")), 0);
    // Read after the unlock, so the edited text has to outlast it.
    EXPECT_EQ(Narrow(engine_.GetRuleSetText(session_, W("r1"))), "Inflection();\n");
    // No group "other" was ever added, yet the update answers 0.
    EXPECT_EQ(engine_.UpdateRuleSet(session_, W("other"), W("r1"), W("main();\n"), procedure_), 0);
    EXPECT_EQ(engine_.UnlockRuleSet(session_, W("r1")), 0);
    EXPECT_EQ(Narrow(engine_.GetRuleSetGroup(session_, W("r1"))), "g")
        << "the group given does not move the rule set";
    // One more than the stored kind, so that reading it back proves a change and not the old
    // value.
    EXPECT_EQ(engine_.SetRuleSetKind(session_, W("r1"), procedure_ + 1), 0);
    EXPECT_EQ(engine_.GetRuleSetKind(session_, W("r1")), procedure_ + 1);
    EXPECT_NE(engine_.SetRuleSetText(session_, W("absent"), W("x")), 0);
    EXPECT_EQ(engine_.DeleteRuleSet(session_, W("r1")), 0);
    EXPECT_EQ(engine_.RuleSetExists(session_, W("r1")), 0);
    EXPECT_EQ(engine_.GetRuleSetKind(session_, W("r1")), -1);
}

TEST_F(RuleBaseMethodsTest, ACompileErrorAnswersMinusOneWithItsMessageAndLine) {
    ASSERT_EQ(engine_.AddRuleGroup(session_, W("g")), 0);
    ASSERT_EQ(engine_.StoreRuleSet(session_, W("g"), W("r1"), W("Translations();\n"), procedure_),
              0);
    EXPECT_EQ(engine_.AllRuleSetsCompiled(session_), 0) << "r1 is not compiled";
    EXPECT_EQ(engine_.GetCompileState(session_, W("r1")), CRuleBase::kNotCompiled);

    // The first two lines call rule sets the fixture has; only the third cannot be parsed, so the
    // line reported must be 3. The -1 is the outcome of the compilation, not an engine failure,
    // which is why Error stays 0.
    EXPECT_EQ(engine_.CompileRuleSetText(session_, W("r1"),
                                         W("Translations();\nInflection();\n<<< ==> ;\n"), 0),
              -1);
    EXPECT_EQ(engine_.Error(session_), 0);
    EXPECT_NE(Narrow(engine_.GetCompileMessage(session_)), "");
    EXPECT_EQ(engine_.GetCompileErrorLine(session_), 3)
        << "the third line of the rule set's own text, counted from 1";
    // An error on the first line is told apart from a clean compilation.
    EXPECT_EQ(engine_.CompileRuleSetText(session_, W("r1"), W("<<< ==> ;\nTranslations();\n"), 0),
              -1);
    EXPECT_EQ(engine_.GetCompileErrorLine(session_), 1);

    // This compiles the text stored for r1. Its success shows that the faulty texts given above
    // did not replace the stored one, and the message and line of the last failure must be cleared
    // with it.
    EXPECT_EQ(engine_.CompileRuleSet(session_, W("r1"), 0), 0);
    EXPECT_EQ(engine_.Error(session_), 0);
    EXPECT_EQ(Narrow(engine_.GetCompileMessage(session_)), "");
    EXPECT_EQ(engine_.GetCompileErrorLine(session_), 0);
    EXPECT_EQ(engine_.GetCompileState(session_, W("r1")), CRuleBase::kCompiled);
    // Compiling r1 alone turns the answer to 1, so the fixture's own rule sets already counted as
    // compiled.
    EXPECT_EQ(engine_.AllRuleSetsCompiled(session_), 1);
    // Any flag but 0 asks for the debugging information.
    for (const std::int32_t debug : {1, 256}) {
        // 256 has a low byte of 0: a flag cut to one byte would read as 0 and give kCompiled
        // instead of kCompiledDebug.
        EXPECT_EQ(engine_.CompileRuleSet(session_, W("r1"), debug), 0) << debug;
        EXPECT_EQ(engine_.GetCompileState(session_, W("r1")), CRuleBase::kCompiledDebug) << debug;
    }

    EXPECT_NE(engine_.CompileRuleSet(session_, W("absent"), 0), 0);
    EXPECT_EQ(engine_.Error(session_), 0) << "the status is the result";
}

TEST_F(RuleBaseMethodsTest, KeysListRuleSetsWithTheirPhases) {
    // New key names are built from the clock, so a fixed time of 1000 makes them predictable.
    SetRuleKeyClock([]() -> std::int64_t { return 1000; });
    const std::string key = Narrow(engine_.NewKey(session_));
    EXPECT_EQ(key, "_key#1000");
    // NewKey only proposes a name and reserves nothing; the name counts as taken once an entry
    // uses it. After the entry below, 1000 is in use and the next proposal is 1001.
    EXPECT_EQ(Narrow(engine_.NewKey(session_)), key) << "no key was added in between";
    ASSERT_EQ(engine_.AddKeyEntry(session_, W("main"), W(key.c_str()), 7), 0);
    EXPECT_EQ(Narrow(engine_.NewKey(session_)), "_key#1001");
    // The clock is set through a free function and does not end with the fixture, so the fixed
    // time is taken away as soon as the names are made.
    SetRuleKeyClock(nullptr);

    EXPECT_EQ(engine_.GetKeyPhase(session_, W("main"), W(key.c_str())), 7);
    // 65535 is the answer for a rule set that the key does not list, the same one the failure
    // table expects, so it cannot serve as a real phase.
    EXPECT_EQ(engine_.GetKeyPhase(session_, W("Inflection"), W(key.c_str())), 65535);
    EXPECT_EQ(Narrow(engine_.FirstRuleSetOfKey(session_, W(key.c_str()))), "main");
    EXPECT_EQ(Narrow(engine_.NextRuleSetOfKey(session_, W(key.c_str()), W("main"))), "");
    EXPECT_EQ(Narrow(engine_.FirstKeyOfRuleSet(session_, W("main"))), key);
    EXPECT_EQ(Narrow(engine_.NextKeyOfRuleSet(session_, W("main"), W(key.c_str()))), "");
    // The key was never tied to a group directly: it is found through "main", which the manifest
    // puts in the group "Sentence".
    EXPECT_EQ(Narrow(engine_.FirstKeyOfGroup(session_, W("Sentence"))), key);
    EXPECT_EQ(Narrow(engine_.NextKeyOfGroup(session_, W("Sentence"), W(key.c_str()))), "");
    EXPECT_EQ(Narrow(engine_.FirstKey(session_)), key);
    EXPECT_EQ(Narrow(engine_.NextKey(session_, W(key.c_str()))), "");
    // A key exists only through its entries, so removing its single entry makes the key itself
    // disappear from the walk.
    EXPECT_EQ(engine_.RemoveKeyEntry(session_, W("main"), W(key.c_str())), 0);
    EXPECT_EQ(Narrow(engine_.FirstKey(session_)), "");
    // Entered again so that the next call, which removes a rule set from its keys without naming
    // one, has something to remove.
    ASSERT_EQ(engine_.AddKeyEntry(session_, W("main"), W(key.c_str()), 1), 0);
    EXPECT_EQ(engine_.RemoveRuleSetFromKeys(session_, W("main")), 0);
    EXPECT_EQ(Narrow(engine_.FirstKey(session_)), "");
    EXPECT_EQ(engine_.Error(session_), 0);
}

// Each method with the answer it gives without a rule base.
struct FailureCase {
    // Printed when a check fails, since the loops over the table would not otherwise show which
    // call went wrong.
    const char* method;
    // Takes the engine and session as arguments so that the same call can run against different
    // sessions, and gives its answer as text so that numbers and names fit one table.
    std::function<std::string(CTranslationEngine&, std::int32_t)> call;
    // Texts fail with an empty string, yes-or-no questions with 0, the phase with 65535 and the
    // other numbers with -1. For the compile error line, -1 keeps a failure apart from the 0 of a
    // clean compilation.
    std::string failure;
};

std::string Number(std::int32_t value) {
    return std::to_string(value);
}

std::vector<FailureCase> FailureCases() {
    // The lambdas capture these by value because they are called after this function has returned.
    const CWideString a("a");
    const CWideString b("b");
    using E = CTranslationEngine;
    return {
        {"AddRuleGroup", [a](E& e, std::int32_t s) { return Number(e.AddRuleGroup(s, a)); }, "-1"},
        {"DeleteRuleGroup", [a](E& e, std::int32_t s) { return Number(e.DeleteRuleGroup(s, a)); },
         "-1"},
        {"FirstRuleGroup", [](E& e, std::int32_t s) { return Narrow(e.FirstRuleGroup(s)); }, ""},
        {"NextRuleGroup", [a](E& e, std::int32_t s) { return Narrow(e.NextRuleGroup(s, a)); }, ""},
        {"RuleGroupExists", [a](E& e, std::int32_t s) { return Number(e.RuleGroupExists(s, a)); },
         "0"},
        {"RuleSetExists", [a](E& e, std::int32_t s) { return Number(e.RuleSetExists(s, a)); }, "0"},
        {"GetRuleSetText", [a](E& e, std::int32_t s) { return Narrow(e.GetRuleSetText(s, a)); },
         ""},
        {"SetRuleSetText",
         [a, b](E& e, std::int32_t s) { return Number(e.SetRuleSetText(s, a, b)); }, "-1"},
        {"GetRuleSetGroup", [a](E& e, std::int32_t s) { return Narrow(e.GetRuleSetGroup(s, a)); },
         ""},
        {"LockRuleSet", [a](E& e, std::int32_t s) { return Number(e.LockRuleSet(s, a)); }, "-1"},
        {"UnlockRuleSet", [a](E& e, std::int32_t s) { return Number(e.UnlockRuleSet(s, a)); },
         "-1"},
        {"UpdateRuleSet",
         [a, b](E& e, std::int32_t s) { return Number(e.UpdateRuleSet(s, a, b, b, 1)); }, "-1"},
        {"FirstRuleSetOfGroup",
         [a](E& e, std::int32_t s) { return Narrow(e.FirstRuleSetOfGroup(s, a)); }, ""},
        {"NextRuleSetOfGroup",
         [a, b](E& e, std::int32_t s) { return Narrow(e.NextRuleSetOfGroup(s, a, b)); }, ""},
        {"StoreRuleSet",
         [a, b](E& e, std::int32_t s) { return Number(e.StoreRuleSet(s, a, b, b, 1)); }, "-1"},
        {"DeleteRuleSet", [a](E& e, std::int32_t s) { return Number(e.DeleteRuleSet(s, a)); },
         "-1"},
        {"AddRuleSet", [a, b](E& e, std::int32_t s) { return Number(e.AddRuleSet(s, a, b, b, 1)); },
         "-1"},
        {"CompileRuleSet", [a](E& e, std::int32_t s) { return Number(e.CompileRuleSet(s, a, 0)); },
         "-1"},
        {"CompileRuleSetText",
         [a, b](E& e, std::int32_t s) { return Number(e.CompileRuleSetText(s, a, b, 0)); }, "-1"},
        {"GetCompileMessage", [](E& e, std::int32_t s) { return Narrow(e.GetCompileMessage(s)); },
         ""},
        {"GetCompileErrorLine",
         [](E& e, std::int32_t s) { return Number(e.GetCompileErrorLine(s)); }, "-1"},
        {"GetCompileState", [a](E& e, std::int32_t s) { return Number(e.GetCompileState(s, a)); },
         "-1"},
        {"AllRuleSetsCompiled",
         [](E& e, std::int32_t s) { return Number(e.AllRuleSetsCompiled(s)); }, "0"},
        {"GetRuleSetKind", [a](E& e, std::int32_t s) { return Number(e.GetRuleSetKind(s, a)); },
         "-1"},
        {"SetRuleSetKind", [a](E& e, std::int32_t s) { return Number(e.SetRuleSetKind(s, a, 1)); },
         "-1"},
        {"FirstKey", [](E& e, std::int32_t s) { return Narrow(e.FirstKey(s)); }, ""},
        {"NextKey", [a](E& e, std::int32_t s) { return Narrow(e.NextKey(s, a)); }, ""},
        {"FirstKeyOfGroup", [a](E& e, std::int32_t s) { return Narrow(e.FirstKeyOfGroup(s, a)); },
         ""},
        {"NextKeyOfGroup",
         [a, b](E& e, std::int32_t s) { return Narrow(e.NextKeyOfGroup(s, a, b)); }, ""},
        {"FirstKeyOfRuleSet",
         [a](E& e, std::int32_t s) { return Narrow(e.FirstKeyOfRuleSet(s, a)); }, ""},
        {"NextKeyOfRuleSet",
         [a, b](E& e, std::int32_t s) { return Narrow(e.NextKeyOfRuleSet(s, a, b)); }, ""},
        {"FirstRuleSetOfKey",
         [a](E& e, std::int32_t s) { return Narrow(e.FirstRuleSetOfKey(s, a)); }, ""},
        {"NextRuleSetOfKey",
         [a, b](E& e, std::int32_t s) { return Narrow(e.NextRuleSetOfKey(s, a, b)); }, ""},
        {"GetKeyPhase", [a, b](E& e, std::int32_t s) { return Number(e.GetKeyPhase(s, a, b)); },
         "65535"},
        {"AddKeyEntry", [a, b](E& e, std::int32_t s) { return Number(e.AddKeyEntry(s, a, b, 1)); },
         "-1"},
        {"RemoveKeyEntry",
         [a, b](E& e, std::int32_t s) { return Number(e.RemoveKeyEntry(s, a, b)); }, "-1"},
        {"RemoveRuleSetFromKeys",
         [a](E& e, std::int32_t s) { return Number(e.RemoveRuleSetFromKeys(s, a)); }, "-1"},
        {"NewKey", [](E& e, std::int32_t s) { return Narrow(e.NewKey(s)); }, ""},
    };
}

TEST_F(RuleBaseMethodsTest, WithoutARuleBaseEveryMethodFailsWithError1) {
    // A direction is offered once its rule base is there; one that does not
    // open leaves the direction without a rule base.
    run_.Dir().Write("EFGEN.RUL", "no rule base");
    // SetUp initialized the engine before EFGEN.RUL was there, so it must start again for the new
    // direction to be offered.
    engine_.Initialize(CWideString());
    std::int32_t toFrench = -1;
    for (std::int32_t direction = 0; direction < engine_.DirectionCount(); ++direction) {
        // Found by its target language, because the position of a direction depends on which ones
        // are offered.
        if (engine_.TargetLang(direction) == 12) {
            toFrench = direction;
        }
    }
    ASSERT_GE(toFrench, 0);
    const std::int32_t french = engine_.NewSession();
    engine_.SetDirection(french, toFrench);
    // Makes sure the session really has the French direction, so that the failures below come from
    // the missing rule base and not from a missing direction.
    ASSERT_EQ(engine_.SessionTargetLang(french), 12);
    const std::vector<FailureCase> cases = FailureCases();
    // Ties the table to its present size; a case added or dropped has to be matched here.
    ASSERT_EQ(cases.size(), 38u);
    for (const FailureCase& c : cases) {
        EXPECT_EQ(c.call(engine_, french), c.failure) << c.method;
        EXPECT_EQ(engine_.Error(french), 1) << c.method;
    }
}

TEST_F(RuleBaseMethodsTest, ABadSessionFailsAndTouchesNoSession) {
    // A marker that no call in the table is expected to set, so any write to the good session's
    // error shows up at the end.
    engine_.GetSession(session_)->last_error = 77;
    for (const FailureCase& c : FailureCases()) {
        // SetUp opened a single session, so the number after it is unused; -1 covers the negative
        // side.
        EXPECT_EQ(c.call(engine_, session_ + 1), c.failure) << c.method;
        EXPECT_EQ(c.call(engine_, -1), c.failure) << c.method;
    }
    EXPECT_EQ(engine_.Error(session_), 77);
    EXPECT_FALSE(rules_->RuleGroupExists(CDynString("a")));
}

} // namespace
