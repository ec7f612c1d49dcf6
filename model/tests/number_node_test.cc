/*
 * Checks the node made from a number in the text: the attributes its analysis fills, its answers
 * for each operand kind, and agreement with another node. In agreement the number node looks up
 * its own noun or verb features and asks the other node for the forms it holds. FormNode plays
 * that other node and writes each question to the log shared by all test nodes, so the tests clear
 * it before the calls they compare.
 */
#include "model/number_node.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/tests/test_nodes.h"
#include "model/tests/test_text.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Asks with a default access path, so the answer depends on the operand alone.
bool Is(const CNodeRef& node, std::int32_t kind, std::uint8_t pos, const CAttrValue& value) {
    return node.IsAttr(CAccessPath(), CAttrOperand(kind, pos, value));
}

// A node that answers HasAttr for one operand kind, part of speech and value
// and records the access paths it was asked with.
class FormNode : public TestNode {
public:
    FormNode(std::uint8_t pos, std::int32_t value)
        : TestNode(kNodeWord, "form"), pos_(pos), value_(value) {}
    // The question is logged before the answer is worked out, so the log also shows questions
    // answered with false. Kind and part of speech are compared first, and the value is read as a
    // number only when both fit.
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const override {
        Log().push_back("mode=" + std::to_string(path.GetAccessMode()) +
                        " trans=" + std::to_string(path.GetTransSelector()) +
                        " pos=" + std::to_string(path.GetPartOfSpeech()));
        return operand.GetKind() == kAttrOperandGroupForm && operand.GetPartOfSpeech() == pos_ &&
               operand.GetValue().AsNumber() == value_;
    }

private:
    std::uint8_t pos_;
    std::int32_t value_;
};

} // namespace

// The ending of 21st is dropped from the text and kept as the ordinal mark. The hour attribute
// holds a number even though the text names no hour.
TEST(NumberNodeTest, TheAnalysedTextFillsTheAttributes) {
    const CNodeRef node = MakeNumberNode(CDynString("21st"), kLangEnglish);
    EXPECT_EQ(node.GetNodeType(), kNodeWord);
    EXPECT_EQ(node.GetArchiveKind(), 6);
    EXPECT_EQ(Text(node.GetText()), "21");
    EXPECT_EQ(Text(node.ToText()), "Number(\"21\")");
    EXPECT_EQ(Text(node.GetSynthAttr(Side(0), kAttrWord).ToText()), "21");
    EXPECT_EQ(node.GetSynthAttr(Side(0), kAttrTargetWord).GetKind(), CAttrValue::kKindEmpty);
    EXPECT_EQ(node.GetSynthAttr(Side(1), kAttrSynthOrdinal).AsNumber(), 1);
    EXPECT_EQ(node.GetSynthAttr(Side(0), kAttrSynthHour).GetKind(), CAttrValue::kKindNumber);

    // Until a target word is set, GetText falls back on the analysed number; from then on the
    // target word wins.
    node.SetSynthAttr(Side(1), kAttrTargetWord, CAttrValue(CDynString("twenty-first")));
    EXPECT_EQ(Text(node.GetText()), "twenty-first");
}

// Each operand kind compares something else. The part of speech test disregards the value, the
// feature test compares a number, the specification test needs the exact name including its
// capital, and the root test compares the number's text. The category kind gets false here.
TEST(NumberNodeTest, AttributeTestsByOperandKind) {
    const CNodeRef node = MakeNumberNode(CDynString("7"), kLangSpanish);
    const CAttrValue none;
    EXPECT_TRUE(Is(node, kAttrOperandPartOfSpeech, kPosQuantifier, none));
    EXPECT_FALSE(Is(node, kAttrOperandPartOfSpeech, kPosNoun, none));
    EXPECT_TRUE(Is(node, kAttrOperandFeature, kPosQuantifier, CAttrValue(0)));
    EXPECT_FALSE(Is(node, kAttrOperandFeature, kPosQuantifier, CAttrValue(2)));
    EXPECT_TRUE(Is(node, kAttrOperandAttrSpec, kPosQuantifier, CAttrValue(CDynString("Cardinal"))));
    EXPECT_FALSE(Is(node, kAttrOperandAttrSpec, kPosNoun, CAttrValue(CDynString("Cardinal"))));
    EXPECT_FALSE(
        Is(node, kAttrOperandAttrSpec, kPosQuantifier, CAttrValue(CDynString("cardinal"))));
    EXPECT_TRUE(Is(node, kAttrOperandRoot, kPosQuantifier, CAttrValue(CDynString("7"))));
    EXPECT_FALSE(Is(node, kAttrOperandRoot, kPosQuantifier, CAttrValue(CDynString("8"))));
    EXPECT_FALSE(Is(node, kAttrOperandCategory, kPosQuantifier, none));
    EXPECT_TRUE(
        node.HasAttr(CAccessPath(), CAttrOperand(kAttrOperandPartOfSpeech, kPosQuantifier, none)));
}

TEST(NumberNodeTest, AgreementAsksTheOtherNodeForTheHeldFeatures) {
    TestNode::Log().clear();
    const CNodeRef node = MakeNumberNode(CDynString("7"), kLangSpanish);
    // The cast holds because the node comes from MakeNumberNode. The two assertions secure the
    // ground for the log below: noun form 1 is held and form 2 is not, so a single question is
    // expected.
    const CAttrValues& nouns = static_cast<CNumberNode*>(node.GetNode())->GetNounFeatures();
    ASSERT_TRUE(nouns.MatchesLanguageTable(1, kLangSpanish));
    ASSERT_FALSE(nouns.MatchesLanguageTable(2, kLangSpanish));
    const CNodeRef other = MakeNode<FormNode>(kPosNoun, 1);
    EXPECT_TRUE(node.AgreesWith(other, 0, 64));
    EXPECT_EQ(TestNode::Log(), std::vector<std::string>{"mode=1 trans=0 pos=0"})
        << "only the held value is asked";
    // This node would say yes to form 2, but the number never asks for it, so they do not agree.
    EXPECT_FALSE(node.AgreesWith(MakeNode<FormNode>(kPosNoun, 2), 0, 64));
    TestNode::Log().clear();
    // Only the access path matters here. The last argument 64 left selector and part of speech at
    // 0, while 9 is passed on as the part of speech and sets the selector to -3.
    node.AgreesWith(other, 0, 9);
    EXPECT_EQ(TestNode::Log(), std::vector<std::string>{"mode=1 trans=-3 pos=9"});
    EXPECT_FALSE(node.AgreesWith(MakeNode<FormNode>(kPosVerb, 1), 0, 64))
        << "the noun test asks for nouns";
    TestNode::Log().clear();
    // The second argument 65 turns the test to the verb features. The other node would say yes to
    // form 16, but a form the number itself lacks is not asked for, and with no question left the
    // answer is false.
    EXPECT_FALSE(node.AgreesWith(MakeNode<FormNode>(kPosVerb, 16), 65, 64));
    EXPECT_TRUE(TestNode::Log().empty()) << "the verb features hold neither 16 nor 19";
}

TEST(NumberNodeTest, SubtractingAFormClearsItFromTheFeatures) {
    const CNodeRef node = MakeNumberNode(CDynString("7"), kLangSpanish);
    const auto* number = static_cast<CNumberNode*>(node.GetNode());
    const CAttrOperand form(kAttrOperandGroupForm, kPosNoun, CAttrValue(1));
    ASSERT_TRUE(node.IsAttr(CAccessPath(), form));
    // Part of speech and value are those of the held form, so the operand kind alone makes this
    // call do nothing.
    node.SubtractAttr(CAccessPath(), CAttrOperand(kAttrOperandRoot, kPosNoun, CAttrValue(1)));
    EXPECT_TRUE(node.IsAttr(CAccessPath(), form)) << "other operand kinds change nothing";
    node.SubtractAttr(CAccessPath(), form);
    EXPECT_FALSE(node.IsAttr(CAccessPath(), form));
    // The pointer sees the change because the subtraction works on the node's own features, not on
    // a copy.
    EXPECT_FALSE(number->GetNounFeatures().MatchesLanguageTable(1, kLangSpanish));
}
