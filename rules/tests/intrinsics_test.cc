// The intrinsic procedures: inflection by the target generator and the
// register of noun phrases for pronouns and verbs.

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "model/word_record_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rules/intrinsics.h"
#include "rules/tests/generating_analyzer.h"
#include "rules/tests/rule_test_support.h"

namespace {

using Values = std::array<std::int32_t, 4>;

// Checks the intrinsic procedures against a session whose target analyzer records what the
// generator is asked. Most tests call an intrinsic directly on one node through Call; one goes
// through the CallIntrinsic instruction of a running program. Results are read back in two ways:
// from the recorded generator calls, and from attributes the intrinsic wrote on the target side of
// the node. The register of noun phrases lives in the session, so within a test the order of the
// calls decides which noun phrase is the latest.
class IntrinsicTest : public RuleRunTest {
protected:
    void SetUp() override {
        session_ = CRuleSessionRef(CRuleSession::kRunTranslate, build_.Analyzer(), target_,
                                   &sentence_, &table_, 0, nullptr, nullptr);
        build_.Words().AddWord("people", {{"gente", kPosNoun}});
        build_.Words().AddWord("car", {{"coche", kPosNoun}});
        build_.Words().AddWord("go", {{"ir", kPosVerb}});
    }

    // The cursor is opened on the node's parent, so the node must already hang in a tree when this
    // is called.
    void Call(const CNodeRef& node, std::int32_t code) {
        CNodeCursor cursor(node.GetParent(), CNodeRef());
        cursor.SetCurrentNode(node);
        CallIntrinsic(*session_.GetSession(), cursor, code);
    }

    // A noun phrase's word with its Person, Number, Gender and Human on
    // both sides.
    static CNodeRef WithValues(CNodeRef node, const Values& values) {
        // The order Person, Number, Gender, Human is the layout of Values. Antecedent reads in the
        // same order, which lets the tests compare whole arrays.
        const std::int32_t attributes[] = {kAttrPerson, kAttrNumber, kAttrGender, kAttrHuman};
        for (std::uint32_t side : {0u, 1u}) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                TreeBuilder::With(node, attributes[i], values[i], side);
            }
        }
        return node;
    }

    // Reads what the intrinsics wrote on the target side. An attribute that was not set reads as
    // 0, so a 0 in an expected array means nothing was taken over.
    static Values Antecedent(const CNodeRef& node) {
        const CAccessPath target = CAccessPath::OnSide(1);
        Values values{};
        const std::int32_t attributes[] = {kAttrAntecedentPerson, kAttrAntecedentNumber,
                                           kAttrAntecedentGender, kAttrAntecedentHuman};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = node.GetSynthAttr(target, attributes[i]).AsNumber();
        }
        return values;
    }

    // Declared before the analyzer and the session on purpose: members are destroyed in reverse
    // order, and the generator inside the analyzer keeps writing to this vector by reference.
    std::vector<CRecordingGenerator::Call> calls_;
    CWordAnalyzer target_{new (std::nothrow)
                              GeneratingAnalyzer(kLangSpanish, kLangEnglish, calls_)};
    CRuleSessionRef session_;
};

TEST_F(IntrinsicTest, InflectionTakesTheMarkedSlotsOfTheWordRecord) {
    CWordRecordRef record;
    // The last argument marks a slot. Tense and Number are marked and must reach the word, while
    // the third person in slot 6 is not and must stay away.
    record.SetPos(4, kValueTnsPastTense, true);
    record.SetPos(5, kValueNumPlural, true);
    record.SetPos(6, kValueThirdPerson, false);
    sentence_.SetWordRecord(1, record);
    // SupplementId 2 finds the record stored at index 1: the id is one above the index, so 0 can
    // stand for a word without a record.
    const CNodeRef cars = TreeBuilder::With(build_.Word("car"), kAttrSupplementId, 2);
    const CNodeRef bare = build_.Word("go");
    // The word cars comes last because a Procedure starts at the base's last child, and that is
    // the node the instruction works on.
    const CNodeRef root = build_.Root({bare, cars});

    // Through the instruction, on the current node of a Procedure: the
    // base node's last child.
    RuleAssembler code;
    code.Emit("CallIntrinsic", {kIntrinsicInflectWord});
    // 299 and 305 lie just outside the range of intrinsic codes on either side. They are passed
    // over without ending the run.
    code.Emit("CallIntrinsic", {299});
    code.Emit("CallIntrinsic", {305});
    code.Emit("Return");
    Put("p", code, kRulesetProcedure);
    ASSERT_TRUE(session_.Start(CScanTokenListRef(), &rules_, "p", root, false));
    EXPECT_EQ(session_.GetSession()->Run(CRuleSession::kStepRun), CRuleSession::kEnded);

    ASSERT_EQ(calls_.size(), 1u) << "codes other than 300 to 304 do nothing";
    EXPECT_EQ(calls_[0].operation, "InflectWord");
    EXPECT_TRUE(calls_[0].node.IsSame(cars));
    EXPECT_TRUE(calls_[0].base.IsSame(root));
    EXPECT_EQ(calls_[0].analyzer, &session_.GetSession()->GetTargetAnalyzer());
    EXPECT_EQ(calls_[0].context, &session_.GetSession()->GetSourceAnalyzer());
    CAccessPath primaryTarget = CAccessPath::OnSide(1);
    primaryTarget.SetAccessMode(CAccessPath::kAccessPrimary);
    EXPECT_EQ(cars.GetSynthAttr(primaryTarget, kAttrTense).AsNumber(), kValueTnsPastTense);
    EXPECT_EQ(cars.GetSynthAttr(primaryTarget, kAttrNumber).AsNumber(), kValueNumPlural);
    EXPECT_EQ(cars.GetSynthAttr(primaryTarget, kAttrPerson).AsNumber(), 0) << "not marked";

    // The word go has no SupplementId, so the generator is still called but no slot is copied to
    // the node first.
    Call(bare, kIntrinsicInflectVerb);
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[1].operation, "InflectVerb");
    EXPECT_EQ(bare.GetSynthAttr(primaryTarget, kAttrTense).AsNumber(), 0)
        << "no SupplementId, no word record";
}

TEST_F(IntrinsicTest, AVerbTakesTheLatestNounPhraseItAgreesWith) {
    const Values firstPlural = {kValueFirstPerson, kValueNumPlural, 0, kValueHuman};
    const Values thirdSingular = {kValueThirdPerson, kValueNumSingular, kValueGenMasculine,
                                  kValueNonHuman};
    const CNodeRef people = WithValues(build_.Word("people"), firstPlural);
    const CNodeRef car = WithValues(build_.Word("car"), thirdSingular);
    CNodeRef go = build_.Word("go");
    // The verb is marked as agreeing with both noun phrases, so agreement cannot decide between
    // them and only the order of recording does.
    TreeBuilder::With(go, kAttrCWFirstPlural, kValueTrue);
    TreeBuilder::With(go, kAttrCWThirdSingular, kValueTrue);
    const CNodeRef root = build_.Root({people, car, go});

    // Classifying a verb leaves the stamp counter at 0, so the two nouns below are the first
    // entries of the register.
    Call(go, kIntrinsicClassifyNP);
    EXPECT_EQ(session_.GetSession()->GetTreeTable().GetStampCounter(), 0u)
        << "only nouns are recorded";
    Call(people, kIntrinsicClassifyNP);
    // Recorded after people, car is the latest match, and the verb takes its third person
    // singular.
    Call(car, kIntrinsicClassifyNP);
    Call(go, kIntrinsicCheckVerbAntecedent);
    EXPECT_EQ(Antecedent(go), thirdSingular);
    // Recording people a second time makes it the latest again, so the verb's earlier values are
    // replaced by the first person plural.
    Call(people, kIntrinsicClassifyNP);
    Call(go, kIntrinsicCheckVerbAntecedent);
    EXPECT_EQ(Antecedent(go), firstPlural);
}

TEST_F(IntrinsicTest, APronounKeepsItsOwnValuesAndTakesTheMissingOnes) {
    const Values car = {kValueThirdPerson, kValueNumSingular, kValueGenMasculine, kValueNonHuman};
    const CNodeRef noun = WithValues(build_.Word("car"), car);
    const CNodeRef root = build_.Root({noun});
    Call(noun, kIntrinsicClassifyNP);
    struct Case {
        Values own;
        Values expected;
    };
    // The first pronoun has all four values and keeps them, though its gender and Human differ
    // from the car's. The second agrees in person and number and gets the missing gender and Human
    // from the car. The third is first person, which the third person car does not match, so its
    // gaps stay 0.
    const Case cases[] = {
        {{kValueThirdPerson, kValueNumSingular, kValueGenFeminine, kValueHuman},
         {kValueThirdPerson, kValueNumSingular, kValueGenFeminine, kValueHuman}},
        {{kValueThirdPerson, kValueNumSingular, 0, 0}, car},
        {{kValueFirstPerson, 0, 0, 0}, {kValueFirstPerson, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const CNodeRef pronoun = WithValues(build_.Word("it"), c.own);
        // The pronoun has to be in the tree before the call, which works from its parent.
        root.AppendChild(pronoun);
        Call(pronoun, kIntrinsicCheckAntecedent);
        EXPECT_EQ(Antecedent(pronoun), c.expected);
    }
}

} // namespace
