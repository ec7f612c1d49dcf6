#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_string.h"
#include "model/contraction_map.h"
#include "model/node_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "model/word_analyzer.h"
#include "morphology/scan_token_list.h"
#include "surface/contraction_record.h"

// The cells of the root node that the sentence stages and the rules share.
enum RootGlobal : std::int32_t {
    kGlobalIsQuestion = 0,
    kGlobalEndPunctuation = 1,
    kGlobalFirstWordCaps = 2,
    // The style options of the session (SetStyleGlobals).
    kGlobalAddressType = 5,
    kGlobalAuthorGender = 6,
    kGlobalAudience = 7,
};

// The working object of one sentence through the sentence translator:
// preparation (PrepareSentence) builds the tree and the records the rules
// start from, output assembly (AssembleOutput) turns the translated tree
// back into text with the output rules below.
//
// Owned through CSentenceContextRef; made from the general heap
// (core/heap_seam.h) with new (std::nothrow) only.
class COutputWords;

class CSentenceContext {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    // Languages as given, a new root node, no question, end punctuation a
    // blank, all-capitals 0, first word 1, an empty token list. `record` is
    // the caller's sentence record, which the stages rewrite; it must
    // outlive the context.
    CSentenceContext(std::int32_t sourceLanguage, std::int32_t targetLanguage,
                     const CWordAnalyzer& analyzer, CSentenceRecordRef* record);
    CSentenceContext(const CSentenceContext&) = delete;
    CSentenceContext& operator=(const CSentenceContext&) = delete;
    // Releases the token list, the analyzer and the root, in this order.
    ~CSentenceContext();

    std::int32_t GetStatus() const { return status_; }
    std::int32_t GetSourceLanguage() const { return source_language_; }
    std::int32_t GetTargetLanguage() const { return target_language_; }
    const CNodeRef& GetRoot() const { return root_; }
    const CWordAnalyzer& GetAnalyzer() const { return analyzer_; }
    // The analyzer body's two languages; 999 each without a body.
    std::int32_t GetAnalyzerLanguage() const;
    std::int32_t GetAnalyzerOtherLanguage() const;
    // A copy of the handle of the scan tokens word analysis collected.
    CScanTokenListRef GetTokenList() const { return token_list_; }
    CScanTokenListRef& TokenList() { return token_list_; }
    CSentenceRecordRef& GetRecord() const { return *record_; }

    bool IsQuestion() const { return question_ != 0; }
    void SetQuestion() { question_ = 1; }
    // The withheld final mark's character; a blank when there is none.
    char GetEndPunctuation() const { return end_punctuation_; }
    void SetEndPunctuation(char character) { end_punctuation_ = character; }
    bool IsAllCaps() const { return all_caps_ != 0; }
    void SetAllCaps(bool on) { all_caps_ = on ? 1 : 0; }
    bool IsFirstWord() const { return first_word_ != 0; }
    void ClearFirstWord() { first_word_ = 0; }

    // Output rules (the word kinds, the contraction, elision and punctuation
    // records of the target language) over map 2 and the working output
    // pairs of output assembly.
    //
    // Asks the target language's adjacent-word rules (ContractAdjacentWords)
    // about `previous` followed by `current`, telling whether `node` has a
    // verb or a relative-pronoun reading on its target side; `join` becomes
    // 1 when the two are to be written as one word, `previous` followed by
    // `current`, either of which may then have been rewritten (German "zu"
    // "der" leaves "zur" and an empty second word).
    void TestAdjacentContraction(CDynString& previous, CDynString& current, const CNodeRef& node,
                                 std::uint8_t& join) const;
    // The word kinds, then the punctuation joins, then the target
    // language's contraction records in table order.
    void ApplyOutputRules(CContractionMap& map, const CStringPairList& pairs) const;
    // Word record w of `kinds` gets as kind byte the target part of speech
    // of the node whose text gave the last piece of output word w. Pieces
    // are numbered as output assembly emitted them (OutputPieceIndexes).
    void AssignOutputWordKinds(const CContractionMap& map, const CStringPairList& pairs,
                               CSentenceRecordRef& kinds) const;
    void ApplyReplacementRule(CContractionMap& map, const CStringPairList& pairs,
                              CSentenceRecordRef& kinds, const CContractionRecord& rule) const;
    // `boundary` -1 asks for the one computed from the rule's texts.
    void ApplyJoinRule(CContractionMap& map, const CStringPairList& pairs,
                       CSentenceRecordRef& kinds, const CContractionRecord& rule,
                       std::int32_t boundary) const;
    void ApplyRewriteRule(CContractionMap& map, const CStringPairList& pairs,
                          CSentenceRecordRef& kinds, const CContractionRecord& rule) const;

    // The output pairs that no node's text gave: the Spanish inverted mark
    // and the end punctuation placed before a closing mark (-1 for none).
    // Output assembly sets them; the numbering of the node pieces steps
    // over them, so that piece n is output pair n.
    void SetOutputMarks(std::int32_t invertedMark, std::int32_t movedEnd) {
        inverted_mark_pair_ = invertedMark;
        moved_end_pair_ = movedEnd;
    }
    bool IsOutputMark(std::int32_t pair) const {
        return pair >= 0 && (pair == inverted_mark_pair_ || pair == moved_end_pair_);
    }

private:
    friend class CSentenceContextRef;

    // The output rules over the output words of one pass, whose texts are
    // read once.
    void ApplyReplacementRule(COutputWords& words, const CContractionRecord& rule) const;
    void ApplyJoinRule(COutputWords& words, const CContractionRecord& rule,
                       std::int32_t boundary) const;
    void ApplyRewriteRule(COutputWords& words, const CContractionRecord& rule) const;

    friend struct CountedBody;

    std::int32_t status_ = 0;
    std::int32_t refs_ = 1;
    std::int32_t source_language_;
    std::int32_t target_language_;
    CNodeRef root_;
    std::uint8_t question_ = 0;
    char end_punctuation_ = ' ';
    CWordAnalyzer analyzer_;
    CScanTokenListRef token_list_;
    CSentenceRecordRef* record_;
    std::uint8_t all_caps_ = 0;
    std::uint8_t first_word_ = 1;
    std::int32_t inverted_mark_pair_ = -1;
    std::int32_t moved_end_pair_ = -1;
};

// The counted handle of a CSentenceContext: {status, body}. Copies share the
// body; the last one deletes it.
class CSentenceContextRef {
public:
    static constexpr std::int32_t kStatusNoMemory = 3000;

    // Makes the body; when the heap refuses, no body and status 3000.
    CSentenceContextRef(const std::int32_t& sourceLanguage, const std::int32_t& targetLanguage,
                        CWordAnalyzer analyzer, CSentenceRecordRef* record);
    CSentenceContextRef(const CSentenceContextRef& other);
    CSentenceContextRef& operator=(const CSentenceContextRef& other);
    ~CSentenceContextRef();

    std::int32_t GetStatus() const { return status_; }
    bool IsEmpty() const { return body_ == nullptr; }
    CSentenceContext* GetBody() const { return body_; }
    CSentenceContext* operator->() const { return body_; }
    // A copy of the body's token list; an empty list without a body.
    CScanTokenListRef GetTokenList() const;
    // A handle on the body's root; an empty handle without a body.
    CNodeRef GetRoot() const;

private:
    std::int32_t status_ = 0;
    CSentenceContext* body_ = nullptr;
};
