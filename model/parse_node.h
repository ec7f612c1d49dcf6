#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/node_ref.h"
#include "model/string_array.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/attr_value.h"

class CBinArchive;
class CTestedEntries;
class CWordAnalyzer;

// A node of a sentence's parse tree: the root, the boundaries START and END,
// words, numbers, punctuation, strings, auxiliaries and the group nodes
// that stand for constituents. Every kind derives from this class.
//
// A node holds a reference count (the CNodeRef handles that designate it,
// the links inside other nodes included), its number of children and four
// links: parent, previous sibling, next sibling and first child. The links
// change only through the editing operations of CNodeRef, which keep the
// tree consistent: the children of a node are its first child and the nodes
// reached from it by next-sibling links, each with that node as parent, the
// previous-sibling links mirror the next-sibling links, and the child count
// is the number of children.
//
// The virtual operations below are what every kind answers; the answer
// given with each is the one of this class, which a kind keeps unless it
// overrides it. Access paths and operands come from the rules; the target
// analyzer is the word analyzer of the target language.
//
// Nodes come from the general heap (core/heap_seam.h), are made only with
// new (std::nothrow), which answers null when the heap refuses, and are
// handed to a CNodeRef at once (see node_factory.h). They are never copied.
class CParseNode {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    CParseNode(const CParseNode&) = delete;
    CParseNode& operator=(const CParseNode&) = delete;
    // Releases the links. A node is destroyed only when no handle
    // designates it, so no child's parent link can still point here; any
    // child that the first-child link still reaches loses its links too.
    virtual ~CParseNode();

    // The number of handles designating the node.
    std::int32_t GetRefCount() const { return refs_; }

    // The links as plain pointers (null when empty), for walks that take and
    // give up no references; the handles of CNodeRef are the way to hold or
    // change them.
    CParseNode* ParentNode() const { return parent_.GetNode(); }
    CParseNode* NextSiblingNode() const { return next_.GetNode(); }
    CParseNode* FirstChildNode() const { return first_child_.GetNode(); }

    // The binary archive (model/bin_archive.h). Load reads and Save writes
    // the node's fields: the reserved word, the child count, then the
    // parent, next-sibling, previous-sibling and first-child links as
    // object references; each kind appends its own fields. The reference
    // count is not stored: the handles the archive hands out rebuild it.
    virtual CBinArchive& Load(CBinArchive& archive);
    virtual CBinArchive& Save(CBinArchive& archive) const;
    // What the binary archive stores before the node: 0.
    virtual std::uint8_t GetArchiveKind() const { return 0; }
    // The node type (grammar code); 0.
    virtual std::int32_t GetNodeType() const { return 0; }
    // The punctuation code; 0.
    virtual std::int32_t GetPunctType() const { return 0; }
    // The node's own output text; empty.
    virtual CDynString GetText() const { return CDynString(); }
    // The rules' attribute tests; false.
    virtual bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    virtual bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    // The entries on `side` that IsAttr and HasAttr ask with a path of
    // access mode `accessMode` (CAccessPath::AccessMode) that names the
    // node itself and selects no translation, read for answering many tests
    // at once (CTestedEntries); false when the node's tests are not answered
    // from entries. Here none: the tests all fail, as IsAttr and HasAttr
    // answer; a node that answers them otherwise answers this otherwise too.
    virtual bool ReadTestedEntries(std::uint32_t side, std::int32_t accessMode,
                                   CTestedEntries& entries) const;
    // Comparison and agreement with another node, for the two values the
    // rule code passes; false.
    virtual bool CompareWith(CParseNode& other, std::int32_t a, std::int32_t b);
    virtual bool AgreesWith(CNodeRef other, std::int32_t a, std::int32_t b);
    // Whether this word is a separable particle of the other node's word;
    // false.
    virtual bool IsParticleOf(const CNodeRef& other, const CWordAnalyzer& analyzer) const;
    // Replaces the word by `text`, analysed anew; nothing.
    virtual void ChangeWord(const CAccessPath& path, CDynString text,
                            const CWordAnalyzer& sourceAnalyzer,
                            const CWordAnalyzer& targetAnalyzer);
    // The rules' attribute changes; nothing.
    virtual void SetAttr(const CAccessPath& path, const CAttrOperand& operand);
    virtual void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand);
    virtual void SubtractAttr(const CAccessPath& path, const CAttrOperand& operand);
    virtual void GuessAttr(const CAccessPath& path, const CAttrOperand& operand,
                           std::int32_t score);
    virtual void Disambiguate(const CAccessPath& path, const CWordAnalyzer& targetAnalyzer);
    // A group's referents; nothing, nothing, an empty handle, nothing.
    virtual void SetPrimaryRef(const CNodeRef& node);
    virtual void AddReference(const CNodeRef& node);
    virtual CNodeRef GetPrimaryRef() const;
    // Told by Delete to every former ancestor of a deleted node; nothing.
    virtual void RemoveReference(CNodeRef node);
    // The synthesized attribute `attribute` (0 to 66); the empty value, and
    // setting does nothing.
    virtual CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const;
    virtual void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value);
    // The value of an attribute specification of the word; the empty value.
    virtual CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                                     const CDynString& name) const;
    // The node an auxiliary stands for; an empty handle.
    virtual CNodeRef GetTargetNode() const;
    // A root's numbered node references and global cells: 0, an empty
    // handle, the empty value, nothing.
    virtual std::int32_t SetNodeRefAttr(CNodeRef node);
    virtual CNodeRef GetNodeRefAttr(std::int32_t index) const;
    virtual CAttrValue GetGlobal(std::int32_t index) const;
    virtual void SetGlobal(std::int32_t index, CAttrValue value);
    // A word's entry on the path's side; an empty handle.
    virtual CTransEntryRef GetEntry(const CAccessPath& path) const;
    // A word's translation text; empty.
    virtual CDynString GetTargetText() const;
    // The node as the tree dump shows it; empty.
    virtual CDynString ToText() const;
    // Exchanges a word's source and target sides; nothing.
    virtual void SwapSides();
    // Adds the node's key words to the list: here, the call goes to every
    // child, first to last.
    virtual void CollectKeyWords(const CAccessPath& path, CStringArray& keyWords) const;
    // Gives the verb a new target text; nothing.
    virtual void ChangeVerb(const CAccessPath& path, CDynString text,
                            const CWordAnalyzer& targetAnalyzer);
    // A word's translation choice; an empty handle.
    virtual CTransChoiceRef GetTransChoice() const;
    // The node's text-form fields: here one field holding the node type in
    // decimal.
    virtual CDynString WriteFields() const;
    // Reads the fields after the type field back; nothing.
    virtual void ReadFields(CDynString text);

    // Gives up the handles the node holds on other nodes: its links (the
    // child count becomes 0) and, for a group or the root, its referents or
    // node references. Only the archive's reader uses it, to take apart what
    // a damaged stream built.
    virtual void ReleaseHeldNodes();

protected:
    // Reference count 0, no links: a new node is handed to a handle at once.
    CParseNode() = default;

private:
    friend class CBinArchive;
    friend class CNodeRef;
    friend CNodeRef MakeEmptyNode(std::uint8_t archiveKind);

    // A word of no meaning to the node operations; the binary archive
    // stores it.
    std::int32_t reserved_word_ = 0;
    std::int32_t refs_ = 0;
    std::int32_t child_count_ = 0;
    CNodeRef parent_;
    CNodeRef prev_;
    CNodeRef next_;
    CNodeRef first_child_;
};
