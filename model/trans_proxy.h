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

// A copy-on-write holder of a shared candidate (its item), itself offering
// the whole candidate interface. Copies share the item, counted; the last
// holder destroys it.
//
// Queries forward to the item and answer the empty value without one
// (false, 0, the empty text, value or handle, 25 zero cells). Changes
// (SetAttr, ExcludeAttr, AssignAttr, SetSynthAttr, SwapSides, SetAttributes,
// SetLiteralText, SetTargetText) first give the proxy an item of its own
// (MakeUnique), so no other proxy sees them. ResolveTarget and
// AppendCompound do the same when there is an item. CollectRoots adds to
// the array without that.
class CTransProxy : public CTransBase {
public:
    // No item, status 0.
    CTransProxy() = default;
    // A new pair of the two entries (sharing their bodies) as the item;
    // without an item and with status 3000 when it cannot be made.
    CTransProxy(const CTransEntryRef& source, const CTransEntryRef& target);
    // Shares the other's item and takes its status.
    CTransProxy(const CTransProxy& other);
    // Shares the other's item (nothing changes when both share one) and
    // takes its status.
    CTransProxy& operator=(const CTransProxy& other);
    // Drops the item.
    ~CTransProxy() override;

    // The item, or null.
    const CTransBase* GetItem() const { return item_; }

    // Copy before change: an item of the proxy's own is kept; a shared one
    // is replaced by its Clone; without an item a new default CTransPair is
    // made. When the clone or the pair cannot be made, the status becomes
    // 3000 and the proxy holds no item.
    void MakeUnique();

    // Null: a proxy has no copy of its own.
    CTransBase* Clone() const override { return nullptr; }

    bool IsCompound() const override;
    std::int32_t GetWordCount() const override;
    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const override;
    void SetAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    bool AssignAttr(const CAccessPath& path, const CAttrOperand& operand) override;
    CDynString ToText() const override;
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override;
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                      const CAttrValue& value) override;
    CTransEntryRef GetEntry(const CAccessPath& path) const override;
    CDynString GetTargetText() const override;
    CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                             const CDynString& name) const override;
    std::uint8_t GetPartOfSpeech(const CAccessPath& path) const override;
    CAttrValues GetAttrValuesA(const CAccessPath& path) const override;
    CAttrValues GetAttrValuesB(const CAccessPath& path) const override;
    // Nothing without an item.
    void ResolveTarget(const CWordAnalyzer& analyzer) override;
    // Drops the item and makes a new pair of the token's literals; status
    // 3000 and no item when the pair cannot be made.
    void SetFromToken(const CTransToken& token) override;
    // Without an item: a new compound of the one word (status 3000 and no
    // item when it cannot be made). With a compound item: appended to it.
    // With any other item: reports "AppendCompound called on a non-compound
    // type." through the message hook and changes nothing.
    void AppendCompound(const CTransChoiceRef& word) override;
    void SwapSides() override;
    // The item's answer; the proxy's status (3000) when it could not get an
    // item of its own.
    std::int32_t SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                               const CAttrValues& first, const CAttrValues& second) override;
    void SetTargetText(const CAccessPath& path, const CDynString& text,
                       const CWordAnalyzer& analyzer) override;
    void CollectRoots(const CAccessPath& path, CStringArray& roots) const override;
    void SetLiteralText(const CDynString& text, std::uint8_t code) override;
    CDynString Describe(const CAccessPath& path) const override;
    std::int32_t CountAt(const CAccessPath& path) const override;

    // Whether this candidate agrees with `other` for the parts of speech a
    // and b, where 64 and 65 stand for any part of speech and pick the
    // first or the second extra vector:
    //  1. false when either proxy has no item;
    //  2. a compound item decides with its own Matches (this item's with
    //     `other`, a and b; else the other's with this proxy, b and a);
    //  3. two pairs: unless b is 64 or 65 the other's part of speech must be
    //     b, and unless a is 64 or 65 this one's must be a;
    //  4. the vector compared: a 64 the first (false when b is 65); a 65 the
    //     second (false when b is 64); otherwise, when a or b is 3, the first
    //     if b is 64, else the second; otherwise the second if b is 65, else
    //     the first;
    //  5. true when the two candidates' vectors (source side) share a bit.
    bool Matches(const CTransProxy& other, std::int32_t a, std::int32_t b) const override;

private:
    friend class CBinArchive;

    // Drops the share of the item; the proxy holds none afterwards.
    void Drop();

    CTransBase* item_ = nullptr;
};
