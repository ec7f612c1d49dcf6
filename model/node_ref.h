#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/node_path_ref.h"
#include "model/string_array.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/attr_value.h"

class CParseNode;
class CWordAnalyzer;

// The counted handle of a parse-tree node: a status word and a node, or
// none (an empty handle).
//
// Nodes are shared, never copied: every handle that designates a node sees
// and changes the same node. A handle behaves like a pointer, so `const`
// applies to the handle, not to the node: every operation that does not
// make the handle designate another node is const.
//
// A tree is held by counted links in both directions (parent, siblings,
// first child are handles inside the nodes). Release breaks these cycles: a
// tree lives as long as a handle outside it designates its top node; when
// the last such handle goes, the tree comes apart from the top, level by
// level, and every node that an outside handle still designates survives
// as the top node of its own subtree.
//
// An empty handle answers every query with its neutral value (0, false, an
// empty handle, an empty text, the empty attribute value) and ignores every
// change; so does an operation given an empty node to insert.
class CNodeRef {
public:
    // Empty, status 0.
    CNodeRef() = default;
    // Designates `node` (its count + 1); null gives an empty handle.
    explicit CNodeRef(CParseNode* node);
    // Shares the other's node and takes its status.
    CNodeRef(const CNodeRef& other);
    // Nothing when both designate the same node or both none (the status
    // included); otherwise releases the own node, shares the other's and
    // takes its status.
    CNodeRef& operator=(const CNodeRef& other);
    // As the copies, but the other handle hands its reference over and is
    // empty afterwards.
    CNodeRef(CNodeRef&& other) noexcept;
    CNodeRef& operator=(CNodeRef&& other) noexcept;
    // Empty handles, such as moved-from ones, have nothing to give up.
    ~CNodeRef() {
        if (node_ != nullptr) {
            Release();
        }
    }

    // 0 when made; copied by copy and assignment, set by nothing here.
    std::int32_t GetStatus() const { return status_; }
    // The node, or null for an empty handle.
    CParseNode* GetNode() const { return node_; }
    CParseNode* operator->() const { return node_; }
    bool IsEmpty() const { return node_ == nullptr; }

    // Gives up the handle's reference; the node is destroyed when nothing
    // else holds it, and a top node held only by its children's parent
    // links gives its children up (each becomes a top node, or goes the
    // same way). The handle is empty afterwards.
    void Release();
    // Releases the own node, then designates `node` (its count + 1; null
    // leaves the handle empty). The status is kept.
    void SetNode(CParseNode* node);
    // True when both designate the same node or both are empty.
    bool IsSame(const CNodeRef& other) const { return node_ == other.node_; }

    // Navigation. Each answers a new handle (empty when the link is empty).
    CNodeRef GetParent() const;
    CNodeRef GetPrevSibling() const;
    CNodeRef GetNextSibling() const;
    CNodeRef GetFirstChild() const;
    CNodeRef GetLastChild() const;
    // Child number `index`, counted from 1 (0 and 1 both give the first
    // child); empty when there are fewer children.
    CNodeRef GetChild(std::uint32_t index) const;
    // The position among the parent's children, from 1; 0 without parent.
    std::uint32_t GetChildIndex() const;
    std::int32_t GetChildCount() const;
    // The number of ancestors; 0 for a top node.
    std::uint32_t GetDepth() const;
    // The topmost ancestor; the node itself when it has no parent.
    CNodeRef GetRoot() const;
    // The child indexes from the top down, in decimal, joined by ".": "2.1.3"
    // for child 3 of child 1 of child 2 of a top node; empty for a top node.
    CDynString GetAddress() const;
    // Makes this handle designate the other's next sibling (empty when it
    // has none or the other is empty). The other may be this handle.
    void SetToNextSiblingOf(const CNodeRef& other);
    // The links of a node for walks that take no reference on their way,
    // while a handle the walker holds keeps the tree: null for none.
    static CParseNode* FirstChildOf(const CParseNode* node);
    static CParseNode* NextSiblingOf(const CParseNode* node);

    // Editing. A node that is inserted while it stands in a tree is first
    // deleted from there (Delete), so a node is never in two places. A node
    // is never linked in next to itself or into its own subtree: those
    // inserts end after that deletion (a node inserted next to itself stays
    // where it is).
    //
    // Unlinks the node from its parent and siblings; it keeps its children.
    void Detach() const;
    // Detach, then RemoveReference of the node on every former ancestor,
    // the nearest first.
    void Delete() const;
    // Links `node` in as the next / previous sibling. A top node gets no
    // siblings.
    void InsertAfter(CNodeRef node) const;
    void InsertBefore(CNodeRef node) const;
    // Links `node` in as the first / last child.
    void PrependChild(CNodeRef node) const;
    void AppendChild(CNodeRef node) const;

    // The node that the path leads to from this one; empty when a step
    // leads nowhere. The empty path gives this node.
    CNodeRef Resolve(const CNodePathRef& path) const;
    // A path of at most 12 steps from this node to `other` (further steps
    // are dropped); the empty path for the same node or when either is
    // empty. Between nodes of different trees the path leads nowhere.
    CNodePathRef GetPathTo(const CNodeRef& other) const;

    // Node operations (CParseNode says what each does). Those taking an
    // access path first follow its node path from this node, then ask the
    // node reached, with a copy of the access path whose node path is
    // empty; when the node path leads nowhere, a query answers its neutral
    // value and a change does nothing.
    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    void SetAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    void SubtractAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    void GuessAttr(const CAccessPath& path, const CAttrOperand& operand, std::int32_t score) const;
    void Disambiguate(const CAccessPath& path, const CWordAnalyzer& targetAnalyzer) const;
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const;
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                      const CAttrValue& value) const;
    CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                             const CDynString& name) const;
    CTransEntryRef GetEntry(const CAccessPath& path) const;

    // The node operations that go to this node itself.
    std::uint8_t GetArchiveKind() const;
    std::int32_t GetNodeType() const;
    std::int32_t GetPunctType() const;
    CDynString GetText() const;
    // False when either node is empty.
    bool CompareWith(const CNodeRef& other, std::int32_t a, std::int32_t b) const;
    // False for an empty node. With `a` 66 (person agreement): true when for
    // one of the person flags "CWFirstSingular" to "CWThirdPlural", in this
    // order, both nodes' source value (GetSynthAttr with the default access
    // path) is the number 1008 ("True"). Otherwise the node's own
    // AgreesWith.
    bool AgreesWith(const CNodeRef& other, std::int32_t a, std::int32_t b) const;
    bool IsParticleOf(const CNodeRef& other, const CWordAnalyzer& analyzer) const;
    // The access path goes to the node unchanged.
    void ChangeWord(const CAccessPath& path, const CDynString& text,
                    const CWordAnalyzer& sourceAnalyzer, const CWordAnalyzer& targetAnalyzer) const;
    void SetPrimaryRef(const CNodeRef& node) const;
    void AddReference(const CNodeRef& node) const;
    CNodeRef GetPrimaryRef() const;
    void RemoveReference(const CNodeRef& node) const;
    CNodeRef GetTargetNode() const;
    std::int32_t SetNodeRefAttr(const CNodeRef& node) const;
    CNodeRef GetNodeRefAttr(std::int32_t index) const;
    CAttrValue GetGlobal(std::int32_t index) const;
    void SetGlobal(std::int32_t index, const CAttrValue& value) const;
    CDynString GetTargetText() const;
    CDynString ToText() const;
    void SwapSides() const;
    void CollectKeyWords(const CAccessPath& path, CStringArray& keyWords) const;
    void ChangeVerb(const CAccessPath& path, const CDynString& text,
                    const CWordAnalyzer& targetAnalyzer) const;
    CTransChoiceRef GetTransChoice() const;
    CDynString WriteFields() const;
    void ReadFields(const CDynString& text) const;

    // Puts a separable particle in front of the word: ChangeWord with the
    // particle followed directly by the text of the word's attribute 0
    // ("Word") at the access path.
    void CombineParticle(const CAccessPath& path, const CDynString& particle,
                         const CWordAnalyzer& sourceAnalyzer,
                         const CWordAnalyzer& targetAnalyzer) const;

private:
    friend class CBinArchive;

    // The node the access path's node path leads to, and the access path
    // without its node path.
    CNodeRef Reach(const CAccessPath& path, CAccessPath& rest) const;
    // `use`(node, rest) with what Reach gives (null for no node), held for
    // the call; a path without a node path is its own rest and is not
    // copied (node_ref_ops.cc).
    template <typename Use> auto OnReached(const CAccessPath& path, Use use) const;

    // Gives up one reference of `node`: destroys it at 0, takes its
    // children off when only their parent links hold it.
    static void Drop(CParseNode* node);
    // Clears the first-child link and the parent and sibling links of every
    // child, first to last; `node` is destroyed when its last parent link
    // goes.
    static void TakeOffChildren(CParseNode* node);
    // True when `node` is `top` or lies in its subtree.
    static bool LiesWithin(const CParseNode* node, const CParseNode* top);
    // The first child of `node` whose node type is `type`.
    static CNodeRef FirstChildOfType(const CNodeRef& node, std::int32_t type);

    std::int32_t status_ = 0;
    CParseNode* node_ = nullptr;
};
