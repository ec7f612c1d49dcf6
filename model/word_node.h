#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_ref.h"
#include "model/parse_node.h"
#include "model/trans_choice_ref.h"

// A word of the sentence (node type 50): its translation choice, to which
// almost every node operation goes. An empty choice answers as an empty
// CTransChoiceRef does.
//
// Made by MakeWordNode only.
class CWordNode : public CParseNode {
public:
    CWordNode() = default;
    // Shares the choice.
    explicit CWordNode(const CTransChoiceRef& choice) : choice_(choice) {}

    // Archive kind 1.
    std::uint8_t GetArchiveKind() const override { return 1; }
    // The base fields, then the choice (model/bin_archive.h).
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // 50.
    std::int32_t GetNodeType() const override;
    // The output text, from the target side: "TargetWord" unless "Hidden"
    // is "True", then a blank and "TrailingWords" when that is a non-empty
    // text, blanks trimmed at both ends; with "Capitalized" "True" the first
    // letter upper case (after a leading backquote, the letter behind it
    // too); with "AllCaps" "True" all upper case.
    CDynString GetText() const override;

    // The choice's answers.
    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    // The choice's entries; a word's tests do not look at the access mode.
    bool ReadTestedEntries(std::uint32_t side, std::int32_t accessMode,
                           CTestedEntries& entries) const override;
    // False unless `other` is a word; else the choice's MatchesChoice with
    // the other's choice.
    bool CompareWith(CParseNode& other, std::int32_t a, std::int32_t b) override;
    // The other node's CompareWith with this node, the values swapped.
    bool AgreesWith(CNodeRef other, std::int32_t a, std::int32_t b) override;
    // True when this word, a German separable particle as a whole, written
    // directly in front of the other word (whose source entry is a verb)
    // is a word the analyzer knows whose verb root is this word followed
    // by the other word's root: a separable particle and its verb.
    bool IsParticleOf(const CNodeRef& other, const CWordAnalyzer& analyzer) const override;
    // With the path's side the target: ChangeVerb. Otherwise the word
    // becomes the source analyzer's analysis of `text`, restricted to the
    // parts of speech the old choice had, with the old choice's synthesized
    // attributes on both sides, and is disambiguated again.
    void ChangeWord(const CAccessPath& path, CDynString text, const CWordAnalyzer& sourceAnalyzer,
                    const CWordAnalyzer& targetAnalyzer) override;
    void SetAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    // The choice's AssignAttr.
    void SubtractAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    // The choice's RaiseScore.
    void GuessAttr(const CAccessPath& path, const CAttrOperand& operand,
                   std::int32_t score) override;
    void Disambiguate(const CAccessPath& path, const CWordAnalyzer& targetAnalyzer) override;
    // Nothing.
    void RemoveReference(CNodeRef node) override;
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override;
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) override;
    CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                             const CDynString& name) const override;
    CTransEntryRef GetEntry(const CAccessPath& path) const override;
    CDynString GetTargetText() const override;
    // The choice's "Word(...)" text.
    CDynString ToText() const override;
    void SwapSides() override;
    // The choice's CollectRoots.
    void CollectKeyWords(const CAccessPath& path, CStringArray& keyWords) const override;
    // The choice's SetTargetText.
    void ChangeVerb(const CAccessPath& path, CDynString text,
                    const CWordAnalyzer& targetAnalyzer) override;
    // A handle sharing the choice.
    CTransChoiceRef GetTransChoice() const override { return choice_; }

private:
    CTransChoiceRef choice_;
};

// A new word node sharing `choice`; an empty handle when the heap refuses.
CNodeRef MakeWordNode(const CTransChoiceRef& choice);
