// The instructions of VERBFRAME rulesets: they make and discard the
// activation's verb frame, test it (its verb, particle, slots and adverbs),
// make a slot's or an adverb's node the current node, and change the clause
// through the frame. Each reads its constant before anything else. Without
// a frame a test pushes false and an action does nothing but pop what it
// pops; no frame operation ends the run or reports, but a program that
// runs past its code or breaks the stack (Fault) and one that adds more
// nodes than a session may (Outgrown).

#include <memory>
#include <new>

#include "model/access_path.h"
#include "model/attr_operand.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rules/rule_machine.h"
#include "rules/verb_frame.h"
#include "rules/verb_frame_words.h"

namespace {

// The feature bit of a reflexive verb.
constexpr std::int32_t kReflexiveVerbBit = 7;

// How a constant chooses slots: a text by preposition (code 0), any other
// value by role.
struct Selector {
    std::int32_t code = 0;
    CDynString text;
};

bool IsText(const CAttrValue& value) {
    return value.GetKind() == CAttrValue::kKindText;
}

Selector SelectorOf(const CAttrValue& value) {
    Selector selector;
    if (IsText(value)) {
        selector.text = value.ToText();
    } else {
        selector.code = value.AsNumber();
    }
    return selector;
}

bool ReadConstant(CRuleMachine& m, CAttrValue& constant) {
    std::uint16_t index = 0;
    if (!m.ReadIndex(index)) {
        return false;
    }
    constant = m.Value(index);
    return true;
}

CVerbFrame* FrameOf(CRuleMachine& m) {
    return m.act->verb_frame.get();
}

// The instructions that follow work on `node`.
void MakeCurrent(CRuleMachine& m, const CNodeRef& node) {
    m.working = node;
    m.act->current.SetCurrentNode(node);
}

// The instructions with a constant and nothing more: the constant and the
// frame (null without one) go to `act`.
template <typename Act> std::int32_t WithConstant(CRuleMachine& m, Act act) {
    CAttrValue constant;
    if (!ReadConstant(m, constant)) {
        return m.Fault();
    }
    act(FrameOf(m), constant);
    return 0;
}

// The instructions that add a node to the clause through the frame: the
// constant and the frame go to `add`, which answers as a handler does;
// without a frame nothing more happens.
template <typename Add> std::int32_t AddingThroughFrame(CRuleMachine& m, Add add) {
    CAttrValue constant;
    if (!ReadConstant(m, constant)) {
        return m.Fault();
    }
    CVerbFrame* frame = FrameOf(m);
    return frame != nullptr ? add(*frame, constant) : 0;
}

// The tests with a constant: `test` answers for the frame; false without
// one.
template <typename Test> std::int32_t FrameTest(CRuleMachine& m, Test test) {
    CAttrValue constant;
    if (!ReadConstant(m, constant)) {
        return m.Fault();
    }
    CVerbFrame* frame = FrameOf(m);
    const bool truth = frame != nullptr && test(*frame, constant);
    return m.PushTruth(truth) ? 0 : m.Fault();
}

// Obj and MatchParticleObject: the slot the constant selects becomes the
// current node.
std::int32_t SlotTest(CRuleMachine& m, bool particle) {
    return FrameTest(m, [&](CVerbFrame& frame, const CAttrValue& constant) {
        const Selector selector = SelectorOf(constant);
        if (!frame.FindSlot(selector.code, selector.text, particle)) {
            return false;
        }
        MakeCurrent(m, frame.CurrentSlotNode());
        return true;
    });
}

} // namespace

std::int32_t OpInitFrame(CRuleMachine& m) {
    m.working = m.act->current.GetNode();
    m.act->verb_frame.reset();
    std::unique_ptr<CVerbFrame> frame(new (std::nothrow) CVerbFrame(
        m.working, m.session.GetSourceAnalyzer(), m.session.GetTargetAnalyzer()));
    if (frame != nullptr && frame->GetStatus() == CVerbFrame::kStatusBuilt) {
        m.act->verb_frame = std::move(frame);
    }
    return 0;
}

std::int32_t OpFinishFrameRule(CRuleMachine& m) {
    m.act->verb_frame.reset();
    return 0;
}

std::int32_t OpRemoveReferenced(CRuleMachine&) {
    return 0;
}

std::int32_t OpMake(CRuleMachine& m) {
    CAttrValue constant;
    CAttrValue chosen;
    if (!ReadConstant(m, constant) || !m.Pop(chosen)) {
        return m.Fault();
    }
    CVerbFrame* frame = FrameOf(m);
    const Selector slot = SelectorOf(chosen);
    if (frame != nullptr && frame->FindSlot(slot.code, slot.text, false)) {
        const Selector remade = SelectorOf(constant);
        frame->Make(remade.code, remade.text);
        m.act->current.SetCurrentNode(frame->CurrentSlotNode());
    }
    return 0;
}

std::int32_t OpAddObj(CRuleMachine& m) {
    return AddingThroughFrame(m, [&m](CVerbFrame& frame, const CAttrValue& constant) {
        CAttrValue head;
        CAttrValue determiner;
        if (!m.Pop(head) || !m.Pop(determiner)) {
            return m.Fault();
        }
        if (!m.MayAddNode()) {
            return m.Outgrown();
        }
        const Selector role = SelectorOf(constant);
        frame.AddObj(role.code, role.text, determiner.ToText(), head.ToText());
        return 0;
    });
}

// The verb bar's primary word is the verb of the constant's text. A text
// with the source language's reflexive marker asks for a reflexive verb
// with the rest of the text as its root; a verb bar whose PreventLexical is
// set matches no verb.
std::int32_t OpMatchVerb(CRuleMachine& m) {
    return FrameTest(m, [&](CVerbFrame& frame, const CAttrValue& constant) {
        const CNodeRef& bar = frame.GetVerbBar();
        m.working = bar;
        CDynString verb = constant.ToText();
        bool matches = true;
        if (m.session.GetSourceAnalyzer().StripReflexive(verb)) {
            matches = bar.IsAttr(
                CAccessPath::PrimaryOnSide(0),
                CAttrOperand(kAttrOperandFeature, kPosVerb, CAttrValue(kReflexiveVerbBit)));
        }
        if (bar.GetSynthAttr(CAccessPath(), kAttrPreventLexical).AsNumber() != 0) {
            matches = false;
        }
        return matches && bar.IsAttr(CAccessPath::PrimaryOnSide(0),
                                     CAttrOperand(kAttrOperandRoot, kPosVerb, CAttrValue(verb)));
    });
}

std::int32_t OpChangeVerb(CRuleMachine& m) {
    return WithConstant(m, [&](CVerbFrame* frame, const CAttrValue& constant) {
        if (frame != nullptr) {
            m.working = frame->GetVerbBar();
            m.working.ChangeVerb(CAccessPath::PrimaryOnSide(0), constant.ToText(),
                                 m.session.GetTargetAnalyzer());
        }
    });
}

std::int32_t OpParticle(CRuleMachine& m) {
    return FrameTest(m, [](CVerbFrame& frame, const CAttrValue& constant) {
        return frame.IsParticle(constant.ToText());
    });
}

std::int32_t OpObj(CRuleMachine& m) {
    return SlotTest(m, false);
}

std::int32_t OpMatchParticleObject(CRuleMachine& m) {
    return SlotTest(m, true);
}

// The slot the constant selects; failing that, an adverb whose word is the
// constant's text.
std::int32_t OpDeleteObject(CRuleMachine& m) {
    return WithConstant(m, [](CVerbFrame* frame, const CAttrValue& constant) {
        if (frame == nullptr) {
            return;
        }
        const Selector selector = SelectorOf(constant);
        if (frame->FindSlot(selector.code, selector.text, false)) {
            frame->DeleteCurrentObject();
        } else if (selector.code == 0 && selector.text.GetLength() != 0 &&
                   frame->FindAdverb(selector.text)) {
            frame->DeleteAdverb();
        }
    });
}

std::int32_t OpDeleteParticle(CRuleMachine& m) {
    if (CVerbFrame* frame = FrameOf(m)) {
        frame->DeleteParticle();
    }
    return 0;
}

std::int32_t OpAddParticle(CRuleMachine& m) {
    return AddingThroughFrame(m, [&m](CVerbFrame& frame, const CAttrValue& constant) {
        if (!m.MayAddNode()) {
            return m.Outgrown();
        }
        frame.AddParticle(constant.ToText());
        return 0;
    });
}

// Only a text names an adverb.
std::int32_t OpAdv(CRuleMachine& m) {
    return FrameTest(m, [&](CVerbFrame& frame, const CAttrValue& constant) {
        if (!IsText(constant) || !frame.FindAdverb(constant.ToText())) {
            return false;
        }
        MakeCurrent(m, frame.GetSelectedAdverb());
        return true;
    });
}

std::int32_t OpMakeAdverb(CRuleMachine& m) {
    CAttrValue constant;
    CAttrValue adverb;
    if (!ReadConstant(m, constant) || !m.Pop(adverb)) {
        return m.Fault();
    }
    CVerbFrame* frame = FrameOf(m);
    if (frame == nullptr || !IsText(adverb)) {
        return 0;
    }
    if (frame->FindAdverb(adverb.ToText()) && IsText(constant)) {
        frame->MakeAdverb(constant.ToText());
        MakeCurrent(m, frame->GetSelectedAdverb());
    }
    return 0;
}

std::int32_t OpGotoVerb(CRuleMachine& m) {
    if (CVerbFrame* frame = FrameOf(m)) {
        MakeCurrent(m, PrimaryWordOf(frame->GetVerbBar()));
    }
    return 0;
}
