#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "model/trans_choice_array.h"
#include "model/trans_choice_ref.h"
#include "rulelang/vocabulary/attr_spec_list.h"

class CAnalyzedWordRef;
class CEntryList;
class CNodeRef;
class CScanTokenListRef;
class CWordAnalyzer;
class CWordAnalyzerResults;

// What word analysis does for one language of a language pair; the
// analyzer of the morphology (CWordAnalyzerBody) derives from it. Bodies
// are shared by CWordAnalyzer handles and counted; the last handle deletes
// its body.
//
// The status word is 0 after construction; the handle sets it to 0 before
// each operation that clears it (see CWordAnalyzer), and the operation
// leaves there the code of its own failure (a dictionary's table status, or
// 3000 when memory ran out), so that a caller can tell a failure from a
// plain negative answer.
//
// Every operation here answers what an empty handle answers and does
// nothing else; a derived analyzer replaces the operations it serves.
//
// Bodies come from the general heap (core/heap_seam.h) and are made only
// with new (std::nothrow), which answers null when the heap refuses.
class CWordAnalyzerBase {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    CWordAnalyzerBase(const CWordAnalyzerBase&) = delete;
    CWordAnalyzerBase& operator=(const CWordAnalyzerBase&) = delete;
    virtual ~CWordAnalyzerBase() = default;

    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }
    // The number of handles sharing the body.
    std::int32_t GetRefCount() const { return refs_; }
    // The language this analyzer analyses (1000 to 1005).
    std::int32_t GetLanguage() const { return language_; }
    // The other language of the direction.
    std::int32_t GetOtherLanguage() const { return other_language_; }

    // True when the analyzer's dictionaries find the word. The flag is set
    // where a capital letter says nothing about the word (the first word of
    // a sentence); the filter (a part of speech, 0 for none) asks for a
    // reading of that part of speech. False here.
    virtual bool IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                             std::uint8_t filter);
    // The translation choice of the word: its readings as candidates, or a
    // literal candidate when it is not found; an empty choice when the
    // analysis failed (the status then tells why). `context` is passed
    // unchanged to the builders of the candidates: null, or the sentence's
    // scan-token list, to which phrase readings are added. An empty choice
    // here.
    virtual CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t initialPosition,
                                        CScanTokenListRef* context);
    // The choices of every word that a token of source text stands for, in
    // text order. An empty array here.
    virtual CTransChoiceArray AnalyzeToken(const CDynString& token, std::uint8_t initialPosition,
                                           CScanTokenListRef* context);
    // Appends to `results` the classes (texts with their codes) that the
    // word may take in part of speech `partOfSpeech`, kind 1 to 4 selecting
    // masculine, feminine, neuter or both genders (any other kind none);
    // answers the number of items `results` holds. 0 here, `results`
    // untouched.
    virtual std::int32_t LookUpWithKind(const CDynString& word, std::uint8_t partOfSpeech,
                                        std::uint8_t kind, CWordAnalyzerResults& results);
    // The result code of the first spelling rule that applies to the word
    // of that part of speech, kind as in LookUpWithKind; 0xFF when no rule
    // applies. 0 here.
    virtual std::uint8_t ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                           std::uint8_t kind);
    // Appends to `forms` every form of the root `word` of that part of
    // speech and tag, with the specifications `specs`. False here.
    virtual bool Inflect(const CDynString& word, std::uint8_t partOfSpeech, std::uint8_t tag,
                         const CAttrSpecList& specs, CDynStringArray& forms);
    // The abbreviations of the direction's dictionaries, in the order of
    // their set, empty slots included. Here those of GlobalStringSet().
    virtual CDynStringArray AbbreviationList();
    // Fills `word`, which the caller has emptied, with the readings of the
    // headword `text`: with `formMode` clear only the readings whose root is
    // exactly `text`, with it set every reading that analysing `text` as an
    // inflected form gives. True when there is one. False here.
    virtual bool LookUpExact(const CDynString& text, CAnalyzedWordRef& word, bool formMode);
    // The generation of a nominal (verbal) group by the analyzer's target
    // generator: `analyzer` is the handle through which the call came,
    // `context` the caller's value, both passed on with the two nodes.
    // Nothing here.
    virtual void GenerateNominal(const CNodeRef& node, const CNodeRef& base,
                                 const CWordAnalyzer& analyzer, const CWordAnalyzer* context);
    virtual void GenerateVerbal(const CNodeRef& node, const CNodeRef& base,
                                const CWordAnalyzer& analyzer, const CWordAnalyzer* context);
    // Removes the reflexive marker of the language from `text` in place
    // (the analyzer's target generator does it): true when the text carried
    // it. Without a generator, as here, false and the text unchanged.
    virtual bool StripReflexive(CDynString& text);

    // The entry editor's writes to member `member` of the analyzer's
    // dictionary list: the entry `headword` made of the records of
    // `entries` (which may be changed) stored with the inflected forms of
    // its old and new readings, or removed with its old forms. Each answers
    // 0 or the failure's status; StoreEntryArgs is StoreEntry. -1 here.
    virtual std::int32_t StoreEntryArgs(std::int32_t member, CDynString headword,
                                        CEntryList& entries);
    virtual std::int32_t StoreEntry(std::int32_t member, CDynString headword, CEntryList& entries);
    virtual std::int32_t StoreEntryVariant(std::int32_t member, CDynString headword,
                                           CEntryList& entries);
    virtual std::int32_t RemoveEntry(std::int32_t member, CDynString headword);

    // The base-form questions about one word against the analyzer's
    // dictionaries: whether it is a headword (case aside) or a form that the
    // inflector confirms of one; the word or a derived base form; the
    // nearest base form that sorts after (DeriveBaseForm1) or before
    // (DeriveBaseForm2) it. False or empty here.
    virtual bool IsBaseForm(const CDynString& word);
    virtual CDynString BaseForm(const CDynString& word);
    virtual CDynString DeriveBaseForm1(const CDynString& word);
    virtual CDynString DeriveBaseForm2(const CDynString& word);

protected:
    // Status 0, reference count 1.
    CWordAnalyzerBase(std::int32_t language, std::int32_t otherLanguage)
        : language_(language), other_language_(otherLanguage) {}

private:
    friend class CWordAnalyzer;
    friend struct CountedBody;

    std::int32_t status_ = 0;
    std::int32_t refs_ = 1;
    std::int32_t language_;
    std::int32_t other_language_;
};

// The handle through which the engine, the rule sessions and the target
// generators reach word analysis for one language: a status word and a
// counted reference to a CWordAnalyzerBase, or none. Copies share the body.
//
// On an empty handle every operation answers its empty value without doing
// anything. Otherwise an operation marked "clears" sets the body's status to
// 0 first; then it forwards to the body's operation of the same name.
class CWordAnalyzer {
public:
    // Empty, status 0.
    CWordAnalyzer() = default;
    // Holds `body`, a new body whose count is 1; null gives an empty handle
    // (as when the body could not be made), status 0.
    explicit CWordAnalyzer(CWordAnalyzerBase* body) : body_(body) {}
    // Shares the other's body and takes its status.
    CWordAnalyzer(const CWordAnalyzer& other);
    CWordAnalyzer& operator=(const CWordAnalyzer& other);
    ~CWordAnalyzer() { Release(); }

    // Drops the handle's share of the body, deleting it with the last one;
    // the handle is empty afterwards.
    void Release();

    bool IsEmpty() const { return body_ == nullptr; }
    std::int32_t GetStatus() const { return status_; }
    // The body, or null.
    CWordAnalyzerBase* GetBody() const { return body_; }

    // The language the analyzer analyses; 999 when the handle is empty.
    std::int32_t GetLanguage() const;
    // Clears; false when empty.
    bool IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                     std::uint8_t filter) const;
    // Clears; an empty choice when empty.
    CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t initialPosition,
                                CScanTokenListRef* context) const;
    // Clears; an empty array when empty.
    CTransChoiceArray AnalyzeToken(const CDynString& token, std::uint8_t initialPosition,
                                   CScanTokenListRef* context) const;
    // Clears; 0, `results` untouched, when empty.
    std::int32_t LookUpWithKind(const CDynString& word, std::uint8_t partOfSpeech,
                                std::uint8_t kind, CWordAnalyzerResults& results) const;
    // Clears; 0 when empty.
    std::uint8_t ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                   std::uint8_t kind) const;
    // Clears; false when empty.
    bool Inflect(const CDynString& word, std::uint8_t partOfSpeech, std::uint8_t tag,
                 const CAttrSpecList& specs, CDynStringArray& forms) const;
    // The strings of GlobalStringSet() when empty.
    CDynStringArray AbbreviationList() const;
    // Element 0 of AbbreviationList, the empty string when it has none.
    CDynString FirstAbbreviation() const;
    // The element of AbbreviationList after the first one equal to
    // `abbreviation` (exact comparison); the empty string when none is, when
    // only the last one is, and when the handle is empty.
    CDynString NextAbbreviation(const CDynString& abbreviation) const;
    // Clears; the body's GenerateNominal with this handle as the analyzer;
    // nothing when empty.
    void InflectWord(const CNodeRef& node, const CNodeRef& base,
                     const CWordAnalyzer* context) const;
    // The body's GenerateVerbal likewise, without clearing the status.
    void InflectVerb(const CNodeRef& node, const CNodeRef& base,
                     const CWordAnalyzer* context) const;
    // The body's StripReflexive; false, the text unchanged, when empty.
    bool StripReflexive(CDynString& text) const;
    // The body's operations of the same names; -1 when empty.
    std::int32_t StoreEntryArgs(std::int32_t member, const CDynString& headword,
                                CEntryList& entries) const;
    std::int32_t StoreEntry(std::int32_t member, const CDynString& headword,
                            CEntryList& entries) const;
    std::int32_t StoreEntryVariant(std::int32_t member, const CDynString& headword,
                                   CEntryList& entries) const;
    std::int32_t RemoveEntry(std::int32_t member, const CDynString& headword) const;
    // The body's operations of the same names, which clear its status;
    // false or empty when empty.
    bool IsBaseForm(const CDynString& word) const;
    CDynString BaseForm(const CDynString& word) const;
    CDynString DeriveBaseForm1(const CDynString& word) const;
    CDynString DeriveBaseForm2(const CDynString& word) const;

private:
    // The body after clearing its status; null when empty.
    CWordAnalyzerBase* Cleared() const;

    std::int32_t status_ = 0;
    CWordAnalyzerBase* body_ = nullptr;
};

// Empties the word (ClearEntries) and fills it with the readings of the
// text through the analyzer's LookUpExact, after clearing the analyzer
// body's status. True when the text was found; false, leaving the word
// empty, when the analyzer is empty.
bool AnalyzeIntoWord(const CWordAnalyzer& analyzer, const CDynString& text, CAnalyzedWordRef& word,
                     bool formMode);
