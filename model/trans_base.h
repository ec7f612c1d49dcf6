#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/attr_values.h"
#include "model/string_array.h"
#include "model/trans_entry_ref.h"
#include "model/trans_token.h"
#include "rulelang/vocabulary/attr_value.h"

class CBinArchive;
class CTransChoiceRef;
class CTransProxy;
class CWordAnalyzer;

// A translation candidate: one possible rendering of a word. A pair
// (CTransPair) holds a source and a target entry; a compound holds several
// words translated together. Candidates are shared, counted, between the
// CTransProxy holders through which the translation choices reach them; a
// proxy is a candidate too and offers the whole interface.
//
// The access path given to an operation picks the entry: its side (the
// Target flag) selects the target entry when it is not 0 (for CollectRoots
// and Describe: when it is 1), else the source entry. The answers below are
// those of the base; each kind says what it does instead.
//
// Candidates come from the general heap (core/heap_seam.h) and are made
// only with new (std::nothrow), which answers null when the heap refuses.
class CTransBase {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    CTransBase& operator=(const CTransBase&) = delete;
    virtual ~CTransBase() = default;

    // 0, or 3000 when making the candidate failed for want of memory.
    std::int32_t GetStatus() const { return status_; }
    // The number of proxies sharing the candidate.
    std::int32_t GetRefCount() const { return refs_; }
    // Whether the candidate is a pair (CTransPair), known without a virtual
    // call: the tests of a translation choice go straight to a pair's
    // entries (AsPair, trans_pair.h).
    bool IsPair() const { return is_pair_; }

    // A new candidate of the same kind with equal content, reference count
    // 1; null when memory runs out (and for a proxy, which has no copy of
    // its own).
    virtual CTransBase* Clone() const = 0;
    // The binary archive (model/bin_archive.h). Load reads and Save writes
    // the status; a pair appends its entries, a compound its kind, words and
    // counts. Load leaves the reference count at 1.
    virtual CBinArchive& Load(CBinArchive& archive);
    virtual CBinArchive& Save(CBinArchive& archive) const;
    // What the binary archive stores before the candidate: 0 here, 1 for a
    // pair, 2 for a compound.
    virtual std::int32_t GetArchiveKind() const { return 0; }

    virtual bool IsCompound() const = 0;
    // The number of words of a compound; 0 for a pair.
    virtual std::int32_t GetWordCount() const = 0;

    // Whether the entry on the path's side passes the rule operand
    // (CTransEntry::TestOperand); the two differ in compounds only.
    virtual bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const = 0;
    virtual bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const = 0;
    // The narrowing of the rules; nothing in a pair.
    virtual void SetAttr(const CAccessPath& path, const CAttrOperand& operand) = 0;
    virtual void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) = 0;
    // Applies the operand to the entry on the path's side
    // (CTransEntry::ApplyOperand, copying a shared entry first); true when
    // that left its attribute vector without a bit.
    virtual bool AssignAttr(const CAccessPath& path, const CAttrOperand& operand) = 0;

    // Always the empty text.
    CDynString GetEmptyText() const { return CDynString(); }
    // The candidate's text form: "(source, target)" for a pair.
    virtual CDynString ToText() const = 0;

    // The synthesized attribute `attribute` (0 to 66) of the entry on the
    // path's side; the empty value outside that range.
    virtual CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const = 0;
    virtual void SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                              const CAttrValue& value) = 0;
    // A handle sharing the entry on the path's side.
    virtual CTransEntryRef GetEntry(const CAccessPath& path) const = 0;
    // The translation text of a compound; the empty text here and for a
    // pair.
    virtual CDynString GetTargetText() const { return CDynString(); }
    // The first value of the specification `name` of the entry on the
    // path's side (the empty value when there is none). The part of speech
    // is not used by a pair.
    virtual CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                                     const CDynString& name) const = 0;
    // The part of speech and copies of the two extra attribute vectors of
    // the entry on the path's side.
    virtual std::uint8_t GetPartOfSpeech(const CAccessPath& path) const = 0;
    virtual CAttrValues GetAttrValuesA(const CAccessPath& path) const = 0;
    virtual CAttrValues GetAttrValuesB(const CAccessPath& path) const = 0;

    // Works out the target entry of a pair from its target text through the
    // target language's analyzer (which may be empty); disambiguates each
    // word of a compound.
    virtual void ResolveTarget(const CWordAnalyzer& analyzer) = 0;
    // Makes a pair's two entries literals of the token's texts; nothing in a
    // compound.
    virtual void SetFromToken(const CTransToken& token) = 0;
    // Appends a word to a compound. Here, and so for a pair, it reports
    // "AppendCompound called on base class!" through the message hook and
    // changes nothing.
    virtual void AppendCompound(const CTransChoiceRef& word);

    // Exchanges the source and target entries of a pair.
    virtual void SwapSides() = 0;
    // The entry on the path's side takes the three vectors as its attribute
    // vector and its first and second extra vectors. 0 when they were
    // stored; not 0 when nothing was stored.
    virtual std::int32_t SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                                       const CAttrValues& first, const CAttrValues& second) = 0;
    // Gives a pair's target entry a new root text (the path is not used)
    // and resolves it again; nothing in a compound.
    virtual void SetTargetText(const CAccessPath& path, const CDynString& text,
                               const CWordAnalyzer& analyzer) = 0;
    // Adds the root of the entry on the path's side to `roots`; nothing
    // here.
    virtual void CollectRoots(const CAccessPath& path, CStringArray& roots) const;
    // Makes a compound the literal `text`; nothing here and for a pair.
    virtual void SetLiteralText(const CDynString& text, std::uint8_t code);
    // Whether the candidate agrees with `other` for the parts of speech a
    // and b (see CTransProxy::Matches); false here and for a pair.
    virtual bool Matches(const CTransProxy& other, std::int32_t a, std::int32_t b) const;
    // The description of the attribute vector of the entry on the path's
    // side (CTransEntryRef::Describe).
    virtual CDynString Describe(const CAccessPath& path) const = 0;
    // The number of candidates of the word the path selects in a compound;
    // 1 here and for a pair.
    virtual std::int32_t CountAt(const CAccessPath& path) const;

protected:
    // Status 0, reference count 1.
    CTransBase() = default;
    // For a pair's constructors: `isPair` true.
    explicit CTransBase(bool isPair) : is_pair_(isPair) {}
    // For Clone and for proxies: the other's status and kind, reference
    // count 1.
    CTransBase(const CTransBase& other) : status_(other.status_), is_pair_(other.is_pair_) {}

    void SetStatus(std::int32_t status) { status_ = status; }

private:
    friend class CTransProxy;

    std::int32_t status_ = 0;
    std::int32_t refs_ = 1;
    bool is_pair_ = false;
};
