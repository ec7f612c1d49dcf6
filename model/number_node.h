#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_value_map.h"
#include "model/attr_values.h"
#include "model/node_ref.h"
#include "model/parse_node.h"

// A number token of the sentence. Its node type is the word's (50), so the
// rules and walks take it as a word. It keeps the token's text, source and
// target attribute cells, and the noun, verb and number feature cells that
// the number analysis (AnalyzeNumberToken) gave it for its language; the
// attribute tests and agreement answer from these.
//
// Made by MakeNumberNode only.
class CNumberNode : public CParseNode {
public:
    // Analyses `text` as a number of `language`: the feature cells, the
    // text as the analysis leaves it ("21st" becomes "21"), and the cells
    // "Word" (both sides), "TargetWord" (target), "SynthOrdinal" and
    // "SynthHour" (both sides, 1 when the analysis found an ordinal or an
    // hour, else 0).
    CNumberNode(const CDynString& text, std::int32_t language);

    std::int32_t GetLanguage() const { return language_; }
    const CAttrValues& GetNounFeatures() const { return noun_; }

    static constexpr std::uint8_t kArchiveKind = 6;
    std::uint8_t GetArchiveKind() const override { return kArchiveKind; }
    // The base fields, then the text, the source and target maps, the noun, verb and number
    // features and the language (model/bin_archive.h).
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // 50.
    std::int32_t GetNodeType() const override;
    // The target "TargetWord" as text.
    CDynString GetText() const override;
    // By operand kind (the part of speech is the operand's): 144 (part of
    // speech) the quantifier (20); 145 a quantifier with the value 0; 146 a
    // quantifier with the value "Cardinal"; 147 a quantifier whose text is
    // the value; 148 for a noun the noun features, for any other part of
    // speech the verb features, through the language's table; 151 a
    // quantifier whose number features match the value. Other kinds false.
    // The path is not used.
    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    // IsAttr.
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    // False: the answers are the quantifier's.
    bool ReadTestedEntries(std::uint32_t, std::int32_t, CTestedEntries&) const override {
        return false;
    }
    // This node's AgreesWith with the other, the values swapped.
    bool CompareWith(CParseNode& other, std::int32_t a, std::int32_t b) override;
    // With `a` 65 the verb features' values 16 and 19, with any other `a`
    // the noun features' 1 and 2: true when one that these features hold
    // is held by the other node too (HasAttr of its primary referent,
    // source side, operand kind 148; `b` other than 64 and 65 selects the
    // translation of part of speech `b`).
    bool AgreesWith(CNodeRef other, std::int32_t a, std::int32_t b) override;
    // For operand kind 148, or 151 with the quantifier: clears the value's
    // bits in the number, noun and verb features.
    void SubtractAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    // The target cells when the path's side is 1, the source cells
    // otherwise.
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override;
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) override;
    // "Number(" and the text between double quotes, then ")".
    CDynString ToText() const override;

private:
    friend CNodeRef MakeEmptyNode(std::uint8_t archiveKind);

    // Empty text, maps and features, language 0: for the archive's reader.
    CNumberNode() = default;

    const CAttrValueMap& MapOf(const CAccessPath& path) const;

    CDynString text_;
    CAttrValueMap source_;
    CAttrValueMap target_;
    CAttrValues noun_;
    CAttrValues verb_;
    CAttrValues number_;
    std::int32_t language_ = 0;
};

// A new number node of `text` in `language`; an empty handle when the heap
// refuses.
CNodeRef MakeNumberNode(const CDynString& text, std::int32_t language);
