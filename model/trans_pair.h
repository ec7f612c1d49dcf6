#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/attr_values.h"
#include "model/string_array.h"
#include "model/trans_base.h"
#include "model/trans_entry_ref.h"
#include "rulelang/vocabulary/attr_value.h"

// A translation candidate made of a source entry and a target entry. Its
// operations act on the entry the path's side selects; changes go through
// the entry handles, so an entry body shared with another pair is copied
// before it changes.
class CTransPair : public CTransBase {
public:
    // Two empty entry handles.
    CTransPair() : CTransBase(true) {}
    // Shares the bodies of both entries.
    CTransPair(const CTransEntryRef& source, const CTransEntryRef& target)
        : CTransBase(true), source_(source), target_(target) {}

    const CTransEntryRef& GetSource() const { return source_; }
    const CTransEntryRef& GetTarget() const { return target_; }
    // The target entry when the path's side is not 0, else the source: the
    // entry that the pair's tests and attribute reads ask.
    const CTransEntryRef& Side(const CAccessPath& path) const {
        return path.IsTarget() ? target_ : source_;
    }

    // A new pair sharing both entry bodies, with the same status.
    CTransBase* Clone() const override;
    // The status, then the source entry and the target entry.
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // 1.
    std::int32_t GetArchiveKind() const override { return 1; }

    bool IsCompound() const override { return false; }
    std::int32_t GetWordCount() const override { return 0; }

    // Both the side's TestOperand.
    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    // Nothing.
    void SetAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    bool AssignAttr(const CAccessPath& path, const CAttrOperand& operand) override;

    // "(" + the source's display text + ", " + the target's + ")"; an empty
    // entry shows as "NULL".
    CDynString ToText() const override;

    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override;
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                      const CAttrValue& value) override;
    CTransEntryRef GetEntry(const CAccessPath& path) const override;
    CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                             const CDynString& name) const override;
    std::uint8_t GetPartOfSpeech(const CAccessPath& path) const override;
    CAttrValues GetAttrValuesA(const CAccessPath& path) const override;
    CAttrValues GetAttrValuesB(const CAccessPath& path) const override;

    // Turns the target text into a real target entry, as the target
    // language's dictionaries know it. Words are separated by blanks; the
    // head word is the first word, or the word marked with a final '*' (for a
    // verb, after its reflexive prefix). The head is analysed (for a verb
    // without its reflexive marker when it is not found with it), and the
    // target entry takes the analysed entry whose detail is the source root
    // and whose part of speech is the source's (or the one the target's
    // specification "TPofS" names), else the first entry of that part of
    // speech. Its attribute value map then holds the words after the head
    // (attribute 40), the words before it (57), 1 in attribute 52 when the
    // head was marked, and for a verb 1008 (reflexive) or 1009 in attribute
    // 56; its surface is the whole target text. A head that is not found
    // only sets the target's tag to the analyzer's spelling-rule code; when
    // no entry of the part of speech is found, only the surface is set. The
    // source entry is only read; the target changes through copy before
    // change.
    void ResolveTarget(const CWordAnalyzer& analyzer) override;
    // The source entry becomes the literal of the token's surface text in
    // the source language, the target entry that of its translation text
    // (the surface text when that is empty) in the target language, both
    // with the token's part of speech and flag (CTransEntry::MakeLiteral).
    void SetFromToken(const CTransToken& token) override;
    void SwapSides() override;
    // 0 when the side's entry took the vectors; 3000 when it could not get
    // a body of its own.
    std::int32_t SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                               const CAttrValues& first, const CAttrValues& second) override;
    // The target entry's root becomes `text` and its attributes 40 and 57
    // the empty text; then ResolveTarget. The path is not used.
    void SetTargetText(const CAccessPath& path, const CDynString& text,
                       const CWordAnalyzer& analyzer) override;
    // The target entry when the path's side is 1, else the source entry;
    // the root is added in place (the entry body is not copied).
    void CollectRoots(const CAccessPath& path, CStringArray& roots) const override;
    // The target entry when the path's side is 1, else the source entry.
    CDynString Describe(const CAccessPath& path) const override;

private:
    CTransPair(const CTransPair& other) = default;

    // Side, changeable.
    CTransEntryRef& Side(const CAccessPath& path);
    // The target entry when the path's side is exactly 1, else the source.
    const CTransEntryRef& SideOne(const CAccessPath& path) const;

    CTransEntryRef source_;
    CTransEntryRef target_;
};

// `item` as a pair; null when it is none or another kind of candidate.
inline const CTransPair* AsPair(const CTransBase* item) {
    return item != nullptr && item->IsPair() ? static_cast<const CTransPair*>(item) : nullptr;
}
