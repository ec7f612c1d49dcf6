#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/attr_values.h"
#include "model/trans_base.h"
#include "model/trans_choice_array.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/attr_value.h"

// A translation candidate made of several words translated together, each
// word a translation choice of its own. The kind tells how it was made: 0
// new, 1 built word by word (AppendCompound), 4 made a literal
// (SetLiteralText); 2 and 3 come from stored candidates. Most operations
// act on the last word; a compound with a non-zero status, or of a kind
// other than 1, 3 and 4, answers empty values there.
//
// Pair rule of the tests (IsAttr, HasAttr), with c the path's pair selector
// and t its side. Kinds 1, 2 and 4: c 0 or -2 (Last) reach the last source
// word (t 0, source count positive), else the last target word (t 1, target
// count positive), else word 0; c -1 (First) word 0; any other c counts on
// the source (t 0) or target (t 1) side, the c-th word (1-based) when
// 0 < c <= that count, else word 0, and any other t answers false. Kind 3 is the same except that
// c 0 reaches word 0. Any other kind answers false.
//
// Assignment rule of SetAttr and ExcludeAttr (kinds 1 to 4): c 0 or -2 the
// last word of the side's count (word 0 when it is 0); c -1 word 0; c > 0
// the c-th word when c is at most the source count; otherwise none.
class CCompoundTrans : public CTransBase {
public:
    // Kind 0, no words, both counts 0.
    CCompoundTrans() = default;

    std::int32_t GetKind() const { return kind_; }
    std::int32_t GetSourceCount() const { return source_count_; }
    std::int32_t GetTargetCount() const { return target_count_; }
    const CTransChoiceArray& GetWords() const { return words_; }

    // A new compound with the same kind, words (sharing their bodies),
    // counts and status; null when memory runs out.
    CTransBase* Clone() const override;
    // The status, the kind's low byte, the words, the source count and the
    // target count.
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // 2.
    std::int32_t GetArchiveKind() const override { return 2; }

    bool IsCompound() const override { return true; }
    std::int32_t GetWordCount() const override {
        return static_cast<std::int32_t>(words_.GetCount());
    }

    // The word of the pair rule, its choice's IsAttr or HasAttr.
    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    // The word of the assignment rule, its choice's SetAttr or ExcludeAttr.
    void SetAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    // The last word's AssignAttr; always false.
    bool AssignAttr(const CAccessPath& path, const CAttrOperand& operand) override;

    // "Compound(" + each word's text ("Word(...)") + ")".
    CDynString ToText() const override;

    // Kinds 1, 3 and 4: the last word's; otherwise the empty value.
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override;
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                      const CAttrValue& value) override;
    // Kinds 1, 3 and 4: the entry of the n-th word for a pair selector n
    // from 1 to the count, of the first word for -1, of the last for any
    // other; otherwise an empty handle.
    CTransEntryRef GetEntry(const CAccessPath& path) const override;
    // Kind 1: for every word but the last, its target piece (attribute 57
    // and a blank when 57 holds a text, the root, a blank and attribute 40
    // when 40 holds a text, trimmed of blanks) followed by "-". Otherwise,
    // and for one word, the empty text.
    CDynString GetTargetText() const override;
    // The last word's; the empty value without words.
    CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                             const CDynString& name) const override;
    // Kinds 1, 3 and 4 with words: of the last word's entry on the path's
    // side; otherwise 1 and 25 zero cells.
    std::uint8_t GetPartOfSpeech(const CAccessPath& path) const override;
    CAttrValues GetAttrValuesA(const CAccessPath& path) const override;
    CAttrValues GetAttrValuesB(const CAccessPath& path) const override;

    // Each word's Disambiguate on its target side with the analyzer; nothing
    // with a non-zero status.
    void ResolveTarget(const CWordAnalyzer& analyzer) override;
    // Nothing.
    void SetFromToken(const CTransToken& token) override;
    // Appends the word (sharing its body); the kind becomes 1 and both
    // counts the number of words. When the word cannot be stored the status
    // becomes 3000.
    void AppendCompound(const CTransChoiceRef& word) override;
    // Nothing.
    void SwapSides() override;
    // Nothing.
    void SetTargetText(const CAccessPath& path, const CDynString& text,
                       const CWordAnalyzer& analyzer) override;
    // The last word's answer; CTransChoice::kNothingStored without words.
    std::int32_t SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                               const CAttrValues& first, const CAttrValues& second) override;
    // Kind 4; the target side's attribute 1 becomes the text and attribute 9
    // "True" (1008). The byte is not used.
    void SetLiteralText(const CDynString& text, std::uint8_t code) override;
    // False without words; otherwise whether the last word matches a choice
    // holding only `other` (CTransChoiceRef::MatchesChoice with a and b).
    bool Matches(const CTransProxy& other, std::int32_t a, std::int32_t b) const override;
    // Kinds 1, 3 and 4 with words: the last word's; otherwise empty.
    CDynString Describe(const CAccessPath& path) const override;
    // The candidate count of the word the pair selector names: 0 and -2 the
    // last, -1 the first, n the n-th word (0 beyond the count).
    std::int32_t CountAt(const CAccessPath& path) const override;

private:
    CCompoundTrans(const CCompoundTrans& other) = default;

    // Whether the kind lets the last word answer (1, 3 or 4) and the status
    // is 0.
    bool LastWordAnswers() const;
    const CTransChoiceRef& LastWord() const { return words_.ElementAt(words_.GetCount() - 1); }
    CTransChoiceRef* ChangeableLast() { return words_.GetChangeable(words_.GetCount() - 1); }
    // The word of the pair rule; false when the test answers false.
    bool TestedWord(const CAccessPath& path, std::uint32_t& index) const;
    // The word of the assignment rule; false when there is none.
    bool AssignedWord(const CAccessPath& path, std::uint32_t& index) const;

    std::int32_t kind_ = 0;
    CTransChoiceArray words_;
    std::int32_t source_count_ = 0;
    std::int32_t target_count_ = 0;
};
