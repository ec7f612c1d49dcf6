// The interpreter's verb-frame instructions: what they push and pop with
// and without a frame, the nodes they make current and the changes they
// make through the frame.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "model/access_path.h"
#include "rules/tests/rule_test_support.h"

namespace {

using Reading = FakeWordAnalyzer::Reading;

// An instruction: its name and its constant (none, a number or a text).
struct Op {
    const char* name;
    std::variant<std::monostate, std::int32_t, const char*> constant;
};

class VerbFrameInstructionsTest : public RuleRunTest {
protected:
    VerbFrameInstructionsTest() {
        build_.Words().AddWord("look", {Reading("mirar", kPosVerb)});
        build_.Words().AddWord("behave", {Reading("portarse", kPosVerb, "", 1u << 7)});
        build_.Words().AddWord("quickly",
                               {Reading("rapido", kPosAdverb), Reading("deprisa", kPosAdverb)});
        build_.Words().AddWord("at", {Reading("a", kPosPreposition)});
    }

    CNodeRef Headed(std::int32_t type, std::initializer_list<CNodeRef> children) {
        const CNodeRef group = build_.Group(type, children);
        group.SetPrimaryRef(group.GetFirstChild());
        return group;
    }

    // Statement(VerbPhrase(VerbBar(<verb>) AdverbGroup(quickly)
    // Object(NounPhrase(book)) Object(PrepositionPhrase(at noon)))), the
    // first object a direct one.
    CNodeRef Clause(const char* verb = "look") {
        bar_ = Headed(kNodeVerbBar, {build_.Word(verb)});
        adverbs_ = build_.Group(kNodeAdverbGroup, {build_.Word("quickly")});
        direct_ = build_.Object(kValueSxDirect, {build_.NounPhrase("book")});
        prepositional_ = build_.Object(0, {build_.PrepPhrase("at", "noon")});
        phrase_ = build_.Group(kNodeVerbPhrase, {bar_, adverbs_, direct_, prepositional_});
        return build_.Group(kNodeStatement, {phrase_});
    }

    // Runs InitFrame and then `ops` as a Procedure over a root whose last
    // child is `clause`; the stack afterwards, bottom first, as "1 0 7"
    // (texts in quotes).
    std::string Run(const CNodeRef& clause, const std::vector<Op>& ops) {
        RuleAssembler code;
        code.Emit("InitFrame");
        for (const Op& op : ops) {
            if (std::holds_alternative<std::monostate>(op.constant)) {
                code.Emit(op.name);
            } else if (const auto* number = std::get_if<std::int32_t>(&op.constant)) {
                code.Emit(op.name, {code.Value(CAttrValue(*number))});
            } else {
                code.Emit(op.name,
                          {code.Value(CAttrValue(CDynString(std::get<const char*>(op.constant))))});
            }
        }
        code.Emit("Return");
        rules_.RaiseChangeCount();
        Put("p", code, kRulesetProcedure);
        root_ = build_.Root({clause});
        session_ = Started("p", root_);
        EXPECT_EQ(session_.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);
        EXPECT_EQ(session_.GetSession()->GetStatus(), 0);
        EXPECT_TRUE(ReportedMessages::Texts().empty());
        const CRuleActivation* act = session_.GetSession()->GetActivation();
        std::string stack;
        for (std::uint32_t i = 0; i < act->depth; ++i) {
            const CAttrValue& value = act->stack[i];
            stack += (i != 0 ? " " : "") + (value.GetKind() == CAttrValue::kKindText
                                                ? "\"" + std::string(value.ToText().GetStr()) + "\""
                                                : std::to_string(value.AsNumber()));
        }
        return stack;
    }

    // The node the activation's current cursor stands on after the run.
    std::string Current() const {
        return Shape(session_.GetSession()->GetActivation()->current.GetNode());
    }
    bool HasFrame() const { return session_.GetSession()->GetActivation()->verb_frame != nullptr; }

    CNodeRef bar_, adverbs_, direct_, prepositional_, phrase_, root_;
    CRuleSessionRef session_ = Session();
};

TEST_F(VerbFrameInstructionsTest, WithoutAFrameTestsAreFalseAndActionsOnlyPop) {
    const std::int32_t direct = kValueSxDirect;
    const std::vector<Op> tests = {{"MatchVerb", "look"},
                                   {"Particle", "at"},
                                   {"Obj", direct},
                                   {"MatchParticleObject", direct},
                                   {"Adv", "quickly"}};
    const std::vector<Op> actions = {
        {"PushCValue", 7},        {"PushCValue", 8},         {"AddObj", direct},
        {"Make", direct},         {"PushCValue", "quickly"}, {"MakeAdverb", "deprisa"},
        {"ChangeVerb", "buscar"}, {"DeleteObject", direct},  {"DeleteObject", "quickly"},
        {"DeleteParticle", {}},   {"AddParticle", "up"},     {"GotoVerb", {}},
        {"RemoveReferenced", {}}, {"FinishFrameRule", {}}};
    // Not a clause; a clause without a verb phrase.
    for (const CNodeRef& clause :
         {build_.NounPhrase("book"),
          build_.Group(kNodeStatement, {Headed(kNodeVerbBar, {build_.Word("look")})})}) {
        const std::string shape = Shape(clause);
        EXPECT_EQ(Run(clause, tests), "0 0 0 0 0");
        EXPECT_FALSE(HasFrame());
        // AddObj pops nothing, so Make takes the 8; MakeAdverb pops its
        // value too.
        EXPECT_EQ(Run(clause, actions), "7");
        EXPECT_EQ(Shape(clause), shape);
        EXPECT_EQ(Current(), shape);
    }
}

TEST_F(VerbFrameInstructionsTest, TestsOfTheFrameAndTheNodesTheyMakeCurrent) {
    const CNodeRef clause = Clause();
    EXPECT_EQ(Run(clause, {{"MatchVerb", "look"},
                           {"MatchVerb", "walk"},
                           {"MatchVerb", "look oneself"},
                           {"Adv", kValueSxDirect},
                           {"Adv", "slowly"}}),
              "1 0 0 0 0");
    EXPECT_TRUE(HasFrame());
    EXPECT_EQ(Run(clause, {{"Obj", "at"}, {"Obj", 0}, {"Obj", "noon"}, {"Particle", "at"}}),
              "1 0 0 0");

    const struct {
        Op op;
        const char* current;
    } moves[] = {
        {{"Adv", "quickly"}, "quickly"},
        {{"Obj", kValueSxDirect}, "Object(NounPhrase(book))"},
        {{"MatchParticleObject", "at"},
         "Object(PrepositionPhrase(PrepositionBar(at) NounPhrase(noon)))"},
        {{"GotoVerb", {}}, "look"},
    };
    for (const auto& move : moves) {
        Run(clause, {move.op});
        EXPECT_EQ(Current(), move.current) << move.op.name;
    }
}

TEST_F(VerbFrameInstructionsTest, MatchVerbWithTheReflexiveMarkerAsksForAReflexiveVerb) {
    EXPECT_EQ(Run(Clause("behave"), {{"MatchVerb", "behave oneself"}, {"MatchVerb", "behave"}}),
              "1 1");
    EXPECT_EQ(Run(Clause("look"), {{"MatchVerb", "look oneself"}, {"MatchVerb", "look"}}), "0 1");

    // PreventLexical: no verb matches.
    const CNodeRef clause = Clause("look");
    bar_.SetSynthAttr(CAccessPath(), kAttrPreventLexical, CAttrValue(1));
    EXPECT_EQ(Run(clause, {{"MatchVerb", "look"}}), "0");
}

TEST_F(VerbFrameInstructionsTest, ActionsChangeTheClauseThroughTheFrame) {
    // Make pops the slot's selector and remakes the slot as the constant
    // says; the cursor goes to the slot.
    Run(Clause(), {{"PushCValue", "at"}, {"Make", kValueSxDirect}});
    EXPECT_EQ(Shape(prepositional_), "Object(NounPhrase(noon))");
    EXPECT_EQ(Current(), "Object(NounPhrase(noon))");

    // A selector that chooses no slot only pops.
    EXPECT_EQ(Run(Clause(), {{"PushCValue", 9}, {"PushCValue", "with"}, {"Make", 0}}), "9");
    EXPECT_EQ(Shape(prepositional_),
              "Object(PrepositionPhrase(PrepositionBar(at) NounPhrase(noon)))");

    // AddObj pops the head word, then the determiner.
    EXPECT_EQ(Run(Clause(), {{"PushCValue", 5},
                             {"PushCValue", ""},
                             {"PushCValue", "it"},
                             {"AddObj", kValueSxIndirect}}),
              "5");
    EXPECT_EQ(Shape(adverbs_.GetNextSibling()), "Object(NounPhrase(NounBar(it)))");

    // MakeAdverb: the adverb named by the value takes the constant's word
    // and becomes current; a number constant changes nothing.
    const CNodeRef clause = Clause();
    Run(clause, {{"PushCValue", "quickly"}, {"MakeAdverb", 3}});
    const CNodeRef adverb = adverbs_.GetFirstChild();
    EXPECT_EQ(adverb.GetEntry(CAccessPath::OnSide(1)).GetRoot(), CDynString("rapido"));
    EXPECT_EQ(Current(), Shape(clause));
    Run(Clause(), {{"PushCValue", "quickly"}, {"MakeAdverb", "deprisa"}});
    EXPECT_EQ(adverbs_.GetFirstChild().GetEntry(CAccessPath::OnSide(1)).GetRoot(),
              CDynString("deprisa"));
    EXPECT_EQ(Current(), "quickly");

    // Delete: a slot, else an adverb by its word.
    Run(Clause(), {{"DeleteObject", kValueSxDirect}, {"DeleteObject", "quickly"}});
    EXPECT_EQ(Shape(phrase_), "VerbPhrase(VerbBar(look) AdverbGroup "
                              "Object(PrepositionPhrase(PrepositionBar(at) NounPhrase(noon))))");

    // ChangeVerb gives the verb its target verb; FinishFrameRule ends the
    // frame.
    Run(Clause(), {{"ChangeVerb", "buscar"}, {"FinishFrameRule", {}}});
    EXPECT_EQ(bar_.GetFirstChild().GetEntry(CAccessPath::OnSide(1)).GetRoot(),
              CDynString("buscar"));
    EXPECT_FALSE(HasFrame());
}

} // namespace
