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
    CTransPair() = default;
    // Shares the bodies of both entries.
    CTransPair(const CTransEntryRef& source, const CTransEntryRef& target)
        : source_(source), target_(target) {}

    const CTransEntryRef& GetSource() const { return source_; }
    const CTransEntryRef& GetTarget() const { return target_; }

    // A new pair sharing both entry bodies, with the same status.
    CTransBase* Clone() const override;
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

    void SwapSides() override;
    // 0 when the side's entry took the vectors; 3000 when it could not get
    // a body of its own.
    std::int32_t SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                               const CAttrValues& first, const CAttrValues& second) override;
    // The target entry when the path's side is 1, else the source entry;
    // the root is added in place (the entry body is not copied).
    void CollectRoots(const CAccessPath& path, CStringArray& roots) const override;
    // The target entry when the path's side is 1, else the source entry.
    CDynString Describe(const CAccessPath& path) const override;

private:
    CTransPair(const CTransPair& other) = default;

    // The target entry when the path's side is not 0, else the source.
    const CTransEntryRef& Side(const CAccessPath& path) const;
    CTransEntryRef& Side(const CAccessPath& path);
    // The target entry when the path's side is exactly 1, else the source.
    const CTransEntryRef& SideOne(const CAccessPath& path) const;

    CTransEntryRef source_;
    CTransEntryRef target_;
};
