/*
 * Implements a translation candidate as two entry handles, source and target, and sends most
 * operations to the side that the access path names. Readers look through the handle as it is.
 * Writers that work through references make the side's entry unique first, so that other handles
 * sharing it keep their content. Loading a token and swapping concern both sides, and setting the
 * target text concerns the target whatever the path says.
 */
#include "model/trans_pair.h"

#include "core/heap_seam.h"
#include "model/bin_archive.h"
#include "rulelang/vocabulary/grammar_codes.h"

CTransBase* CTransPair::Clone() const {
    // Copied handles share their entries, so a clone costs no entry copies until one of its sides
    // is changed.
    return new (std::nothrow) CTransPair(*this);
}

CTransEntryRef& CTransPair::Side(const CAccessPath& path) {
    return path.IsTarget() ? target_ : source_;
}

const CTransEntryRef& CTransPair::SideOne(const CAccessPath& path) const {
    // Only a side of exactly 1 means the target; any other number falls to the source.
    // CollectRoots and Describe choose by this test, the other path operations by Side.
    return path.GetSide() == 1 ? target_ : source_;
}

bool CTransPair::IsAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return Side(path).TestOperand(operand);
}

bool CTransPair::HasAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return Side(path).TestOperand(operand);
}

void CTransPair::SetAttr(const CAccessPath&, const CAttrOperand&) {}

// Leaves the pair as it is: the excluded flag of a candidate is kept in the CTransChoice body, not
// here.
void CTransPair::ExcludeAttr(const CAccessPath&, const CAttrOperand&) {}

bool CTransPair::AssignAttr(const CAccessPath& path, const CAttrOperand& operand) {
    return Side(path).ApplyOperand(operand);
}

CDynString CTransPair::ToText() const {
    return "(" + source_.GetDisplayText() + ", " + target_.GetDisplayText() + ")";
}

CAttrValue CTransPair::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return Side(path).AttrValueMap().Get(attribute);
}

void CTransPair::SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                              const CAttrValue& value) {
    // The shared defaults behind an empty handle must not be written.
    CTransEntryRef& side = Side(path);
    // Gives an empty side a body and a shared one its own copy. If the side is still empty
    // afterwards, memory ran out and the value is dropped without a report.
    side.MakeUnique();
    if (side.IsEmpty()) {
        return;
    }
    side.AttrValueMapRef().Set(attribute, value);
}

CTransEntryRef CTransPair::GetEntry(const CAccessPath& path) const {
    // The caller gets a handle sharing this entry. A change made through it copies the entry
    // first, so the pair is not altered that way.
    return Side(path);
}

CAttrValue CTransPair::GetStringAttr(const CAccessPath& path, std::uint8_t,
                                     const CDynString& name) const {
    // The part of speech is ignored; the name alone finds the value among the side's
    // specifications.
    return Side(path).GetAttrSpecs().GetValue(name);
}

std::uint8_t CTransPair::GetPartOfSpeech(const CAccessPath& path) const {
    return Side(path).GetPartOfSpeech();
}

CAttrValues CTransPair::GetAttrValuesA(const CAccessPath& path) const {
    return Side(path).GetAttrValuesA();
}

CAttrValues CTransPair::GetAttrValuesB(const CAccessPath& path) const {
    return Side(path).GetAttrValuesB();
}

void CTransPair::SetFromToken(const CTransToken& token) {
    const bool flag = token.flag != 0;
    source_.MakeLiteral(token.surface, token.part_of_speech, flag, token.source_language);
    // A token without a translation stands for itself: surface "Berlin" and an empty translation
    // give the literal "Berlin" on both sides, each with its own language.
    const CDynString& translation =
        token.translation.GetLength() != 0 ? token.translation : token.surface;
    target_.MakeLiteral(translation, token.part_of_speech, flag, token.target_language);
}

void CTransPair::SetTargetText(const CAccessPath&, const CDynString& text,
                               const CWordAnalyzer& analyzer) {
    // The shared defaults behind an empty handle must not be written.
    target_.MakeUnique();
    if (target_.IsEmpty()) {
        return;
    }
    target_.RootRef() = text;
    CAttrValueMap& map = target_.AttrValueMapRef();
    // Words stored around the old target text do not belong to the new one, so both attributes are
    // emptied before the target is resolved.
    map.Set(kAttrTrailingWords, CAttrValue(CDynString()));
    map.Set(kAttrPrecedingWords, CAttrValue(CDynString()));
    // Comes last, when the new root and the emptied attributes are in place.
    ResolveTarget(analyzer);
}

void CTransPair::SwapSides() {
    // This extra handle keeps the source entry alive while source_ is overwritten. Only handles
    // change places; no entry is copied.
    const CTransEntryRef source = source_;
    source_ = target_;
    target_ = source;
}

std::int32_t CTransPair::SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                                       const CAttrValues& first, const CAttrValues& second) {
    CTransEntryRef& side = Side(path);
    side.MakeUnique();
    if (side.IsEmpty()) {
        // Nothing has been stored at this point, so the three vectors are either all assigned or
        // all left out.
        return kStatusOutOfMemory;
    }
    side.AttributesRef() = attributes;
    side.AttrValuesARef() = first;
    side.AttrValuesBRef() = second;
    return 0;
}

void CTransPair::CollectRoots(const CAccessPath& path, CStringArray& roots) const {
    SideOne(path).CollectRoots(roots);
}

CDynString CTransPair::Describe(const CAccessPath& path) const {
    return SideOne(path).Describe();
}

CBinArchive& CTransPair::Load(CBinArchive& archive) {
    // The base part, the source and the target are read in the order in which Save writes them; a
    // change to one order needs the same change in the other.
    return CTransBase::Load(archive).Read(source_).Read(target_);
}

CBinArchive& CTransPair::Save(CBinArchive& archive) const {
    return CTransBase::Save(archive).Write(source_).Write(target_);
}
