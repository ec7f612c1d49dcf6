/*
 * Checks that rule-base requests made through a LanguagePairRef arrive intact at the engine and
 * that the engine's answers come back unchanged. A recording engine turns each overridden call
 * into one line of text and answers with either a number or a text built from that line. A table
 * pairs a request, written as a lambda on the reference, with the line it must leave behind and
 * the answer it must return. The test runs the rows in turn against one engine and one reference,
 * so the recorded line is shared state that has to be cleared between rows.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/tests/engine_interface_stub.h"

namespace {

using Text = const CWideString&;

// The returned std::string copies the characters before the temporary narrow string is destroyed
// at the end of the statement, so no pointer into it outlives the call.
std::string N(Text text) {
    return WideToDynString(text).GetStr();
}

// Records each rule-base call as "Method session arguments" and answers
// with a value that names the method, so that a request that reaches the
// wrong method, drops or swaps an argument, or loses the answer shows.
class RecordingRuleEngine : public CEngineInterfaceStub {
public:
    // Holds the latest call only; a second engine call within one request would overwrite the
    // first.
    std::string call;

    // Used by the overrides that answer with a number. No two of them pass the same number, and a
    // new override has to keep it that way, or a mix-up between two methods could go unseen in the
    // answer.
    std::int32_t Did(const std::string& text, std::int32_t answer) {
        call = text;
        return answer;
    }
    // The answer repeats the whole recorded line, so it depends on the arguments as well as the
    // method: NextKey on session 5 with "k" answers "answer of NextKey 5 k".
    CWideString Said(const std::string& text) {
        call = text;
        return DynToWideString(CDynString(("answer of " + text).c_str()));
    }
    // The leading space is the separator, which lets the same helper append trailing integer
    // arguments: S(12) gives " 12".
    static std::string S(std::int32_t session) { return " " + std::to_string(session); }

    std::int32_t AddRuleGroup(std::int32_t s, Text g) override {
        return Did("AddRuleGroup" + S(s) + " " + N(g), 7);
    }
    CWideString NextRuleGroup(std::int32_t s, Text g) override {
        return Said("NextRuleGroup" + S(s) + " " + N(g));
    }
    std::int32_t RuleGroupExists(std::int32_t s, Text g) override {
        return Did("RuleGroupExists" + S(s) + " " + N(g), 12);
    }
    CWideString GetRuleSetText(std::int32_t s, Text r) override {
        return Said("GetRuleSetText" + S(s) + " " + N(r));
    }
    CWideString GetRuleSetGroup(std::int32_t s, Text r) override {
        return Said("GetRuleSetGroup" + S(s) + " " + N(r));
    }
    std::int32_t UnlockRuleSet(std::int32_t s, Text r) override {
        return Did("UnlockRuleSet" + S(s) + " " + N(r), 17);
    }
    std::int32_t LockRuleSet(std::int32_t s, Text r) override {
        return Did("LockRuleSet" + S(s) + " " + N(r), 18);
    }
    CWideString FirstRuleSetOfGroup(std::int32_t s, Text g) override {
        return Said("FirstRuleSetOfGroup" + S(s) + " " + N(g));
    }
    // The group comes before the rule set here, and the line keeps the parameter order.
    CWideString NextRuleSetOfGroup(std::int32_t s, Text g, Text r) override {
        return Said("NextRuleSetOfGroup" + S(s) + " " + N(g) + " " + N(r));
    }
    // With session 5, texts g, r, t and kind 12 the line reads "AddRuleSet 5 g r t 12".
    std::int32_t AddRuleSet(std::int32_t s, Text g, Text r, Text t, std::int32_t k) override {
        return Did("AddRuleSet" + S(s) + " " + N(g) + " " + N(r) + " " + N(t) + S(k), 21);
    }
    std::int32_t StoreRuleSet(std::int32_t s, Text g, Text r, Text t, std::int32_t k) override {
        return Did("StoreRuleSet" + S(s) + " " + N(g) + " " + N(r) + " " + N(t) + S(k), 22);
    }
    std::int32_t DeleteRuleSet(std::int32_t s, Text r) override {
        return Did("DeleteRuleSet" + S(s) + " " + N(r), 23);
    }
    std::int32_t CompileRuleSet(std::int32_t s, Text r, std::int32_t d) override {
        return Did("CompileRuleSet" + S(s) + " " + N(r) + S(d), 24);
    }
    std::int32_t GetCompileState(std::int32_t s, Text r) override {
        return Did("GetCompileState" + S(s) + " " + N(r), 28);
    }
    std::int32_t GetRuleSetKind(std::int32_t s, Text r) override {
        return Did("GetRuleSetKind" + S(s) + " " + N(r), 32);
    }
    std::int32_t UpdateRuleSet(std::int32_t s, Text g, Text r, Text t, std::int32_t k) override {
        return Did("UpdateRuleSet" + S(s) + " " + N(g) + " " + N(r) + " " + N(t) + S(k), 34);
    }
    CWideString NextKey(std::int32_t s, Text k) override {
        return Said("NextKey" + S(s) + " " + N(k));
    }
    CWideString FirstKeyOfRuleSet(std::int32_t s, Text r) override {
        return Said("FirstKeyOfRuleSet" + S(s) + " " + N(r));
    }
    CWideString NextKeyOfRuleSet(std::int32_t s, Text r, Text k) override {
        return Said("NextKeyOfRuleSet" + S(s) + " " + N(r) + " " + N(k));
    }
    CWideString FirstRuleSetOfKey(std::int32_t s, Text k) override {
        return Said("FirstRuleSetOfKey" + S(s) + " " + N(k));
    }
    // Takes the key before the rule set, the reverse of NextKeyOfRuleSet, so the two are easy to
    // confuse when editing.
    CWideString NextRuleSetOfKey(std::int32_t s, Text k, Text r) override {
        return Said("NextRuleSetOfKey" + S(s) + " " + N(k) + " " + N(r));
    }
    std::int32_t GetKeyPhase(std::int32_t s, Text r, Text k) override {
        return Did("GetKeyPhase" + S(s) + " " + N(r) + " " + N(k), 44);
    }
    std::int32_t AddKeyEntry(std::int32_t s, Text r, Text k, std::int32_t p) override {
        return Did("AddKeyEntry" + S(s) + " " + N(r) + " " + N(k) + S(p), 45);
    }
    std::int32_t RemoveRuleSetFromKeys(std::int32_t s, Text r) override {
        return Did("RemoveRuleSetFromKeys" + S(s) + " " + N(r), 47);
    }
};

// The wide string is a temporary that lives until the end of the full expression, long enough for
// the request it is passed to.
CWideString W(const char* text) {
    return DynToWideString(CDynString(text));
}

// Brings numeric answers to text so that one std::function type fits both kinds of request.
std::string Number(std::int32_t value) {
    return std::to_string(value);
}

// Every rule-base request of the reference reaches the engine method of
// its name on the reference's session, with its arguments in order, and
// hands the engine's answer back.
TEST(LanguagePairRulesTest, EachRequestReachesItsEngineMethod) {
    using P = const LanguagePairRef&;
    // An empty answer marks a request that returns text; its expected value is built from the
    // recorded line instead. The texts within a row differ from each other, so swapped arguments
    // change the line, and the trailing integers 12, 1, 13 and 3 differ from session 5, so an
    // integer swapped with the session shows too.
    const struct {
        // The reference is passed as const, so a request listed here must be callable on a const
        // LanguagePairRef.
        std::function<std::string(P)> request;
        const char* call;
        std::string answer;
    } cases[] = {
        {[](P p) { return Number(p.AddRuleGroup(W("g"))); }, "AddRuleGroup 5 g", "7"},
        {[](P p) { return N(p.NextRuleGroup(W("g"))); }, "NextRuleGroup 5 g", ""},
        {[](P p) { return Number(p.RuleGroupExists(W("g"))); }, "RuleGroupExists 5 g", "12"},
        {[](P p) { return N(p.GetRuleSetText(W("r"))); }, "GetRuleSetText 5 r", ""},
        {[](P p) { return N(p.GetRuleSetGroup(W("r"))); }, "GetRuleSetGroup 5 r", ""},
        {[](P p) { return Number(p.UnlockRuleSet(W("r"))); }, "UnlockRuleSet 5 r", "17"},
        {[](P p) { return Number(p.LockRuleSet(W("r"))); }, "LockRuleSet 5 r", "18"},
        {[](P p) { return N(p.FirstRuleSetOfGroup(W("g"))); }, "FirstRuleSetOfGroup 5 g", ""},
        {[](P p) { return N(p.NextRuleSetOfGroup(W("g"), W("r"))); }, "NextRuleSetOfGroup 5 g r",
         ""},
        {[](P p) { return Number(p.AddRuleSet(W("g"), W("r"), W("t"), 12)); },
         "AddRuleSet 5 g r t 12", "21"},
        {[](P p) { return Number(p.DeleteRuleSet(W("r"))); }, "DeleteRuleSet 5 r", "23"},
        {[](P p) { return Number(p.CompileRuleSet(W("r"), 1)); }, "CompileRuleSet 5 r 1", "24"},
        {[](P p) { return Number(p.GetCompileState(W("r"))); }, "GetCompileState 5 r", "28"},
        {[](P p) { return Number(p.GetRuleSetKind(W("r"))); }, "GetRuleSetKind 5 r", "32"},
        {[](P p) { return Number(p.UpdateRuleSet(W("g"), W("r"), W("t"), 13)); },
         "UpdateRuleSet 5 g r t 13", "34"},
        {[](P p) { return N(p.NextKey(W("k"))); }, "NextKey 5 k", ""},
        {[](P p) { return N(p.FirstKeyOfRuleSet(W("r"))); }, "FirstKeyOfRuleSet 5 r", ""},
        {[](P p) { return N(p.NextKeyOfRuleSet(W("r"), W("k"))); }, "NextKeyOfRuleSet 5 r k", ""},
        {[](P p) { return N(p.FirstRuleSetOfKey(W("k"))); }, "FirstRuleSetOfKey 5 k", ""},
        {[](P p) { return N(p.NextRuleSetOfKey(W("k"), W("r"))); }, "NextRuleSetOfKey 5 k r", ""},
        {[](P p) { return Number(p.GetKeyPhase(W("r"), W("k"))); }, "GetKeyPhase 5 r k", "44"},
        {[](P p) { return Number(p.AddKeyEntry(W("r"), W("k"), 3)); }, "AddKeyEntry 5 r k 3", "45"},
        {[](P p) { return Number(p.RemoveRuleSetFromKeys(W("r"))); }, "RemoveRuleSetFromKeys 5 r",
         "47"},
    };
    // Declared before the reference that is given its address, so it is destroyed after it.
    RecordingRuleEngine engine;
    const LanguagePairRef pair(&engine, 5);
    for (const auto& row : cases) {
        // Without this, a request that never reached the recorder would be compared with the line
        // of the row before, and the failure would point at the wrong call.
        engine.call.clear();
        // Must run before the checks below, because the request is what fills engine.call.
        const std::string answer = row.request(pair);
        EXPECT_EQ(engine.call, row.call);
        // A text answer names the call that gave it.
        EXPECT_EQ(answer, row.answer.empty() ? "answer of " + engine.call : row.answer) << row.call;
    }
}

} // namespace
