#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_operand.h"
#include "model/attr_value_map.h"
#include "model/attr_values.h"
#include "model/counted_handle.h"
#include "model/feature_bits.h"
#include "model/int_list.h"
#include "model/lex_entry_base.h"
#include "model/string_array.h"
#include "model/tagged_text_list.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// A handle to a dictionary entry: a status word and a counted reference to a
// CLexEntryBase body, or none (an empty handle). Copies share the body.
//
// Three kinds of operation reach the body:
//  - queries answer the body's value, or a fixed empty answer without a
//    body (noted with each); they never make a body;
//  - changes, and the Ref operations, first give the handle a body of its
//    own (MakeUnique: the class's default body when it has none, a clone
//    when it shares one), so no other handle sees the change; without a
//    body after that (memory ran out) they do nothing and answer the empty
//    answer, and a Ref operation refers to a shared empty value of
//    HandleEntryDefaults(), through which writing is not supported;
//  - SetAuxText, SetMemberIndex, CollectRoots and TaggedTextsRef act on the
//    body in place, so every handle sharing it sees their effect; without a
//    body they do nothing (TaggedTextsRef refers to the shared empty list).
//
// When a body cannot be made or cloned, the status becomes 3000 and the
// handle is left empty; the handle never clears its status. The derived
// handles differ only in the default body CreateBody makes.
class CEntryRef : public CCountedHandle<CEntryRef, CLexEntryBase> {
public:
    virtual ~CEntryRef() = default;

    // Gives the handle a new default body of its class, releasing the one
    // it held; the handle stays empty when the heap refuses.
    virtual void CreateBody() = 0;

    // Releases the own body, then, when `other` has one, takes its status
    // and a clone of its body (not shared). True when the clone was made and
    // its status word is 0; false, leaving the handle empty, when `other` is
    // empty. When no clone can be made, the status becomes 3000 and the
    // handle stays empty. Given itself, nothing changes and the answer is
    // the same test on the own body (false without one).
    bool CopyBodyFrom(const CEntryRef& other);

    // The operations below are queries unless marked change or in place.
    // Without a body, a query answers the empty value of its type (empty
    // text, 0, empty set or list, the map without a table) unless noted.
    CDynString GetSurface() const { return Ask<&CLexEntryBase::SurfaceRef>({}); }
    CDynString GetRoot() const { return Ask<&CLexEntryBase::RootRef>({}); }
    std::uint8_t GetTag() const { return Ask<&CLexEntryBase::TagRef>(0); }
    CFeatureBits GetFeatures() const { return Ask<&CLexEntryBase::FeaturesRef>({}); }
    CAttrSpecList GetAttrSpecs() const { return Ask<&CLexEntryBase::AttrSpecsRef>({}); }
    CAttrValueMap GetAttrValueMap() const { return Ask<&CLexEntryBase::AttrValueMapRef>({}); }
    // The body's map itself, for reads that need no handle of their own
    // (the shared empty map without a body).
    const CAttrValueMap& AttrValueMap() const {
        return body_ != nullptr ? body_->AttrValueMapRef() : Defaults().attr_value_map;
    }
    // The vectors answer 25 zero cells without a body.
    CAttrValues GetAttrValuesA() const {
        return Ask<&CLexEntryBase::AttrValuesARef>(CAttrValues());
    }
    CAttrValues GetAttrValuesB() const {
        return Ask<&CLexEntryBase::AttrValuesBRef>(CAttrValues());
    }
    CAttrValues GetAttributes() const { return Ask<&CLexEntryBase::AttributesRef>(CAttrValues()); }
    std::uint8_t GetPartOfSpeech() const { return Ask<&CLexEntryBase::PartOfSpeechRef>(0); }

    // Change: the body's CopyEntry with `source`'s body (null when `source`
    // is empty).
    void CopyEntry(const CDynString& text, const CEntryRef& source, bool flag,
                   std::int32_t language) {
        Change<&CLexEntryBase::CopyEntry>(text, source.body_, flag, language);
    }
    bool TestOperand(const CAttrOperand& operand) const {
        return Ask<&CLexEntryBase::TestOperand>(false, operand);
    }
    // Change.
    bool ApplyOperand(const CAttrOperand& operand) {
        return ChangeOr<&CLexEntryBase::ApplyOperand>(false, operand);
    }

    // Changes: references into a body of the handle's own.
    CDynString& SurfaceRef() { return Reach<&CLexEntryBase::SurfaceRef>(Defaults().text); }
    CDynString& RootRef() { return Reach<&CLexEntryBase::RootRef>(Defaults().text); }
    std::uint8_t& TagRef() { return Reach<&CLexEntryBase::TagRef>(Defaults().tag); }
    CFeatureBits& FeaturesRef() { return Reach<&CLexEntryBase::FeaturesRef>(Defaults().features); }
    CAttrSpecList& AttrSpecsRef() {
        return Reach<&CLexEntryBase::AttrSpecsRef>(Defaults().attr_specs);
    }
    CAttrValueMap& AttrValueMapRef() {
        return Reach<&CLexEntryBase::AttrValueMapRef>(Defaults().attr_value_map);
    }
    CAttrValues& AttrValuesARef() {
        return Reach<&CLexEntryBase::AttrValuesARef>(Defaults().attr_values_a);
    }
    CAttrValues& AttrValuesBRef() {
        return Reach<&CLexEntryBase::AttrValuesBRef>(Defaults().attr_values_b);
    }
    CAttrValues& AttributesRef() {
        return Reach<&CLexEntryBase::AttributesRef>(Defaults().attributes);
    }
    std::uint8_t& PartOfSpeechRef() {
        return Reach<&CLexEntryBase::PartOfSpeechRef>(Defaults().part_of_speech);
    }

    // Always the empty text, with or without a body.
    CDynString GetEmptyText() const { return CDynString(); }
    // "NULL" without a body.
    CDynString GetDisplayText() const { return Ask<&CLexEntryBase::GetDisplayText>(NullText()); }
    // 999 without a body.
    std::int32_t GetLanguage() const {
        return Ask<&CLexEntryBase::GetLanguage>(CLexEntryBase::kNoLanguage);
    }
    // Change.
    void MakeLiteral(const CDynString& text, std::uint8_t partOfSpeech, bool flag,
                     std::int32_t language) {
        Change<&CLexEntryBase::MakeLiteral>(text, partOfSpeech, flag, language);
    }
    // In place.
    void CollectRoots(CStringArray& roots) const { InPlace<&CLexEntryBase::CollectRoots>(roots); }
    // 1 without a body, so that an empty handle counts as marked.
    std::uint8_t GetMark() const { return Ask<&CLexEntryBase::GetMark>(1); }
    CDynString GetAltText() const { return Ask<&CLexEntryBase::GetAltText>({}); }
    // Change; only dictionary entries keep an alternative text.
    void SetAltText(const CDynString& text) { Change<&CLexEntryBase::SetAltText>(text); }
    CDynString GetAuxText() const { return Ask<&CLexEntryBase::GetAuxText>({}); }
    // In place.
    void SetAuxText(const CDynString& text) { InPlace<&CLexEntryBase::SetAuxText>(text); }
    std::uint8_t GetAuxFlag() const { return Ask<&CLexEntryBase::GetAuxFlag>(0); }
    CAttrSpecList GetEntrySpecs() const { return Ask<&CLexEntryBase::GetEntrySpecs>({}); }
    CIntList GetNumbers() const { return Ask<&CLexEntryBase::GetNumbers>({}); }
    CDynString GetFormText() const { return Ask<&CLexEntryBase::GetFormText>({}); }
    // -1 without a body.
    std::int32_t GetMemberIndex() const { return Ask<&CLexEntryBase::GetMemberIndex>(-1); }
    // In place.
    void SetMemberIndex(std::int32_t index) { InPlace<&CLexEntryBase::SetMemberIndex>(index); }
    // In place: the body's list, or the shared empty list without a body.
    CTaggedTextList& TaggedTextsRef() {
        return body_ != nullptr ? body_->TaggedTextsRef() : SharedEmptyTaggedTextList();
    }
    CDynString GetNoteText() const { return Ask<&CLexEntryBase::GetNoteText>({}); }
    // Change.
    void SetMark(std::uint8_t mark) { Change<&CLexEntryBase::SetMark>(mark); }
    // ' ' without a body.
    char GetExCode1() const { return Ask<&CLexEntryBase::GetExCode1>(' '); }
    char GetExCode2() const { return Ask<&CLexEntryBase::GetExCode2>(' '); }
    std::int32_t GetExNumber1() const { return Ask<&CLexEntryBase::GetExNumber1>(0); }
    CDynString GetExText() const { return Ask<&CLexEntryBase::GetExText>({}); }
    std::int32_t GetExNumber2() const { return Ask<&CLexEntryBase::GetExNumber2>(0); }
    // Changes.
    void SetAuxFlag(std::uint8_t flag) { Change<&CLexEntryBase::SetAuxFlag>(flag); }
    void SetExCode1(char code) { Change<&CLexEntryBase::SetExCode1>(code); }
    void SetExCode2(char code) { Change<&CLexEntryBase::SetExCode2>(code); }
    void SetExNumber1(std::int32_t number) { Change<&CLexEntryBase::SetExNumber1>(number); }
    void SetExText(const CDynString& text) { Change<&CLexEntryBase::SetExText>(text); }
    void SetExNumber2(std::int32_t number) { Change<&CLexEntryBase::SetExNumber2>(number); }

protected:
    // Empty, status 0.
    CEntryRef() = default;
    // Shares the other's body and takes its status.
    CEntryRef(const CEntryRef& other) = default;
    // Shares the other's body (the count is unchanged when both already
    // share it) and takes its status.
    CEntryRef& operator=(const CEntryRef& other) = default;

    // Reference after MakeUnique, or `fallback` when there is still no body.
    template <auto Op> Answer<Op>& Reach(Answer<Op>& fallback) {
        MakeUnique();
        return body_ != nullptr ? (body_->*Op)() : fallback;
    }

private:
    static CEntryDefaults& Defaults() { return HandleEntryDefaults(); }
    // "NULL", what an empty handle displays.
    static const CDynString& NullText();
};
