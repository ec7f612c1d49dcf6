/*
 * Edits and compares ordered sets of tuples through copy-on-write handles, and works out which
 * tests follow from a given test. Changes to the tuples call MakeUnique first, which leaves the
 * sets of other handles as they were, and then check body_, because the heap may have refused.
 * SetImplied grows a set from one test through AppendUnique, and CRuleTupleRef::Contradicts
 * compares two such sets pair by pair.
 */
#include "rulelang/program/rule_tuple_set.h"

#include <new>

#include "rulelang/program/opcode_table.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

bool IsValueOperand(std::int16_t operandA) {
    return operandA == kAttrOperandFeature || operandA == kAttrOperandAttrSpec ||
           operandA == kAttrOperandRoot || operandA == kAttrOperandForm;
}

// The attribute test of the part of speech alone that a test with a value
// implies.
CRuleTupleRef WithoutValue(CRuleTupleRef tuple) {
    // The setters copy on write, so the caller's test stays as it was. operandB, the part of
    // speech, is kept.
    tuple.SetOperandA(kAttrOperandPartOfSpeech);
    tuple.SetOperandC(0);
    tuple.SetValueIndex(0);
    return tuple;
}

// `tuple` as a GroupNode test of `nodeType`.
CRuleTupleRef AsGroupNode(CRuleTupleRef tuple, std::int16_t nodeType) {
    tuple.SetOpcode(kOpGroupNode);
    tuple.SetOperandA(nodeType);
    return tuple;
}

// The path `path` with the step at `position` lowered by one.
CRulePath WithStepLowered(const CRulePath& path, std::uint32_t position) {
    unsigned char steps[CRulePath::kMaxSteps];
    for (std::uint32_t i = 0; i < path.GetLength(); ++i) {
        steps[i] = path.GetStep(i);
    }
    --steps[position];
    CRulePath lowered;
    lowered.SetSteps(steps, path.GetLength());
    return lowered;
}

// True when `path` shares the first len(node) - 1 steps of `node`, has a
// step where `node` has its last one, and sorts after `node`.
bool MovesLeftOf(const CRulePath& path, const CRulePath& node) {
    // `node` needs at least one step; with none, the unsigned subtraction would wrap.
    const std::uint32_t last = node.GetLength() - 1;
    if (path.GetLength() < node.GetLength()) {
        return false;
    }
    for (std::uint32_t i = 0; i < last; ++i) {
        if (path.GetStep(i) != node.GetStep(i)) {
            return false;
        }
    }
    return !path.LessOrEqual(node);
}

} // namespace

void CRuleTupleSetRef::CreateBody() {
    TakeBody(new (std::nothrow) CRuleTupleSet());
}

CRuleTupleRef CRuleTupleSetRef::GetAt(std::uint32_t index) const {
    if (body_ == nullptr) {
        return CRuleTupleRef();
    }
    if (index >= body_->Count()) {
        body_->SetStatus(CRuleTupleSet::kStatusBadIndex);
        return CRuleTupleRef();
    }
    return body_->At(index);
}

// False means either that an equal tuple was already there or that the append failed. The check
// comes before MakeUnique, so a duplicate costs no copy.
bool CRuleTupleSetRef::AppendUnique(const CRuleTupleRef& tuple) {
    if (Contains(tuple)) {
        return false;
    }
    MakeUnique();
    return body_ != nullptr && body_->Append(tuple);
}

void CRuleTupleSetRef::AppendAll(const CRuleTupleSetRef& other) {
    // The other set may be this one: its count and its tuples are taken
    // before this set changes.
    const CRuleTupleSetRef source(other);
    const std::uint32_t count = source.Count();
    if (count == 0) {
        return;
    }
    // `source` keeps its own hold on the body, so when both sets are one, this handle gets a
    // separate copy and the loop reads tuples that do not change: {a, b} appended to itself gives
    // {a, b, a, b}.
    MakeUnique();
    for (std::uint32_t i = 0; i < count && body_ != nullptr; ++i) {
        body_->Append(source.body_->At(i));
    }
}

// Order counts: {a, b} and {b, a} differ here, although each is a subset of the other.
bool CRuleTupleSetRef::Equals(const CRuleTupleSetRef& other) const {
    const std::uint32_t count = Count();
    if (count != other.Count()) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!(body_->At(i) == other.body_->At(i))) {
            return false;
        }
    }
    return true;
}

bool CRuleTupleSetRef::Contains(const CRuleTupleRef& tuple) const {
    for (std::uint32_t i = 0; i < Count(); ++i) {
        if (body_->At(i) == tuple) {
            return true;
        }
    }
    return false;
}

bool CRuleTupleSetRef::IsSubsetOf(const CRuleTupleSetRef& other) const {
    for (std::uint32_t i = 0; i < Count(); ++i) {
        if (!other.Contains(body_->At(i))) {
            return false;
        }
    }
    return true;
}

// A sum ignores order, so {a, b} and {b, a} hash alike, and tuple hashes leave out targetPath and
// the optional flag. Equal hashes do not prove equal sets.
std::uint32_t CRuleTupleSetRef::Hash() const {
    std::uint32_t sum = 0;
    for (std::uint32_t i = 0; i < Count(); ++i) {
        sum += body_->At(i).Hash();
    }
    return sum;
}

void CRuleTupleSetRef::SetOptionalAt(const CRulePath& path, std::uint8_t flag) {
    for (std::uint32_t i = 0; i < Count(); ++i) {
        if (body_->At(i).Path().Equals(path)) {
            // Made unique only at a match, so a path that no tuple has leaves a shared body
            // shared.
            MakeUnique();
            if (body_ == nullptr) {
                return;
            }
            body_->Cell(i).SetOptional(flag);
        }
    }
}

bool CRuleTupleSetRef::FindOptional(CRulePath& path) const {
    for (std::uint32_t i = 0; i < Count(); ++i) {
        const CRuleTupleRef& tuple = body_->At(i);
        if (tuple.IsOptional() != 0) {
            path = tuple.Path();
            return true;
        }
    }
    return false;
}

void CRuleTupleSetRef::RemoveNode(const CRulePath& node) {
    if (Count() == 0) {
        return;
    }
    MakeUnique();
    if (body_ == nullptr) {
        return;
    }
    CRuleTupleSet old;
    body_->MoveElementsTo(old);
    CRulePath parent = node;
    parent.ToParent();
    bool skipping = false;
    for (std::uint32_t i = 0; i < old.Count(); ++i) {
        CRuleTupleRef tuple = old.At(i);
        if (skipping) {
            // EndOfOptional ends the skipping but is itself dropped by the continue.
            skipping = tuple.Opcode() != kOpEndOfOptional;
            continue;
        }
        const CRulePath path = tuple.Path();
        if (tuple.Opcode() == kOpChildCount && path.Equals(parent)) {
            tuple.SetOperandA(static_cast<std::int16_t>(tuple.OperandA() - 1));
        }
        if (path.Equals(node)) {
            // A node's actions begin with its MoveNode and end with
            // EndOfOptional: they go with the node.
            skipping = tuple.Opcode() == kOpMoveNode;
            continue;
        }
        if (MovesLeftOf(path, node)) {
            tuple.SetPath(WithStepLowered(path, node.GetLength() - 1));
        }
        body_->Append(tuple);
    }
}

// Applies the rules until a pass adds nothing; AppendUnique turns duplicates away, which lets the
// loop end. An IsAttr on a feature, without an access path, gives four tuples: itself, IsAttr on
// the part of speech alone, GroupNode for a word, and HasAttr on the part of speech.
void CRuleTupleSetRef::SetImplied(const CRuleTupleRef& tuple) {
    MakeUnique();
    if (body_ == nullptr) {
        return;
    }
    body_->Clear();
    body_->Append(tuple);
    bool added = true;
    while (added) {
        added = false;
        // Tuples appended during a pass are visited in the same pass.
        for (std::uint32_t i = 0; i < Count(); ++i) {
            const CRuleTupleRef x = body_->At(i);
            const std::uint8_t opcode = x.Opcode();
            const bool attrTest = opcode == kOpHasAttr || opcode == kOpIsAttr;
            if (attrTest && IsValueOperand(x.OperandA())) {
                added |= AppendUnique(WithoutValue(x));
            }
            if (opcode == kOpIsAttr && x.OperandA() == kAttrOperandPartOfSpeech) {
                CRuleTupleRef has = x;
                has.SetOpcode(kOpHasAttr);
                added |= AppendUnique(has);
            }
            // With an access path the test does not show that the node at `path` itself is a word.
            if (attrTest && x.AccessPathIndex() == 0) {
                CRuleTupleRef word = AsGroupNode(WithoutValue(x), kNodeWord);
                // Cleared so that tests of different parts of speech yield one and the same
                // GroupNode tuple.
                word.SetOperandB(0);
                added |= AppendUnique(word);
            }
            if (opcode == kOpPunctNode) {
                added |= AppendUnique(AsGroupNode(x, kNodePunct));
            }
            // The IsAttr rule turned round: since IsAttr implies HasAttr, a node that fails
            // HasAttr fails IsAttr too.
            if (opcode == kOpNotHasAttr) {
                CRuleTupleRef notIs = x;
                notIs.SetOpcode(kOpNotIsAttr);
                added |= AppendUnique(notIs);
            }
            if (body_ == nullptr) {
                return;
            }
        }
    }
}

// Kept beside SetImplied, whose implied tests it compares.
bool CRuleTupleRef::Contradicts(const CRuleTupleRef& other) const {
    if (body_ == nullptr || other.body_ == nullptr || !body_->path.Equals(other.body_->path) ||
        body_->accessPathIndex != other.body_->accessPathIndex) {
        return false;
    }
    if (ContradictsAtSameNode(other)) {
        return true;
    }
    CRuleTupleSetRef mine;
    mine.SetImplied(*this);
    CRuleTupleSetRef theirs;
    theirs.SetImplied(other);
    // Implied tuples keep the path and access path of their source, so each pair concerns one
    // node, as ContradictsAtSameNode requires. An IsAttr and a PunctNode without access paths
    // clash here as GroupNode tests of two node types.
    for (std::uint32_t i = 0; i < mine.Count(); ++i) {
        const CRuleTupleRef x = mine.GetAt(i);
        for (std::uint32_t j = 0; j < theirs.Count(); ++j) {
            if (x.ContradictsAtSameNode(theirs.GetAt(j))) {
                return true;
            }
        }
    }
    return false;
}
