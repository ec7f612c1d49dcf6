/*
 * Tests the pronoun labels of tree keys and the auxiliary nodes that speak for another node. Such
 * a node finds its target through the root it was made with and reads the target's attributes when
 * asked, so attributes set after its creation still show. A subject pronoun comes from the
 * antecedent attributes or, without them, from person flags on the subject's primary referent.
 */
#include "model/aux_node.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/group_node.h"
#include "model/root_node.h"
#include "model/string_node.h"
#include "model/tests/test_text.h"
#include "model/tree_key.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

const CAttrValue kTrue(static_cast<std::int32_t>(kValueTrue));

// A root with a subject group whose primary referent is a string node, and
// auxiliary nodes standing for the subject.
class AuxNodeTest : public ::testing::Test {
protected:
    // The node must be made with the root and also be placed under it; with either step left out,
    // GetTargetNode answers an empty reference.
    CNodeRef Aux(std::int32_t kind) {
        const CNodeRef aux = MakeAuxNode(root_, subject_, kind);
        root_.AppendChild(aux);
        return aux;
    }

    // Declaration order matters: subject_ is built from head_, and members are initialized in the
    // order they are declared.
    CNodeRef root_ = MakeRootNode();
    CNodeRef head_ = MakeStringNode(CDynString("head"));
    CNodeRef subject_ = MakeGroupNode(kNodeSubject, head_);
};

} // namespace

TEST(TreeKeyTest, LabelsOfTheMatchingRows) {
    // A zero field leaves the choice open, and the labels that fit are joined by slashes: 1049
    // with 1015 gives he/she/it, and the row that fills the last two fields as well gives just
    // she. A key that fits no row, such as 1048 with 1015, gives an empty text.
    const struct {
        CTreeKey key;
        std::int32_t caseCode;
        const char* text;
    } cases[] = {
        {CTreeKey(1049, 1015, 0, 0), 1034, "he/she/it"},
        {CTreeKey(1049, 1015, 0, 0), 1035, "him/her/it"},
        {CTreeKey(1049, 0, 0, 0), 1041, "him/her/it/them"},
        {CTreeKey(1048, 1015, 0, 0), 1034, ""},
        {CTreeKey(1048, 0, 0, 0), 1034, "you"},
        {CTreeKey(1047, 0, 0, 0), 1034, "I/we"},
        {CTreeKey(1049, 1015, 1042, 1070), 1036, "she"},
        {CTreeKey(), 1034, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.key.ToText(c.caseCode)), c.text) << c.text;
    }
}

TEST_F(AuxNodeTest, AnAuxiliaryTakesItsTextFromItsNode) {
    const CNodeRef aux = Aux(CAuxNode::kAuxiliary2);
    EXPECT_EQ(aux.GetNodeType(), kNodeAux);
    EXPECT_EQ(aux.GetArchiveKind(), 5);
    EXPECT_TRUE(aux.GetTargetNode().IsSame(subject_));
    // No attribute is set yet, so the quotes are empty but the heading is still written.
    EXPECT_EQ(Text(aux.ToText()), "Auxiliary2(\"\")");

    subject_.SetSynthAttr(Side(1), kAttrAux2, CAttrValue(CDynString("have")));
    subject_.SetSynthAttr(Side(1), kAttrAux, CAttrValue(CDynString("will")));
    EXPECT_EQ(Text(aux.GetText()), "have");
    EXPECT_EQ(Text(Aux(CAuxNode::kAuxiliary).ToText()), "Auxiliary(\"will\")");
    EXPECT_EQ(Text(Aux(9).ToText()), "will\")") << "another kind reads Aux, without a heading";
    subject_.SetSynthAttr(Side(1), kAttrAux3, CAttrValue(3));
    EXPECT_EQ(Text(Aux(CAuxNode::kAuxiliary3).GetText()), "") << "a number is no text";
}

TEST_F(AuxNodeTest, OutsideATreeThereIsNoTarget) {
    subject_.SetSynthAttr(Side(1), kAttrAux, CAttrValue(CDynString("will")));
    // This node knows the root but is not appended to it, so the attribute set above stays out of
    // its reach.
    const CNodeRef loose = MakeAuxNode(root_, subject_, CAuxNode::kAuxiliary);
    EXPECT_TRUE(loose.GetTargetNode().IsEmpty());
    EXPECT_EQ(Text(loose.GetText()), "");
    // Made without a root, the node has index 0, and appending it afterwards does not give it a
    // target.
    const CNodeRef unregistered = MakeAuxNode(CNodeRef(), subject_, CAuxNode::kAuxiliary);
    root_.AppendChild(unregistered);
    EXPECT_EQ(static_cast<CAuxNode*>(unregistered.GetNode())->GetIndex(), 0);
    EXPECT_TRUE(unregistered.GetTargetNode().IsEmpty());
}

TEST_F(AuxNodeTest, ASubjectPronounComesFromTheAntecedent) {
    const CNodeRef aux = Aux(CAuxNode::kSubjectPronoun);
    // These two attributes supply the person and number of the label: 1049 with 1016 gives they.
    subject_.SetSynthAttr(Side(1), kAttrAntecedentPerson, CAttrValue(1049));
    subject_.SetSynthAttr(Side(1), kAttrAntecedentNumber, CAttrValue(1016));
    EXPECT_EQ(Text(aux.ToText()), "SubjectPPro(\"they\")");
}

TEST_F(AuxNodeTest, WithoutAntecedentTheSubjectPronounComesFromThePersonFlags) {
    const CNodeRef aux = Aux(CAuxNode::kSubjectPronoun);
    EXPECT_EQ(Text(aux.GetText()), "");
    // Rows that need one flag name it twice, because the loop sets both columns.
    const struct {
        std::int32_t first;
        std::int32_t second;
        const char* text;
    } cases[] = {
        {kAttrCWFirstPlural, kAttrCWFirstPlural, "we"},
        {kAttrCWFirstSingular, kAttrCWSecondSingular, "I/you"},
        {kAttrCWThirdPlural, kAttrCWThirdPlural, "you/they"},
        {kAttrCWThirdSingular, kAttrCWThirdSingular, "you/he/she"},
        {kAttrCWSecondPlural, kAttrCWFirstPlural, "you/we"},
    };
    for (const auto& c : cases) {
        // The flags are read from the subject's primary referent, source side.
        head_ = MakeStringNode(CDynString("head"));
        subject_.SetPrimaryRef(head_);
        head_.SetSynthAttr(Side(0), c.first, kTrue);
        head_.SetSynthAttr(Side(0), c.second, kTrue);
        EXPECT_EQ(Text(aux.GetText()), c.text);
    }
    // The label must stay that of the last row; if this flag counted, the first person singular
    // would join it.
    subject_.SetSynthAttr(Side(0), kAttrCWFirstSingular, kTrue);
    EXPECT_EQ(Text(aux.GetText()), "you/we") << "the group's own source value is not read";
}
