#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_string.h"
#include "model/trans_choice_array.h"
#include "model/trans_choice_ref.h"

class CScanTokenListRef;
class CWordRef;

// What word analysis does for one language of a language pair; the
// analyzers of the morphology derive from it. Bodies are shared by
// CWordAnalyzer handles and counted; the last handle deletes its body.
//
// The status word is 0 after construction; the handle sets it to 0 before
// each operation, and the operation leaves there the code of its own
// failure (a dictionary's table status, or 3000 when memory ran out), so
// that a caller can tell a failure from a plain negative answer.
//
// Bodies come from the general heap (core/heap_seam.h) and are made only
// with new (std::nothrow), which answers null when the heap refuses.
class CWordAnalyzerBody {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    CWordAnalyzerBody(const CWordAnalyzerBody&) = delete;
    CWordAnalyzerBody& operator=(const CWordAnalyzerBody&) = delete;
    virtual ~CWordAnalyzerBody() = default;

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
    // a sentence); the filter restricts the readings by part of speech.
    virtual bool IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                             std::uint8_t filter) = 0;
    // The translation choice of the word: its readings as candidates, or a
    // literal candidate when it is not found; an empty choice when the
    // analysis failed (the status then tells why). `context` is passed
    // unchanged to the builders of the candidates: null, or a list they
    // fill. This body knows no words and answers an empty choice.
    virtual CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t initialPosition,
                                        void* context);
    // The choices of every word that a token of source text stands for, in
    // text order (a contraction, clitic or elision gives one per piece).
    // `context` is null, or the sentence's scan-token list, to which phrase
    // readings are added. An empty array here.
    virtual CTransChoiceArray AnalyzeToken(const CDynString& token, std::uint8_t initialPosition,
                                           CScanTokenListRef* context);
    // Adds the analyses of the text (dictionary entries with their parts of
    // speech) to `word`, which the caller has emptied; true when the text
    // was found. `secondStrategy` selects the second look-up strategy.
    virtual bool AnalyzeIntoWord(const CDynString& text, CWordRef& word, bool secondStrategy) = 0;
    // The result code of the first spelling rule that applies to the word
    // of that part of speech; kind 1 to 4 restricts the rules to masculine,
    // feminine, neuter or both genders, any other kind to none of them.
    // 0xFF when no rule applies.
    virtual std::uint8_t ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                           std::uint8_t kind) = 0;

protected:
    // Status 0, reference count 1.
    CWordAnalyzerBody(std::int32_t language, std::int32_t otherLanguage)
        : language_(language), other_language_(otherLanguage) {}

private:
    friend class CWordAnalyzer;
    friend struct CountedBody;

    std::int32_t status_ = 0;
    std::int32_t refs_ = 1;
    std::int32_t language_;
    std::int32_t other_language_;
};

// The handle through which the engine reaches word analysis for one
// language: a status word and a counted reference to a CWordAnalyzerBody,
// or none. Copies share the body. On an empty handle every operation
// answers its empty value without doing anything.
class CWordAnalyzer {
public:
    // Empty, status 0.
    CWordAnalyzer() = default;
    // Holds `body`, a new body whose count is 1; null gives an empty handle
    // (as when the body could not be made), status 0.
    explicit CWordAnalyzer(CWordAnalyzerBody* body) : body_(body) {}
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
    CWordAnalyzerBody* GetBody() const { return body_; }

    // The language the analyzer analyses; 999 when the handle is empty.
    std::int32_t GetLanguage() const;
    // The body's IsKnownWord after clearing its status; false when empty.
    bool IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                     std::uint8_t filter) const;
    // The body's AnalyzeWord after clearing its status; an empty choice when
    // the handle is empty.
    CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t initialPosition,
                                void* context) const;
    // The body's AnalyzeToken after clearing its status; an empty array when
    // the handle is empty.
    CTransChoiceArray AnalyzeToken(const CDynString& token, std::uint8_t initialPosition,
                                   CScanTokenListRef* context) const;
    // The body's ApplySpellingRule after clearing its status; 0 when empty.
    std::uint8_t ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                   std::uint8_t kind) const;

private:
    std::int32_t status_ = 0;
    CWordAnalyzerBody* body_ = nullptr;
};

// Empties the word (ClearEntries) and fills it with the analyses of the
// text through the analyzer, after clearing the analyzer body's status.
// True when the text was found; false, leaving the word empty, when the
// analyzer is empty.
bool AnalyzeIntoWord(const CWordAnalyzer& analyzer, const CDynString& text, CWordRef& word,
                     bool secondStrategy);
