/*
 * Answers for several words translated together by passing each request on to the word choices it
 * holds, mostly to the last one. The path's pair selector and side pick the word: TestedWord does
 * this for the tests and AssignedWord for SetAttr and ExcludeAttr, while GetEntry and CountAt read
 * the selector themselves, each with its own fallback. Many answers also depend on the kind and
 * the status through LastWordAnswers, so changing either changes what later calls return.
 * AppendCompound and Load fill the words and set the kind and both side counts along with them.
 */
#include "model/compound_trans.h"

#include "model/bin_archive.h"
#include <new>

#include "model/trans_choice.h"
#include "model/trans_proxy.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The kinds of compound.
constexpr std::int32_t kKindAppended = 1;
// Selector 0 reaches the first word for this kind in TestedWord, but still the last word in
// AssignedWord.
constexpr std::int32_t kKindFirstWordDefault = 3;
// Also the upper bound of the range checks in TestedWord and AssignedWord, which let kind 2 pass
// although LastWordAnswers refuses it.
constexpr std::int32_t kKindLiteral = 4;

// The part of speech a compound without an answering word reports.
constexpr std::uint8_t kDefaultPartOfSpeech = 1;

constexpr std::int32_t kNoSelector = 0;

// The 0-based position of the n-th word (1-based); beyond every count for
// an n that is not positive.
std::uint32_t Position(std::int32_t n) {
    // Position(1) is 0, while Position(0) wraps to 4294967295 and so lies past the end of the
    // words.
    return static_cast<std::uint32_t>(n) - 1;
}

CDynString TrimBlanks(CDynString text) {
    text.TrimLeft(' ');
    text.TrimRight(' ');
    return text;
}

} // namespace

CTransBase* CCompoundTrans::Clone() const {
    auto* clone = new (std::nothrow) CCompoundTrans(*this);
    // A copy that ran out of memory shows only in a smaller word count, so such a clone is deleted
    // rather than handed out incomplete.
    if (clone != nullptr && clone->words_.GetCount() != words_.GetCount()) {
        delete clone;
        return nullptr;
    }
    return clone;
}

bool CCompoundTrans::LastWordAnswers() const {
    // This does not ask whether there are any words; callers that need one check the count
    // themselves.
    return GetStatus() == 0 &&
           (kind_ == kKindAppended || kind_ == kKindFirstWordDefault || kind_ == kKindLiteral);
}

bool CCompoundTrans::TestedWord(const CAccessPath& path, std::uint32_t& index) const {
    if (kind_ < kKindAppended || kind_ > kKindLiteral) {
        return false;
    }
    const std::int32_t selector = path.GetPairSelector();
    const std::uint32_t side = path.GetSide();
    const bool last = selector == CAccessPath::kSelectLast ||
                      (selector == kNoSelector && kind_ != kKindFirstWordDefault);
    // Word 0 is the fallback for every path below that answers true without choosing another. With
    // kind 1, three source words, side 0 and selector 0, the index becomes 2; with kind 3 it stays
    // 0.
    index = 0;
    if (last) {
        if (side == 0 && source_count_ > 0) {
            index = static_cast<std::uint32_t>(source_count_ - 1);
        } else if (side == 1 && target_count_ > 0) {
            index = static_cast<std::uint32_t>(target_count_ - 1);
        }
        return true;
    }
    if (selector == kNoSelector || selector == CAccessPath::kSelectFirst) {
        return true;
    }
    // Only a numbered selector needs a known side; First and Last have already been answered with
    // true above.
    if (side > 1) {
        return false;
    }
    const std::int32_t count = side == 0 ? source_count_ : target_count_;
    // A number out of range still tests a word: with a count of 2, selector 2 gives index 1 and
    // selector 5 leaves index 0.
    if (selector > 0 && selector <= count) {
        index = Position(selector);
    }
    return true;
}

bool CCompoundTrans::AssignedWord(const CAccessPath& path, std::uint32_t& index) const {
    if (kind_ < kKindAppended || kind_ > kKindLiteral) {
        return false;
    }
    const std::int32_t selector = path.GetPairSelector();
    if (selector == kNoSelector || selector == CAccessPath::kSelectLast) {
        const std::int32_t count = path.IsTarget() ? target_count_ : source_count_;
        index = count > 0 ? static_cast<std::uint32_t>(count - 1) : 0;
        return true;
    }
    if (selector == CAccessPath::kSelectFirst) {
        index = 0;
        return true;
    }
    // The limit is the source count even for a path on the target side. There is no fallback as in
    // TestedWord: with two source words, selector 3 changes nothing.
    if (selector > 0 && selector <= source_count_) {
        index = Position(selector);
        return true;
    }
    return false;
}

bool CCompoundTrans::IsAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    std::uint32_t index = 0;
    return TestedWord(path, index) && words_.ElementAt(index).IsAttr(path, operand);
}

bool CCompoundTrans::HasAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    std::uint32_t index = 0;
    return TestedWord(path, index) && words_.ElementAt(index).HasAttr(path, operand);
}

void CCompoundTrans::SetAttr(const CAccessPath& path, const CAttrOperand& operand) {
    std::uint32_t index = 0;
    // AssignedWord gives index 0 even when the counts are 0, so the null test is what stops a
    // change when no word can be had.
    if (AssignedWord(path, index) && words_.GetChangeable(index) != nullptr) {
        words_.GetChangeable(index)->SetAttr(path, operand);
    }
}

void CCompoundTrans::ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) {
    std::uint32_t index = 0;
    if (AssignedWord(path, index) && words_.GetChangeable(index) != nullptr) {
        words_.GetChangeable(index)->ExcludeAttr(path, operand);
    }
}

bool CCompoundTrans::AssignAttr(const CAccessPath& path, const CAttrOperand& operand) {
    // Goes to the last word whatever the selector, the kind or the status, unlike SetAttr.
    if (ChangeableLast() != nullptr) {
        ChangeableLast()->AssignAttr(path, operand);
    }
    return false;
}

CDynString CCompoundTrans::ToText() const {
    CDynString text("Compound(");
    for (std::uint32_t i = 0; i < words_.GetCount(); ++i) {
        text.Append(words_.ElementAt(i).ToText());
    }
    text.AppendChar(')');
    return text;
}

CAttrValue CCompoundTrans::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return LastWordAnswers() ? LastWord().GetSynthAttr(path, attribute) : CAttrValue();
}

void CCompoundTrans::SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                                  const CAttrValue& value) {
    if (LastWordAnswers() && ChangeableLast() != nullptr) {
        ChangeableLast()->SetSynthAttr(path, attribute, value);
    }
}

CTransEntryRef CCompoundTrans::GetEntry(const CAccessPath& path) const {
    if (!LastWordAnswers()) {
        return CTransEntryRef();
    }
    const std::int32_t selector = path.GetPairSelector();
    // Measured against the number of words, not a side's count. With three words, selector 2 gives
    // the second, and selector 7 falls through to the last, where TestedWord would fall back to
    // the first.
    if (selector > 0 && selector <= GetWordCount()) {
        return words_.ElementAt(Position(selector)).GetEntry(path);
    }
    if (selector == CAccessPath::kSelectFirst) {
        return words_.ElementAt(0).GetEntry(path);
    }
    return LastWord().GetEntry(path);
}

CDynString CCompoundTrans::GetTargetText() const {
    if (GetStatus() != 0 || words_.GetCount() == 0 || kind_ != kKindAppended) {
        return CDynString();
    }
    const CAccessPath target = CAccessPath::OnSide(1);
    CDynString text;
    // Writing i + 1 on the left keeps the unsigned count from wrapping. Three words with the roots
    // a, b and c and no texts around them give "a-b-".
    for (std::uint32_t i = 0; i + 1 < words_.GetCount(); ++i) {
        const CTransEntryRef entry = words_.ElementAt(i).GetEntry(target);
        const CAttrValueMap map = entry.GetAttrValueMap();
        const CAttrValue before = map.Get(kAttrPrecedingWords);
        const CAttrValue after = map.Get(kAttrTrailingWords);
        CDynString piece;
        if (before.GetKind() == CAttrValue::kKindText) {
            piece = before.ToText() + " ";
        }
        piece.Append(entry.GetRoot());
        if (after.GetKind() == CAttrValue::kKindText) {
            piece = piece + " " + after.ToText();
        }
        // Trimmed once the piece is whole: a preceding text "x" with an empty root gives "x ",
        // which becomes "x".
        text.Append(TrimBlanks(piece));
        text.AppendChar('-');
    }
    return text;
}

CAttrValue CCompoundTrans::GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                                         const CDynString& name) const {
    // Neither the kind nor the status is asked here, unlike in GetSynthAttr.
    return LastWord().GetStringAttr(path, partOfSpeech, name);
}

std::uint8_t CCompoundTrans::GetPartOfSpeech(const CAccessPath& path) const {
    if (!LastWordAnswers() || words_.GetCount() == 0) {
        return kDefaultPartOfSpeech;
    }
    return LastWord().GetEntry(path).GetPartOfSpeech();
}

CAttrValues CCompoundTrans::GetAttrValuesA(const CAccessPath& path) const {
    if (!LastWordAnswers() || words_.GetCount() == 0) {
        return CAttrValues();
    }
    return LastWord().GetEntry(path).GetAttrValuesA();
}

CAttrValues CCompoundTrans::GetAttrValuesB(const CAccessPath& path) const {
    if (!LastWordAnswers() || words_.GetCount() == 0) {
        return CAttrValues();
    }
    return LastWord().GetEntry(path).GetAttrValuesB();
}

void CCompoundTrans::ResolveTarget(const CWordAnalyzer& analyzer) {
    if (GetStatus() != 0) {
        return;
    }
    const CAccessPath target = CAccessPath::OnSide(1);
    // All words are resolved, not just the last, and for any kind.
    for (std::uint32_t i = 0; i < words_.GetCount(); ++i) {
        words_.GetChangeable(i)->Disambiguate(target, analyzer);
    }
}

void CCompoundTrans::SetFromToken(const CTransToken&) {}

void CCompoundTrans::AppendCompound(const CTransChoiceRef& word) {
    // A failed Add does not return early: the counts below then match the words really stored, and
    // the non-zero status makes LastWordAnswers false.
    if (!words_.Add(word)) {
        SetStatus(kStatusOutOfMemory);
    }
    // Replaces any earlier kind, so a literal compound that gets another word is kind 1 again and
    // GetTargetText answers for it.
    kind_ = kKindAppended;
    source_count_ = GetWordCount();
    target_count_ = GetWordCount();
}

void CCompoundTrans::SwapSides() {}

void CCompoundTrans::SetTargetText(const CAccessPath&, const CDynString&, const CWordAnalyzer&) {}

std::int32_t CCompoundTrans::SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                                           const CAttrValues& first, const CAttrValues& second) {
    if (ChangeableLast() == nullptr) {
        return CTransChoice::kNothingStored;
    }
    return ChangeableLast()->SetAttributes(path, attributes, first, second);
}

void CCompoundTrans::SetLiteralText(const CDynString& text, std::uint8_t) {
    // Must come before the two SetSynthAttr calls, which ask LastWordAnswers: a compound still of
    // kind 0 would ignore both. With a non-zero status they are ignored all the same.
    kind_ = kKindLiteral;
    const CAccessPath target = CAccessPath::OnSide(1);
    SetSynthAttr(target, kAttrTargetWord, CAttrValue(text));
    SetSynthAttr(target, kAttrMorphologyDone, CAttrValue(kValueTrue));
}

bool CCompoundTrans::Matches(const CTransProxy& other, std::int32_t a, std::int32_t b) const {
    if (words_.GetCount() == 0) {
        return false;
    }
    // MatchesChoice compares whole choices, so the single candidate is wrapped in one first.
    CTransChoiceRef holder;
    holder.AddCandidate(other);
    return LastWord().MatchesChoice(holder, a, b);
}

CDynString CCompoundTrans::Describe(const CAccessPath& path) const {
    if (!LastWordAnswers() || words_.GetCount() == 0) {
        return CDynString();
    }
    return LastWord().Describe(path);
}

std::int32_t CCompoundTrans::CountAt(const CAccessPath& path) const {
    const std::int32_t selector = path.GetPairSelector();
    if (selector == kNoSelector || selector == CAccessPath::kSelectLast) {
        return LastWord().GetCandidateCount(path);
    }
    if (selector == CAccessPath::kSelectFirst) {
        return words_.ElementAt(0).GetCandidateCount(path);
    }
    // A number past the end is not redirected to the last word as in GetEntry.
    return words_.ElementAt(Position(selector)).GetCandidateCount(path);
}

CBinArchive& CCompoundTrans::Load(CBinArchive& archive) {
    // The stream keeps the kind in one byte while the field has 32 bits, so it is read into a
    // local and widened afterwards.
    std::uint8_t kind = 0;
    CTransBase::Load(archive)
        .ReadByte(kind)
        .Read(words_)
        .ReadInt32(source_count_)
        .ReadInt32(target_count_);
    kind_ = kind;
    return archive;
}

CBinArchive& CCompoundTrans::Save(CBinArchive& archive) const {
    return CTransBase::Save(archive)
        .WriteByte(static_cast<std::uint8_t>(kind_))
        .Write(words_)
        .WriteInt32(source_count_)
        .WriteInt32(target_count_);
}
