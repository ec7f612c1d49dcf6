#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "model/trans_choice_array.h"

class CEngineInterface;
class CSentenceRecordRef;
class CStringPairList;

// A reference to one session of a translation engine: the engine's
// interface (not owned; it outlives every reference) and the number of a
// session inside it. Copies are values of their own: copying a reference
// duplicates its session (CEngineInterface::Duplicate) and destroying one
// closes its session, so two references never share a session number. An
// empty reference has no engine and session -1.
//
// Besides copying, assignment and destruction, GetName, ReverseDirection,
// NextWord, PreviousWord, BaseForm, DeriveBaseForm1, DeriveBaseForm2 and
// the comparisons (false when either reference
// is empty) accept an empty reference; every other operation REQUIRES a
// bound engine.
class LanguagePairRef {
public:
    LanguagePairRef() = default;
    // Takes over `session` of `engine`; a null engine gives an empty
    // reference.
    LanguagePairRef(CEngineInterface* engine, std::int32_t session);
    // A duplicate of the other's session when it has an engine; else the
    // other's number, and no engine call.
    LanguagePairRef(const LanguagePairRef& other);
    // Nothing when assigned to itself; otherwise closes its own session and
    // takes the other's engine and a duplicate of its session.
    LanguagePairRef& operator=(const LanguagePairRef& other);
    // Closes the session when an engine is bound.
    virtual ~LanguagePairRef();

    CEngineInterface* GetEngine() const { return engine_; }
    std::int32_t GetSession() const { return session_; }
    bool IsEmpty() const { return engine_ == nullptr; }

    // True when `word` (ending in its period) is an abbreviation of the
    // session's source language; false for an empty reference.
    bool IsAbbr(const CDynString& word) const;

    // The names of the session's source and target language in its
    // interface language, joined by " / "; empty without an engine.
    CWideString GetName() const;
    // Turns the session to the direction from its target language to its
    // source language. False, the direction kept, when the engine has no
    // such direction; false for an empty reference.
    bool ReverseDirection();
    // Same engine name (in this session's interface language), version and
    // interface level.
    bool IsSameEngine(const LanguagePairRef& other) const;
    // Same number of dictionaries and the same selection over that number:
    // each element's dictionary and the low byte of its active flag.
    bool IsSameDictionaries(const LanguagePairRef& other) const;
    // Same source and target language, IsSameEngine and
    // IsSameDictionaries, tested in this order.
    bool IsEquivalent(const LanguagePairRef& other) const;

    // The engine's translation of a plain text in this session.
    CDynString TranslateText(const CDynString& text) const;
    // Stores a sentence in the session (with an empty node) for the caller's
    // TranslateSentence, GetTranslatedSentence and GetSentenceRecord.
    void SetSentence(const CStringPairList& input, const CSentenceRecordRef& record) const;
    // The readings of the text in the session's source language.
    void LookUp(const CDynString& word, CTransChoiceArray& readings) const;
    // The first reading of the text followed by every reading of the word
    // alone; empty when the text has no reading.
    CTransChoiceArray LookUpEntries(const CDynString& word) const;
    bool IsBaseForm(const CDynString& word) const;
    // The headword after (before) `word` over the session's dictionaries;
    // empty when there is none, and for an empty reference.
    CDynString NextWord(const CDynString& word) const;
    CDynString PreviousWord(const CDynString& word) const;
    // The engine's base form of `word`, and its two ways of deriving a
    // further base form from one; empty for an empty reference.
    CDynString BaseForm(const CDynString& word) const;
    CDynString DeriveBaseForm1(const CDynString& word) const;
    CDynString DeriveBaseForm2(const CDynString& word) const;
    // A base form, or a word with at least one reading.
    bool IsWordKnown(const CDynString& word) const;
    // The character-equivalence strings of the session's source and target
    // language (LanguageCharMapOf).
    void GetCharMaps(CDynString& source, CDynString& target) const;

    // The rule base of the session's direction, each request one method of
    // the engine interface of the same name (language_pair_rules.cc). The
    // requests without a rule-set, group or key argument (FirstRuleGroup,
    // FirstKey, GetCompileMessage, GetCompileErrorLine,
    // AllRuleSetsCompiled) are asked of the engine directly.
    std::int32_t AddRuleGroup(const CWideString& group) const;
    CWideString NextRuleGroup(const CWideString& group) const;
    std::int32_t RuleGroupExists(const CWideString& group) const;
    CWideString GetRuleSetText(const CWideString& ruleSet) const;
    CWideString GetRuleSetGroup(const CWideString& ruleSet) const;
    // 0 when the edit lock on the rule set's source is taken; else the
    // rule base's status (another editor holds it).
    std::int32_t LockRuleSet(const CWideString& ruleSet) const;
    std::int32_t UnlockRuleSet(const CWideString& ruleSet) const;
    CWideString FirstRuleSetOfGroup(const CWideString& group) const;
    CWideString NextRuleSetOfGroup(const CWideString& group, const CWideString& ruleSet) const;
    std::int32_t AddRuleSet(const CWideString& group, const CWideString& ruleSet,
                            const CWideString& text, std::int32_t kind) const;
    std::int32_t UpdateRuleSet(const CWideString& group, const CWideString& ruleSet,
                               const CWideString& text, std::int32_t kind) const;
    std::int32_t DeleteRuleSet(const CWideString& ruleSet) const;
    std::int32_t CompileRuleSet(const CWideString& ruleSet, std::int32_t optimize) const;
    // 100 not compiled, 101 compiled, 102 compiled with the optimize flag.
    std::int32_t GetCompileState(const CWideString& ruleSet) const;
    std::int32_t GetRuleSetKind(const CWideString& ruleSet) const;
    CWideString NextKey(const CWideString& key) const;
    CWideString FirstKeyOfRuleSet(const CWideString& ruleSet) const;
    CWideString NextKeyOfRuleSet(const CWideString& ruleSet, const CWideString& key) const;
    CWideString FirstRuleSetOfKey(const CWideString& key) const;
    CWideString NextRuleSetOfKey(const CWideString& key, const CWideString& ruleSet) const;
    std::int32_t GetKeyPhase(const CWideString& ruleSet, const CWideString& key) const;
    std::int32_t AddKeyEntry(const CWideString& ruleSet, const CWideString& key,
                             std::int32_t phase) const;
    std::int32_t RemoveRuleSetFromKeys(const CWideString& ruleSet) const;

private:
    // Closes the session, if any, and leaves the reference empty.
    void Close();

    CEngineInterface* engine_ = nullptr;
    std::int32_t session_ = -1;
};

// The German separable particle that begins `word`; empty when none.
CDynString GermanParticleOf(const CDynString& word);
// The character-equivalence string of the language of a Windows language
// identifier (low 10 bits); an identifier the language table does not know
// gives the default language's, which is empty.
CDynString LanguageCharMapOf(std::int32_t langId);
