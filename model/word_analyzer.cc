/*
 * Forwards word-analysis calls from a counted handle to a shared body, and supplies the answers
 * given when the handle has no body or the body does not override an operation. An operation on
 * CWordAnalyzer tests its body pointer, in some cases sets the body's status to 0, and then makes
 * the virtual call. The handle's own status word is set only by construction and assignment. The
 * code of a failed operation must therefore be read from the body, before another clearing call
 * through any handle on that body wipes it.
 */
#include "model/word_analyzer.h"
#include "model/counted_body.h"

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "model/analyzed_word_ref.h"
#include "model/string_set.h"

namespace {

// What the entry writers answer without an analyzer body.
constexpr std::int32_t kNoAnalyzer = -1;

// Shared by the base class's default AbbreviationList and by the empty handle, so that both give
// the same list. The array is returned by value, so a caller can change its copy freely.
CDynStringArray GlobalAbbreviations() {
    CDynStringArray items;
    GlobalStringSet().GetItems(items);
    return items;
}

} // namespace

// Being noexcept, this may answer null: the new expression then skips the constructor and yields
// null. Declaring it in the class also hides the global forms, so a plain new of a body does not
// compile.
void* CWordAnalyzerBase::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

// Memory from HeapAllocate has to go back through HeapFree. Derived bodies inherit this operator,
// and the virtual destructor makes a delete through a base pointer find it.
void CWordAnalyzerBase::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// The counterpart of the non-throwing new: the language calls it only when a constructor throws
// inside such a new expression.
void CWordAnalyzerBase::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

bool CWordAnalyzerBase::IsKnownWord(const CDynString&, std::uint8_t, std::uint8_t) {
    return false;
}

CTransChoiceRef CWordAnalyzerBase::AnalyzeWord(const CDynString&, std::uint8_t,
                                               CScanTokenListRef*) {
    return CTransChoiceRef();
}

CTransChoiceArray CWordAnalyzerBase::AnalyzeToken(const CDynString&, std::uint8_t,
                                                  CScanTokenListRef*) {
    return CTransChoiceArray();
}

std::int32_t CWordAnalyzerBase::LookUpWithKind(const CDynString&, std::uint8_t, std::uint8_t,
                                               CWordAnalyzerResults&) {
    return 0;
}

std::uint8_t CWordAnalyzerBase::ApplySpellingRule(const CDynString&, std::uint8_t, std::uint8_t) {
    return 0;
}

bool CWordAnalyzerBase::Inflect(const CDynString&, std::uint8_t, std::uint8_t, const CAttrSpecList&,
                                CDynStringArray&) {
    return false;
}

// Unlike the other defaults, this one answers real data, so a body without its own dictionaries
// still offers the global abbreviations.
CDynStringArray CWordAnalyzerBase::AbbreviationList() {
    return GlobalAbbreviations();
}

bool CWordAnalyzerBase::LookUpExact(const CDynString&, CAnalyzedWordRef&, bool) {
    return false;
}

void CWordAnalyzerBase::GenerateNominal(const CNodeRef&, const CNodeRef&, const CWordAnalyzer&,
                                        const CWordAnalyzer*) {}

void CWordAnalyzerBase::GenerateVerbal(const CNodeRef&, const CNodeRef&, const CWordAnalyzer&,
                                       const CWordAnalyzer*) {}

bool CWordAnalyzerBase::StripReflexive(CDynString&) {
    return false;
}

// The -1 keeps "nothing was there to store into" apart from 0, which means the entry was stored.
std::int32_t CWordAnalyzerBase::StoreEntryArgs(std::int32_t, CDynString, CEntryList&) {
    return kNoAnalyzer;
}

std::int32_t CWordAnalyzerBase::StoreEntry(std::int32_t, CDynString, CEntryList&) {
    return kNoAnalyzer;
}

std::int32_t CWordAnalyzerBase::StoreEntryVariant(std::int32_t, CDynString, CEntryList&) {
    return kNoAnalyzer;
}

std::int32_t CWordAnalyzerBase::RemoveEntry(std::int32_t, CDynString) {
    return kNoAnalyzer;
}

bool CWordAnalyzerBase::IsBaseForm(const CDynString&) {
    return false;
}

CDynString CWordAnalyzerBase::BaseForm(const CDynString&) {
    return CDynString();
}

CDynString CWordAnalyzerBase::DeriveBaseForm1(const CDynString&) {
    return CDynString();
}

CDynString CWordAnalyzerBase::DeriveBaseForm2(const CDynString&) {
    return CDynString();
}

// The pointer is copied first and the count raised after it: copying the sole handle on a body
// takes its count from 1 to 2. Without the extra reference the first handle destroyed would delete
// the body under the other.
CWordAnalyzer::CWordAnalyzer(const CWordAnalyzer& other)
    : status_(other.status_), body_(other.body_) {
    CountedBody::AddReference(body_);
}

// Both the share in the body and the handle's status word are taken over. Self-assignment is
// skipped, as there is nothing to exchange.
CWordAnalyzer& CWordAnalyzer::operator=(const CWordAnalyzer& other) {
    if (this != &other) {
        CountedBody::Share(body_, other.body_);
        status_ = other.status_;
    }
    return *this;
}

// The destructor calls this as well, so it also runs on handles that hold no body.
void CWordAnalyzer::Release() {
    CountedBody::Release(body_);
}

// Const because only the body changes, not the handle. The body's status is common to all handles
// sharing it, so clearing through one copy also erases a code that a holder of another copy has
// not read yet.
CWordAnalyzerBase* CWordAnalyzer::Cleared() const {
    if (body_ != nullptr) {
        body_->SetStatus(0);
    }
    return body_;
}

std::int32_t CWordAnalyzer::GetLanguage() const {
    return body_ != nullptr ? body_->GetLanguage() : kLangDefault;
}

// The null test comes first and short-circuits, so the virtual call is made only on an existing
// body.
bool CWordAnalyzer::IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                                std::uint8_t filter) const {
    CWordAnalyzerBase* body = Cleared();
    return body != nullptr && body->IsKnownWord(word, initialPosition, filter);
}

CTransChoiceRef CWordAnalyzer::AnalyzeWord(const CDynString& word, std::uint8_t initialPosition,
                                           CScanTokenListRef* context) const {
    CWordAnalyzerBase* body = Cleared();
    return body != nullptr ? body->AnalyzeWord(word, initialPosition, context) : CTransChoiceRef();
}

CTransChoiceArray CWordAnalyzer::AnalyzeToken(const CDynString& token, std::uint8_t initialPosition,
                                              CScanTokenListRef* context) const {
    CWordAnalyzerBase* body = Cleared();
    return body != nullptr ? body->AnalyzeToken(token, initialPosition, context)
                           : CTransChoiceArray();
}

std::int32_t CWordAnalyzer::LookUpWithKind(const CDynString& word, std::uint8_t partOfSpeech,
                                           std::uint8_t kind, CWordAnalyzerResults& results) const {
    CWordAnalyzerBase* body = Cleared();
    return body != nullptr ? body->LookUpWithKind(word, partOfSpeech, kind, results) : 0;
}

std::uint8_t CWordAnalyzer::ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                              std::uint8_t kind) const {
    CWordAnalyzerBase* body = Cleared();
    return body != nullptr ? body->ApplySpellingRule(word, partOfSpeech, kind) : 0;
}

bool CWordAnalyzer::Inflect(const CDynString& word, std::uint8_t partOfSpeech, std::uint8_t tag,
                            const CAttrSpecList& specs, CDynStringArray& forms) const {
    CWordAnalyzerBase* body = Cleared();
    return body != nullptr && body->Inflect(word, partOfSpeech, tag, specs, forms);
}

// The status is not cleared here, so listing abbreviations between an analysis and the reading of
// its failure code does not itself reset that code.
CDynStringArray CWordAnalyzer::AbbreviationList() const {
    return body_ != nullptr ? body_->AbbreviationList() : GlobalAbbreviations();
}

// Returns a copy of the element, which outlives the temporary list it is taken from.
CDynString CWordAnalyzer::FirstAbbreviation() const {
    return AbbreviationList().ElementAt(0);
}

// Together with FirstAbbreviation this walks the list without a stored position: each call fetches
// the list again and searches for the string passed in. On an empty handle the walk ends at once,
// although FirstAbbreviation may have answered a global string.
CDynString CWordAnalyzer::NextAbbreviation(const CDynString& abbreviation) const {
    if (body_ == nullptr) {
        return CDynString();
    }
    const CDynStringArray list = body_->AbbreviationList();
    // Writing i + 1 < count rather than i < count - 1 avoids unsigned wrap-around when the list is
    // empty. With three items i takes 0 and 1: a match at 1 answers item 2, while the last item is
    // never compared and falls through to the empty string.
    for (std::uint32_t i = 0; i + 1 < list.GetCount(); ++i) {
        if (list.ElementAt(i).Compare(abbreviation, CDynString::kExact) == CDynString::kEqual) {
            return list.ElementAt(i + 1);
        }
    }
    return CDynString();
}

// Passes this handle itself along, so the generator can reach the same analyzer through it.
void CWordAnalyzer::InflectWord(const CNodeRef& node, const CNodeRef& base,
                                const CWordAnalyzer* context) const {
    if (CWordAnalyzerBase* body = Cleared()) {
        body->GenerateNominal(node, base, *this, context);
    }
}

void CWordAnalyzer::InflectVerb(const CNodeRef& node, const CNodeRef& base,
                                const CWordAnalyzer* context) const {
    // Unlike InflectWord, the status is left as it was: what an earlier
    // operation reported stays for the caller to read.
    if (CWordAnalyzerBase* body = body_) {
        body->GenerateVerbal(node, base, *this, context);
    }
}

bool CWordAnalyzer::StripReflexive(CDynString& text) const {
    return body_ != nullptr && body_->StripReflexive(text);
}

// The body takes the headword by value, so an override may alter its copy without affecting the
// caller's string. The entries go by reference and may come back changed.
std::int32_t CWordAnalyzer::StoreEntryArgs(std::int32_t member, const CDynString& headword,
                                           CEntryList& entries) const {
    return body_ != nullptr ? body_->StoreEntryArgs(member, headword, entries) : kNoAnalyzer;
}

std::int32_t CWordAnalyzer::StoreEntry(std::int32_t member, const CDynString& headword,
                                       CEntryList& entries) const {
    return body_ != nullptr ? body_->StoreEntry(member, headword, entries) : kNoAnalyzer;
}

std::int32_t CWordAnalyzer::StoreEntryVariant(std::int32_t member, const CDynString& headword,
                                              CEntryList& entries) const {
    return body_ != nullptr ? body_->StoreEntryVariant(member, headword, entries) : kNoAnalyzer;
}

std::int32_t CWordAnalyzer::RemoveEntry(std::int32_t member, const CDynString& headword) const {
    return body_ != nullptr ? body_->RemoveEntry(member, headword) : kNoAnalyzer;
}

// This and the three base-form calls below use body_ directly instead of Cleared(), leaving the
// resetting of the status to the body's own operation.
bool CWordAnalyzer::IsBaseForm(const CDynString& word) const {
    return body_ != nullptr && body_->IsBaseForm(word);
}

CDynString CWordAnalyzer::BaseForm(const CDynString& word) const {
    return body_ != nullptr ? body_->BaseForm(word) : CDynString();
}

CDynString CWordAnalyzer::DeriveBaseForm1(const CDynString& word) const {
    return body_ != nullptr ? body_->DeriveBaseForm1(word) : CDynString();
}

CDynString CWordAnalyzer::DeriveBaseForm2(const CDynString& word) const {
    return body_ != nullptr ? body_->DeriveBaseForm2(word) : CDynString();
}

// The word is emptied before the analyzer is tested, so old readings do not survive a call on an
// empty handle. It also meets LookUpExact's requirement of an emptied word.
bool AnalyzeIntoWord(const CWordAnalyzer& analyzer, const CDynString& text, CAnalyzedWordRef& word,
                     bool formMode) {
    word.ClearEntries();
    CWordAnalyzerBase* body = analyzer.GetBody();
    if (body == nullptr) {
        return false;
    }
    // Done by hand because Cleared() is private to the handle; without it a code left by an
    // earlier operation could be taken for this lookup's failure.
    body->SetStatus(0);
    return body->LookUpExact(text, word, formMode);
}
