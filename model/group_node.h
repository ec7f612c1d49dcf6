#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/group_refs.h"
#include "model/node_ref.h"
#include "model/parse_node.h"

// A constituent of the sentence (noun phrase, verb phrase, subject, ...):
// a node of its own type (100 and above) whose children are the nodes of
// the constituent, with up to eight referents (CGroupRefs).
//
// The access mode of the rules' access path says where an attribute
// operation goes: 0 the group's own values, 1 the primary referent, 2
// every referent below the count. Tests in any other mode answer false and
// changes do nothing; an empty referent answers false and ignores changes.
//
// Made by MakeGroupNode only.
class CGroupNode : public CParseNode {
public:
    // One slot in use, holding `primary` (which may be empty).
    CGroupNode(std::int32_t nodeType, const CNodeRef& primary);

    const CGroupRefs& GetRefs() const { return refs_; }
    CGroupRefs& Refs() { return refs_; }

    // Archive kind 2.
    std::uint8_t GetArchiveKind() const override { return 2; }
    // The base fields, then the referents and own values, then the node type (model/bin_archive.h).
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // The links and the referents.
    void ReleaseHeldNodes() override;
    // The type given when it was made.
    std::int32_t GetNodeType() const override { return node_type_; }
    // Mode 1: the primary referent's answer; mode 2: true when every
    // referent below the count answers true.
    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    // By the mode: none for mode 0, whose tests all fail; for mode 1 the
    // primary referent's reading in the same mode (none when it is empty);
    // false for mode 2, whose tests ask every referent.
    bool ReadTestedEntries(std::uint32_t side, std::int32_t accessMode,
                           CTestedEntries& entries) const override;
    // Over the non-empty referents below the count: false at the first one
    // that answers false; true when one answered and none failed; false
    // when there is none.
    bool CompareWith(CParseNode& other, std::int32_t a, std::int32_t b) override;
    // The same over the referents' AgreesWith as CNodeRef asks it.
    bool AgreesWith(CNodeRef other, std::int32_t a, std::int32_t b) override;
    // Mode 1: on the primary referent; mode 2: on every referent, in order.
    void ChangeWord(const CAccessPath& path, CDynString text, const CWordAnalyzer& sourceAnalyzer,
                    const CWordAnalyzer& targetAnalyzer) override;
    void SetAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    void SubtractAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    void GuessAttr(const CAccessPath& path, const CAttrOperand& operand,
                   std::int32_t score) override;
    void Disambiguate(const CAccessPath& path, const CWordAnalyzer& targetAnalyzer) override;
    void ChangeVerb(const CAccessPath& path, CDynString text,
                    const CWordAnalyzer& targetAnalyzer) override;
    // CGroupRefs::SetPrimary, Add and Remove.
    void SetPrimaryRef(const CNodeRef& node) override;
    void AddReference(const CNodeRef& node) override;
    // Slot 0 when a slot is in use; an empty handle otherwise.
    CNodeRef GetPrimaryRef() const override;
    void RemoveReference(CNodeRef node) override;
    // Mode 0 and the group's own value of the path's side set: that value;
    // otherwise the primary referent's.
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override;
    // Mode 0: the group's own value of the path's side; modes 1 and 2: the
    // primary referent's or every referent's.
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) override;
    // The primary referent's.
    CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                             const CDynString& name) const override;
    // The type's name, ", ref=" and the referents' addresses in braces,
    // joined by ", ": "NounPhrase, ref={3.2}". An empty primary slot shows
    // "NONE", a referent out of any tree "Out"; empty later slots are left
    // out.
    CDynString ToText() const override;

private:
    // Calls `change` on the referents the path's mode selects.
    template <typename Change> void ForReferents(const CAccessPath& path, Change change) const;
    // The test the path's mode asks of the referents.
    template <typename Test> bool TestReferents(const CAccessPath& path, Test test) const;
    // True when there is a referent and each one passes `test`; empty slots
    // are passed over.
    template <typename Test> bool EveryReferentPasses(Test test) const;

    CGroupRefs refs_;
    std::int32_t node_type_;
};

// A new group node of `nodeType` with `primary` as its first referent; an
// empty handle when the heap refuses.
CNodeRef MakeGroupNode(std::int32_t nodeType, const CNodeRef& primary);
