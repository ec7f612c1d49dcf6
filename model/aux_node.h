#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_ref.h"
#include "model/parse_node.h"

// A word the target language needs and the source sentence did not have
// (node type 57): an auxiliary verb form or a subject pronoun. It names the
// node it belongs to (the verb or the subject) by its number among the
// root's node references and takes its text from that node, found anew at
// every question, so it follows whatever node the root holds under that
// number.
//
// Made by MakeAuxNode only.
class CAuxNode : public CParseNode {
public:
    enum Kind : std::int32_t {
        kAuxiliary = 1,
        kAuxiliary2 = 2,
        kAuxiliary3 = 3,
        kSubjectPronoun = 4,
    };

    // Registers `node` with the root (SetNodeRefAttr) when `root` is not
    // empty; index 0 otherwise.
    CAuxNode(const CNodeRef& root, const CNodeRef& node, std::int32_t kind);

    std::int32_t GetIndex() const { return index_; }
    std::int32_t GetKind() const { return kind_; }

    // Archive kind 5.
    std::uint8_t GetArchiveKind() const override { return 5; }
    // The base fields, then the index and the kind (model/bin_archive.h).
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // 57.
    std::int32_t GetNodeType() const override;
    // The node registered under the index with the root of the tree this
    // node stands in; empty outside a tree whose top is a root.
    CNodeRef GetTargetNode() const override;
    // Kinds 1 to 3 (and any kind but 4): the target node's target "Aux",
    // "Aux2" or "Aux3" (other kinds "Aux") when it is a text, else empty.
    // Kind 4: the pronoun labels of the target node's antecedent
    // attributes (CTreeKey, subject form); when there are none, the person
    // flags of its primary referent: "I", "you" (second persons and the
    // third persons too, for polite address), "he/she", "we", "they",
    // joined by "/".
    CDynString GetText() const override;
    // "Auxiliary(", "Auxiliary2(", "Auxiliary3(" or "SubjectPPro(", the
    // text between double quotes (no opening quote for another kind) and
    // ")".
    CDynString ToText() const override;

private:
    // The root's node registered under the index; the root is the top of
    // the parent's tree.
    CNodeRef FindTarget() const;

    std::int32_t index_ = 0;
    std::int32_t kind_;
};

// A new auxiliary node of `kind` standing for `node`, registered with
// `root`; an empty handle when the heap refuses.
CNodeRef MakeAuxNode(const CNodeRef& root, const CNodeRef& node, std::int32_t kind);
