/*
 * Runs one of a few built-in procedures, chosen by a code, on the node under a cursor. The
 * inflection cases copy the marked fields of the node's word record into its attributes and then
 * call the session's target analyzer. The other cases work together through the session's tree
 * table: ClassifyNP files noun nodes there, and the antecedent cases look them up, so they can
 * find only what was filed before them.
 */
#include "rules/intrinsics.h"

#include <array>

#include "model/attr_operand.h"
#include "model/tree_key.h"
#include "model/word_record_ref.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rules/rule_session.h"

namespace {

struct SlotAttribute {
    std::uint32_t slot;
    std::int32_t attribute;
};

// The word record's slots that say how the word is to be inflected.
constexpr std::array<SlotAttribute, 6> kInflectionSlots = {{
    {4, kAttrTense},
    {5, kAttrNumber},
    {6, kAttrPerson},
    {7, kAttrCase},
    {8, kAttrPerfect},
    {9, kAttrMood},
}};

// A node's four antecedent values, and the attributes that hold them.
constexpr std::array<std::int32_t, 4> kNounPhraseAttributes = {kAttrPerson, kAttrNumber,
                                                               kAttrGender, kAttrHuman};
// Entry i receives the value read through entry i of kNounPhraseAttributes, so the two lists must
// keep the same order. KeyOf takes the four values in that order as well.
constexpr std::array<std::int32_t, 4> kAntecedentAttributes = {
    kAttrAntecedentPerson, kAttrAntecedentNumber, kAttrAntecedentGender, kAttrAntecedentHuman};

using FourValues = std::array<std::int32_t, 4>;

CAccessPath TargetSide() {
    return CAccessPath::OnSide(1);
}

std::int32_t NumberOf(const CNodeRef& node, const CAccessPath& path, std::int32_t attribute) {
    return node.GetSynthAttr(path, attribute).AsNumber();
}

FourValues NounPhraseValues(const CNodeRef& node, const CAccessPath& path) {
    FourValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = NumberOf(node, path, kNounPhraseAttributes[i]);
    }
    return values;
}

CTreeKey KeyOf(const FourValues& values) {
    return CTreeKey(values[0], values[1], values[2], values[3]);
}

void SetAntecedent(const CNodeRef& node, const FourValues& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        node.SetSynthAttr(TargetSide(), kAntecedentAttributes[i], CAttrValue(values[i]));
    }
}

// The word record of the node's SupplementId; empty without one.
CWordRecordRef WordRecordOf(const CRuleSession& session, const CNodeRef& node) {
    const std::int32_t supplement = NumberOf(node, CAccessPath(), kAttrSupplementId);
    const CSentenceRecordRef* sentence = session.GetSentence();
    // SupplementId counts from 1 and the records from 0, so 3 reads record 2. The check has to
    // come first: a SupplementId of 0 would turn into the index 4294967295 below.
    if (supplement <= 0 || sentence == nullptr) {
        return CWordRecordRef();
    }
    return sentence->GetWordRecord(static_cast<std::uint32_t>(supplement - 1));
}

void PrepareForInflection(const CRuleSession& session, const CNodeRef& node) {
    const CWordRecordRef record = WordRecordOf(session, node);
    const CAccessPath primaryTarget = CAccessPath::PrimaryOnSide(1);
    for (const SlotAttribute& field : kInflectionSlots) {
        // An unmarked slot leaves the node's attribute as it was instead of overwriting it.
        if (record.IsMarkedPos(field.slot)) {
            const auto value = static_cast<std::int32_t>(record.GetPos(field.slot));
            node.SetSynthAttr(primaryTarget, field.attribute, CAttrValue(value));
        }
    }
}

void ClassifyNP(CRuleSession& session, const CNodeRef& node) {
    if (!node.IsAttr(CAccessPath::PrimaryOnSide(0), CAttrOperand::PartOfSpeech(kPosNoun))) {
        return;
    }
    // The key is built from the same four attributes over the same default path as in
    // CheckAntecedent. If one of the two changed alone, the look-up there would miss what is filed
    // here.
    session.TreeTable().SetTree(KeyOf(NounPhraseValues(node, CAccessPath())), node);
}

void CheckAntecedent(const CRuleSession& session, const CNodeRef& node) {
    FourValues values = NounPhraseValues(node, CAccessPath());
    // The key is made while the zeros are still in `values`, and the loop then fills only those.
    // With 3, 1, 0, 0 the person and number stay, and gender and human come from the target side
    // of the node found.
    const CNodeRef antecedent = session.GetTreeTable().GetTree(KeyOf(values));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0) {
            values[i] = NumberOf(antecedent, TargetSide(), kNounPhraseAttributes[i]);
        }
    }
    SetAntecedent(node, values);
}

void CheckVerbAntecedent(const CRuleSession& session, const CNodeRef& node) {
    const auto allows = [&](std::int32_t attribute) {
        return NumberOf(node, CAccessPath(), attribute) != 0;
    };
    // The six flags are passed by position, singular before plural for each person, so two that
    // change places would still compile and select the wrong noun phrase. Any value other than 0
    // counts as allowed.
    const CNodeRef found = session.GetTreeTable().FindLatestTree(
        allows(kAttrCWFirstSingular), allows(kAttrCWFirstPlural), allows(kAttrCWSecondSingular),
        allows(kAttrCWSecondPlural), allows(kAttrCWThirdSingular), allows(kAttrCWThirdPlural));
    // When nothing is found the node keeps the antecedent values it already has, including those
    // CheckAntecedent has just set.
    if (!found.IsEmpty()) {
        SetAntecedent(node, NounPhraseValues(found, TargetSide()));
    }
}

} // namespace

void CallIntrinsic(CRuleSession& session, const CNodeCursor& cursor, std::int32_t code) {
    const CNodeRef node = cursor.GetNode();
    switch (code) {
    case kIntrinsicInflectWord:
        PrepareForInflection(session, node);
        session.GetTargetAnalyzer().InflectWord(node, cursor.GetContainer(),
                                                &session.GetSourceAnalyzer());
        break;
    case kIntrinsicInflectVerb:
        PrepareForInflection(session, node);
        session.GetTargetAnalyzer().InflectVerb(node, cursor.GetContainer(),
                                                &session.GetSourceAnalyzer());
        break;
    case kIntrinsicClassifyNP:
        ClassifyNP(session, node);
        break;
    case kIntrinsicCheckAntecedent:
        // The order sets the priority: CheckVerbAntecedent replaces all four values when it finds
        // a noun phrase, so those from CheckAntecedent last only when it finds none.
        CheckAntecedent(session, node);
        CheckVerbAntecedent(session, node);
        break;
    case kIntrinsicCheckVerbAntecedent:
        CheckVerbAntecedent(session, node);
        break;
    default:
        break;
    }
}
