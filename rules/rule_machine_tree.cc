// The instructions that test and change the parse tree and the attributes
// of its nodes. Nodes are addressed from the current cursor: by a node path,
// by a node register, or the current node itself.

#include <optional>

#include "model/attr_operand.h"
#include "model/aux_node.h"
#include "model/group_node.h"
#include "model/punct_node.h"
#include "model/punct_table.h"
#include "model/root_node.h"
#include "model/string_node.h"
#include "model/word_node.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rules/rule_machine.h"

namespace {

// The operands of an attribute test or setting after its access path: the
// operand kind, the value's constant index and the part of speech. The
// operand is built once, in place.
bool ReadOperand(CRuleMachine& m, std::optional<CAttrOperand>& operand) {
    std::int16_t kind = 0;
    std::uint16_t value = 0;
    std::int16_t partOfSpeech = 0;
    if (!m.ReadWord(kind) || !m.ReadIndex(value) || !m.ReadWord(partOfSpeech)) {
        return false;
    }
    operand.emplace(kind, static_cast<std::uint8_t>(partOfSpeech), m.Value(value));
    return true;
}

// The node tests below answer 0 with their answer in `truth`, for
// CRuleMachine::RememberedTest to push or act on, or the run's end.

// HasAttr and IsAttr with their Not forms: path, access path, operand, read
// from the code. Kept out of line, so that the tests with the operands of
// the rule index keep a small frame.
template <bool (CNodeRef::*Test)(const CAccessPath&, const CAttrOperand&) const>
[[gnu::noinline]] std::int32_t ReadAttrTest(CRuleMachine& m, bool negated, bool& truth) {
    CRuleMachine::PathSteps path;
    std::uint16_t access = 0;
    std::optional<CAttrOperand> operand;
    if (!m.ReadPath(path) || !m.ReadIndex(access) || !ReadOperand(m, operand)) {
        return m.Fault();
    }
    m.WorkAt(path);
    const bool answer = (m.working.*Test)(m.AccessPath(access), *operand);
    truth = negated ? !m.working.IsEmpty() && !answer : answer;
    return 0;
}

// The working node becomes the one at the path of `length` steps that
// follows the opcode at `start` and the length byte. Out of line, so that
// the handle it makes gives the tests at the current node no frame.
[[gnu::noinline]] void WorkAtOrdinals(CRuleMachine& m, std::uint32_t start, std::uint8_t length) {
    m.working = m.act->current.NodeAtOrdinals(CRuleMachine::PathSteps(m.code + start + 2, length));
}

// The same test with the operands that the rule index read for test `test`
// when it has them; a test that reads the current node's entries is
// answered by `Answer` from the node's reading when the node has one.
template <bool (CNodeRef::*Test)(const CAccessPath&, const CAttrOperand&) const,
          bool (CTestedEntries::*Answer)(const CAttrOperand&) const>
std::int32_t AttrTest(CRuleMachine& m, bool negated, std::uint16_t test, bool& truth) {
    const CRuleIndex::AttrOperands* read =
        test != CRuleIndex::kNoTest ? m.index->AttrOperandsOf(test) : nullptr;
    if (read == nullptr) {
        return ReadAttrTest<Test>(m, negated, truth);
    }
    const std::uint32_t start = m.pc - 1;
    m.pc = start + read->length;
    if (read->at_current) {
        if (const CTestedEntries* entries = m.CurrentReading(*read)) {
            // A node that has a reading is not empty.
            truth = (entries->*Answer)(read->operand) != negated;
            return 0;
        }
    } else {
        WorkAtOrdinals(m, start, read->path_length);
    }
    const bool answer = (m.working.*Test)(*read->access, read->operand);
    truth = negated ? !m.working.IsEmpty() && !answer : answer;
    return 0;
}

// GroupNode and PunctNode with their Not forms: path, access path, code;
// the node at the path is followed further by the access path's node path.
template <std::int32_t (CNodeRef::*Code)() const>
std::int32_t CodeTest(CRuleMachine& m, bool negated, bool& truth) {
    CRuleMachine::PathSteps path;
    std::uint16_t access = 0;
    std::int16_t code = 0;
    if (!m.ReadPath(path) || !m.ReadIndex(access) || !m.ReadWord(code)) {
        return m.Fault();
    }
    const CNodePathRef& nodePath = m.AccessPath(access).GetNodePath();
    // Most tests ask the node itself, which needs no walk.
    if (nodePath.GetStepCount() == 0) {
        m.WorkAt(path);
    } else {
        m.working = m.NodeAt(path).Resolve(nodePath);
    }
    truth = !m.working.IsEmpty() && ((m.working.*Code)() == code) != negated;
    return 0;
}

std::int32_t GlobalTest(CRuleMachine& m, bool negated) {
    std::int16_t global = 0;
    std::uint16_t value = 0;
    if (!m.ReadWord(global) || !m.ReadIndex(value)) {
        return m.Fault();
    }
    const bool equal = m.act->GetBaseNode().GetGlobal(global).Equals(m.Value(value));
    return m.PushTruth(equal != negated) ? 0 : m.Fault();
}

std::int32_t ChildCountTest(CRuleMachine& m, bool negated, bool& truth) {
    CRuleMachine::PathSteps path;
    std::int16_t count = 0;
    if (!m.ReadPath(path) || !m.ReadWord(count)) {
        return m.Fault();
    }
    m.WorkAt(path);
    const bool equal = m.working.GetChildCount() == count;
    truth = negated ? !m.working.IsEmpty() && !equal : equal;
    return 0;
}

std::int32_t AgreesWithTest(CRuleMachine& m, bool negated) {
    CRuleMachine::PathSteps first;
    CRuleMachine::PathSteps second;
    std::int16_t a = 0;
    std::int16_t b = 0;
    if (!m.ReadPath(first) || !m.ReadPath(second) || !m.ReadWord(a) || !m.ReadWord(b)) {
        return m.Fault();
    }
    m.working = m.NodeAt(first);
    const bool agrees = m.working.AgreesWith(m.NodeAt(second), a, b);
    return m.PushTruth(agrees != negated) ? 0 : m.Fault();
}

std::int32_t ParticleTest(CRuleMachine& m, bool negated) {
    CRuleMachine::PathSteps first;
    CRuleMachine::PathSteps second;
    if (!m.ReadPath(first) || !m.ReadPath(second)) {
        return m.Fault();
    }
    m.working = m.NodeAt(first);
    const bool particle = m.working.IsParticleOf(m.NodeAt(second), m.session.GetSourceAnalyzer());
    return m.PushTruth(particle != negated) ? 0 : m.Fault();
}

// SetAttr, ExcludeAttr and SubtractAttr on the current node.
template <void (CNodeRef::*Change)(const CAccessPath&, const CAttrOperand&) const>
std::int32_t AttrChange(CRuleMachine& m) {
    std::uint16_t access = 0;
    std::optional<CAttrOperand> operand;
    if (!m.ReadIndex(access) || !ReadOperand(m, operand)) {
        return m.Fault();
    }
    m.WorkOn(m.act->current.NodeHere());
    (m.working.*Change)(m.AccessPath(access), *operand);
    return 0;
}

// CD_ChangeWord and CD_CombineParticle: the popped value's text goes into
// the current node's word.
template <void (CNodeRef::*Change)(const CAccessPath&, const CDynString&, const CWordAnalyzer&,
                                   const CWordAnalyzer&) const>
std::int32_t WordChange(CRuleMachine& m) {
    std::uint16_t access = 0;
    CAttrValue text;
    if (!m.ReadIndex(access) || !m.Pop(text)) {
        return m.Fault();
    }
    m.WorkOn(m.act->current.NodeHere());
    (m.working.*Change)(m.AccessPath(access), text.ToText(), m.session.GetSourceAnalyzer(),
                        m.session.GetTargetAnalyzer());
    return 0;
}

// Whether `node` lies deeper below the top of its tree than the tree of a
// run may grow (CRuleSession::kTreeDepthLimit).
bool TooDeep(CNodeRef node) {
    for (std::uint32_t depth = 0; !node.IsEmpty(); node = node.GetParent()) {
        if (++depth > CRuleSession::kTreeDepthLimit) {
            return true;
        }
    }
    return false;
}

// The insert of the tree instructions: the node goes in after the current
// node, or as the first child when the cursor stands inside a node, and the
// cursor moves onto it. A node that then lies too deep ends the run.
std::int32_t Insert(CRuleMachine& m, const CNodeRef& node) {
    m.working = node;
    m.act->current.InsertNode(node);
    return TooDeep(node) ? m.Outgrown() : 0;
}

// A register operand; false at the end of the code.
bool ReadRegister(CRuleMachine& m, CNodeRef& node) {
    std::uint8_t index = 0;
    if (!m.ReadByte(index)) {
        return false;
    }
    node = m.Register(index);
    return true;
}

} // namespace

std::int32_t RunHasAttr(CRuleMachine& m, std::uint16_t test, bool& holds) {
    return AttrTest<&CNodeRef::HasAttr, &CTestedEntries::HasAttr>(m, false, test, holds);
}

std::int32_t OpHasAttr(CRuleMachine& m) {
    return m.RememberedTest<&RunHasAttr>();
}

std::int32_t RunIsAttr(CRuleMachine& m, std::uint16_t test, bool& holds) {
    return AttrTest<&CNodeRef::IsAttr, &CTestedEntries::IsAttr>(m, false, test, holds);
}

std::int32_t OpIsAttr(CRuleMachine& m) {
    return m.RememberedTest<&RunIsAttr>();
}

std::int32_t RunNotHasAttr(CRuleMachine& m, std::uint16_t test, bool& holds) {
    return AttrTest<&CNodeRef::HasAttr, &CTestedEntries::HasAttr>(m, true, test, holds);
}

std::int32_t OpNotHasAttr(CRuleMachine& m) {
    return m.RememberedTest<&RunNotHasAttr>();
}

std::int32_t RunNotIsAttr(CRuleMachine& m, std::uint16_t test, bool& holds) {
    return AttrTest<&CNodeRef::IsAttr, &CTestedEntries::IsAttr>(m, true, test, holds);
}

std::int32_t OpNotIsAttr(CRuleMachine& m) {
    return m.RememberedTest<&RunNotIsAttr>();
}

std::int32_t RunGroupNode(CRuleMachine& m, std::uint16_t, bool& holds) {
    return CodeTest<&CNodeRef::GetNodeType>(m, false, holds);
}

std::int32_t OpGroupNode(CRuleMachine& m) {
    return m.RememberedTest<&RunGroupNode>();
}

std::int32_t RunNotGroupNode(CRuleMachine& m, std::uint16_t, bool& holds) {
    return CodeTest<&CNodeRef::GetNodeType>(m, true, holds);
}

std::int32_t OpNotGroupNode(CRuleMachine& m) {
    return m.RememberedTest<&RunNotGroupNode>();
}

std::int32_t RunPunctNode(CRuleMachine& m, std::uint16_t, bool& holds) {
    return CodeTest<&CNodeRef::GetPunctType>(m, false, holds);
}

std::int32_t OpPunctNode(CRuleMachine& m) {
    return m.RememberedTest<&RunPunctNode>();
}

std::int32_t RunNotPunctNode(CRuleMachine& m, std::uint16_t, bool& holds) {
    return CodeTest<&CNodeRef::GetPunctType>(m, true, holds);
}

std::int32_t OpNotPunctNode(CRuleMachine& m) {
    return m.RememberedTest<&RunNotPunctNode>();
}

std::int32_t OpGlobalEqual(CRuleMachine& m) {
    return GlobalTest(m, false);
}

std::int32_t OpNotGlobalEqual(CRuleMachine& m) {
    return GlobalTest(m, true);
}

std::int32_t RunChildCount(CRuleMachine& m, std::uint16_t, bool& holds) {
    return ChildCountTest(m, false, holds);
}

std::int32_t OpChildCount(CRuleMachine& m) {
    return m.RememberedTest<&RunChildCount>();
}

std::int32_t RunNotChildCount(CRuleMachine& m, std::uint16_t, bool& holds) {
    return ChildCountTest(m, true, holds);
}

std::int32_t OpNotChildCount(CRuleMachine& m) {
    return m.RememberedTest<&RunNotChildCount>();
}

std::int32_t OpAgreesWith(CRuleMachine& m) {
    return AgreesWithTest(m, false);
}

std::int32_t OpNotAgreesWith(CRuleMachine& m) {
    return AgreesWithTest(m, true);
}

std::int32_t OpIsParticleOf(CRuleMachine& m) {
    return ParticleTest(m, false);
}

std::int32_t OpNotIsParticleOf(CRuleMachine& m) {
    return ParticleTest(m, true);
}

std::int32_t RunNodeExists(CRuleMachine& m, std::uint16_t, bool& holds) {
    CRuleMachine::PathSteps path;
    if (!m.ReadPath(path)) {
        return m.Fault();
    }
    m.WorkAt(path);
    holds = !m.working.IsEmpty();
    return 0;
}

std::int32_t OpNodeExists(CRuleMachine& m) {
    return m.RememberedTest<&RunNodeExists>();
}

std::int32_t OpSetAttr(CRuleMachine& m) {
    return AttrChange<&CNodeRef::SetAttr>(m);
}

std::int32_t OpExcludeAttr(CRuleMachine& m) {
    return AttrChange<&CNodeRef::ExcludeAttr>(m);
}

std::int32_t OpSubtractAttr(CRuleMachine& m) {
    return AttrChange<&CNodeRef::SubtractAttr>(m);
}

std::int32_t OpGuessAttr(CRuleMachine& m) {
    std::uint16_t access = 0;
    std::optional<CAttrOperand> operand;
    std::int16_t extra = 0;
    if (!m.ReadIndex(access) || !ReadOperand(m, operand) || !m.ReadWord(extra)) {
        return m.Fault();
    }
    m.WorkOn(m.act->current.NodeHere());
    m.working.GuessAttr(m.AccessPath(access), *operand, extra);
    return 0;
}

std::int32_t OpDisambiguate(CRuleMachine& m) {
    std::uint16_t access = 0;
    if (!m.ReadIndex(access)) {
        return m.Fault();
    }
    m.WorkOn(m.act->current.NodeHere());
    m.working.Disambiguate(m.AccessPath(access), m.session.GetTargetAnalyzer());
    return 0;
}

std::int32_t OpSetSynthAttr(CRuleMachine& m) {
    std::uint16_t access = 0;
    std::int16_t attribute = 0;
    CAttrValue value;
    if (!m.ReadIndex(access) || !m.ReadWord(attribute) || !m.Pop(value)) {
        return m.Fault();
    }
    m.WorkOn(m.act->current.NodeHere());
    m.working.SetSynthAttr(m.AccessPath(access), attribute, value);
    return 0;
}

std::int32_t OpSetNodeRefAttr(CRuleMachine& m) {
    CNodeRef node;
    std::uint16_t access = 0;
    std::int16_t attribute = 0;
    if (!ReadRegister(m, node) || !m.ReadIndex(access) || !m.ReadWord(attribute)) {
        return m.Fault();
    }
    const CNodeRef& base = m.act->GetBaseNode();
    const std::int32_t number = base.SetNodeRefAttr(node);
    if (number == 0 && base.GetNodeType() == kNodeRoot) {
        // The root's references are full, or the heap refused them room.
        m.SetStatus(static_cast<const CRootNode*>(base.GetNode())->GetNodeRefs().GetStatus());
        return CRuleSession::kEnded;
    }
    m.WorkOn(m.act->current.NodeHere());
    m.working.SetSynthAttr(m.AccessPath(access), attribute, CAttrValue(number));
    return 0;
}

std::int32_t OpPushProdSynth(CRuleMachine& m) {
    std::uint16_t access = 0;
    std::int16_t attribute = 0;
    if (!ReadRegister(m, m.working) || !m.ReadIndex(access) || !m.ReadWord(attribute)) {
        return m.Fault();
    }
    return m.Push(m.working.GetSynthAttr(m.AccessPath(access), attribute)) ? 0 : m.Fault();
}

namespace {

std::int32_t PushSynthAttr(CRuleMachine& m) {
    CRuleMachine::PathSteps path;
    std::uint16_t access = 0;
    std::int16_t attribute = 0;
    if (!m.ReadPath(path) || !m.ReadIndex(access) || !m.ReadWord(attribute)) {
        return m.Fault();
    }
    m.WorkAt(path);
    return m.Push(m.working.GetSynthAttr(m.AccessPath(access), attribute)) ? 0 : m.Fault();
}

std::int32_t PushStringAttr(CRuleMachine& m) {
    CRuleMachine::PathSteps path;
    std::uint16_t access = 0;
    std::int16_t selector = 0;
    std::uint16_t value = 0;
    if (!m.ReadPath(path) || !m.ReadIndex(access) || !m.ReadWord(selector) || !m.ReadIndex(value)) {
        return m.Fault();
    }
    m.WorkAt(path);
    const CAttrValue text = m.working.GetStringAttr(
        m.AccessPath(access), static_cast<std::uint8_t>(selector), m.Value(value).ToText());
    return m.Push(text) ? 0 : m.Fault();
}

} // namespace

std::int32_t OpPushSynthAttr(CRuleMachine& m) {
    return m.ComparedAttribute(&PushSynthAttr);
}

std::int32_t OpPushStringAttr(CRuleMachine& m) {
    return m.ComparedAttribute(&PushStringAttr);
}

std::int32_t OpChangeWord(CRuleMachine& m) {
    return WordChange<&CNodeRef::ChangeWord>(m);
}

std::int32_t OpCombineParticle(CRuleMachine& m) {
    return WordChange<&CNodeRef::CombineParticle>(m);
}

std::int32_t OpAddGroup(CRuleMachine& m) {
    std::int16_t type = 0;
    if (!m.ReadWord(type)) {
        return m.Fault();
    }
    if (!m.MayAddNode()) {
        return m.Outgrown();
    }
    return Insert(m, MakeGroupNode(type, CNodeRef()));
}

std::int32_t OpAddTargetWord(CRuleMachine& m) {
    std::int16_t partOfSpeech = 0;
    CAttrValue text;
    if (!m.ReadWord(partOfSpeech) || !m.Pop(text)) {
        return m.Fault();
    }
    if (!m.MayAddNode()) {
        return m.Outgrown();
    }
    CTransChoiceRef choice = m.session.GetTargetAnalyzer().AnalyzeWord(text.ToText(), 0, nullptr);
    choice.SetAttr(CAccessPath(),
                   CAttrOperand::PartOfSpeech(static_cast<std::uint8_t>(partOfSpeech)));
    choice.Disambiguate(CAccessPath(), m.session.GetSourceAnalyzer());
    choice.MakeUnique();
    return Insert(m, MakeWordNode(choice));
}

std::int32_t OpAddSourceWord(CRuleMachine& m) {
    std::int16_t partOfSpeech = 0;
    CAttrValue text;
    if (!m.ReadWord(partOfSpeech) || !m.Pop(text)) {
        return m.Fault();
    }
    if (!m.MayAddNode()) {
        return m.Outgrown();
    }
    const std::int32_t inserted = Insert(
        m, MakeWordNode(m.session.GetSourceAnalyzer().AnalyzeWord(text.ToText(), 0, nullptr)));
    if (inserted != 0) {
        return inserted;
    }
    m.working.SetAttr(CAccessPath(),
                      CAttrOperand::PartOfSpeech(static_cast<std::uint8_t>(partOfSpeech)));
    m.working.Disambiguate(CAccessPath(), m.session.GetTargetAnalyzer());
    return 0;
}

std::int32_t OpAddPunctuation(CRuleMachine& m) {
    std::int16_t type = 0;
    if (!m.ReadWord(type)) {
        return m.Fault();
    }
    if (!m.MayAddNode()) {
        return m.Outgrown();
    }
    return Insert(m, MakePunctNode(GetPunctTypeName(type)));
}

std::int32_t OpAddStringNode(CRuleMachine& m) {
    CAttrValue text;
    if (!m.Pop(text)) {
        return m.Fault();
    }
    if (!m.MayAddNode()) {
        return m.Outgrown();
    }
    return Insert(m, MakeStringNode(text.ToText()));
}

std::int32_t OpAddAuxNode(CRuleMachine& m) {
    CNodeRef node;
    std::uint8_t kind = 0;
    if (!ReadRegister(m, node) || !m.ReadByte(kind)) {
        return m.Fault();
    }
    if (!m.MayAddNode()) {
        return m.Outgrown();
    }
    return Insert(m, MakeAuxNode(m.act->GetBaseNode(), node, kind));
}

std::int32_t OpMoveNode(CRuleMachine& m) {
    CNodeRef node;
    if (!ReadRegister(m, node)) {
        return m.Fault();
    }
    return Insert(m, node);
}

std::int32_t OpSetNodeRack(CRuleMachine& m) {
    CRuleMachine::PathSteps path;
    std::uint8_t index = 0;
    if (!m.ReadPath(path) || !m.ReadByte(index)) {
        return m.Fault();
    }
    // A register beyond the bank keeps nothing: the node stays in the tree
    // rather than being lost.
    if (index < CRuleActivation::kRegisterCount) {
        m.working = m.act->current.ReleaseNodeAt(CNodePosition(path));
        m.act->registers[index] = m.working;
    }
    return 0;
}

std::int32_t OpDefAllGroup(CRuleMachine& m) {
    CRuleMachine::PathSteps path;
    std::uint8_t ignored = 0;
    if (!m.ReadPath(path) || !m.ReadByte(ignored)) {
        return m.Fault();
    }
    CRuleActivation& act = *m.act;
    for (CNodeRef& node : act.group_registers) {
        node.Release();
    }
    act.group_count = 0;
    // The bank holds 32 nodes; the rest stay where they stand.
    const CNodePosition position(path);
    while (act.group_count < CRuleActivation::kRegisterCount) {
        m.working = act.current.ReleaseNodeAt(position);
        if (m.working.IsEmpty()) {
            break;
        }
        act.group_registers[act.group_count++] = m.working;
    }
    return 0;
}

std::int32_t OpMoveAllGroup(CRuleMachine& m) {
    std::uint8_t ignored = 0;
    if (!m.ReadByte(ignored)) {
        return m.Fault();
    }
    for (std::uint32_t i = 0; i < m.act->group_count; ++i) {
        const std::int32_t inserted = Insert(m, m.act->group_registers[i]);
        if (inserted != 0) {
            return inserted;
        }
    }
    return 0;
}

std::int32_t OpDelete(CRuleMachine& m) {
    m.WorkOn(m.act->current.NodeHere());
    m.act->current.Prev();
    m.working.Delete();
    return 0;
}

std::int32_t OpAddReference(CRuleMachine& m) {
    CNodeRef node;
    if (!ReadRegister(m, node)) {
        return m.Fault();
    }
    m.WorkOn(m.act->current.NodeHere());
    m.working.AddReference(node);
    return 0;
}

std::int32_t OpSetPrimaryRef(CRuleMachine& m) {
    CNodeRef node;
    if (!ReadRegister(m, node)) {
        return m.Fault();
    }
    m.WorkOn(m.act->current.NodeHere());
    m.working.SetPrimaryRef(node);
    return 0;
}

std::int32_t OpRemoveRef(CRuleMachine& m) {
    if (!ReadRegister(m, m.working)) {
        return m.Fault();
    }
    m.working.RemoveReference(m.act->current.GetNode());
    return 0;
}

std::int32_t OpRemoveAllRef(CRuleMachine& m) {
    std::uint8_t ignored = 0;
    if (!ReadRegister(m, m.working) || !m.ReadByte(ignored)) {
        return m.Fault();
    }
    for (std::uint32_t i = 0; i < m.act->group_count; ++i) {
        m.working.RemoveReference(m.act->group_registers[i]);
    }
    return 0;
}

std::int32_t OpDescendInto(CRuleMachine& m) {
    m.act->current.DescendInto();
    return 0;
}

std::int32_t OpAscendToParent(CRuleMachine& m) {
    m.act->current.AscendToParent();
    return 0;
}
