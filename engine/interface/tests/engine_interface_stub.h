/*
 * Gives tests a concrete engine to derive from, so that a test class writes only the methods its
 * subject calls. The class declares no fields: what a setter receives is dropped, and a getter
 * answers the same before and after it. The results come from "return {}", which gives 0 for the
 * integers and a default-constructed object for the class types. Parameters are unnamed because
 * none is read, so no session number, index or text is checked. Methods that belong together, such
 * as a count and the getter for its items, have to be overridden together to give a consistent
 * picture.
 */
#pragma once

#include <cstdint>

#include "engine/interface/mt_api.h"

// An engine interface whose every method answers the empty value of its
// type (0, an empty text or list) and does nothing else. Tests derive from
// it and override the methods they watch.
class CEngineInterfaceStub : public CEngineInterface {
public:
    // Neither frees the object nor marks it closed, so a stub that lives on the stack of a test
    // can receive the call, even repeatedly.
    void Close() override {}
    // Repeated calls give the same number, 0. A test that has to tell two sessions apart overrides
    // this and Duplicate.
    std::int32_t NewSession() override { return {}; }
    std::int32_t Duplicate(std::int32_t) override { return {}; }
    // Accepts a number that NewSession never gave, since no list of open sessions is kept.
    void CloseSession(std::int32_t) override {}
    CWideString Name(std::int32_t) override { return {}; }
    CWideString Copyright(std::int32_t) override { return {}; }
    CWideString Version() override { return {}; }
    std::int32_t APILevel() override { return {}; }
    // A loop bounded by this count does not run. SourceLang and TargetLang still answer 0 for an
    // index, not a negative number, so a test with directions overrides all three.
    std::int32_t DirectionCount() override { return {}; }
    std::int32_t SourceLang(std::int32_t) override { return {}; }
    std::int32_t TargetLang(std::int32_t) override { return {}; }
    std::int32_t Direction(std::int32_t, std::int32_t) override { return {}; }
    CWideString LangName(std::int32_t, std::int32_t) override { return {}; }
    std::int32_t GuessLang(const CWideString&) override { return {}; }
    // The language is not stored: after SetInterfaceLang(1, 7), GetInterfaceLang(1) is still 0.
    void SetInterfaceLang(std::int32_t, std::int32_t) override {}
    std::int32_t GetInterfaceLang(std::int32_t) override { return {}; }
    // Has no effect on SessionSourceLang and SessionTargetLang, which stay 0.
    void SetDirection(std::int32_t, std::int32_t) override {}
    std::int32_t SessionSourceLang(std::int32_t) override { return {}; }
    std::int32_t SessionTargetLang(std::int32_t) override { return {}; }
    // With 0 options FindOptionByName returns -1 without calling OptionName, and
    // FindOptionValueByName rejects even option 0, because 0 >= 0.
    std::int32_t OptionCount(std::int32_t) override { return {}; }
    CWideString OptionName(std::int32_t, std::int32_t) override { return {}; }
    // Overriding OptionCount alone is not enough to find a value: FindOptionValueByName then
    // passes its range check, but its loop over 0 values ends at once with -1.
    std::int32_t OptionValueCount(std::int32_t, std::int32_t) override { return {}; }
    CWideString OptionValueName(std::int32_t, std::int32_t, std::int32_t) override { return {}; }
    CWideString GetOptionValueName(std::int32_t, std::int32_t) override { return {}; }
    std::int32_t GetOptionValue(std::int32_t, std::int32_t) override { return {}; }
    // Neither setter changes what GetOptionValueName and GetOptionValue answer. A test of a round
    // trip has to override a setter and its getter and keep the value itself.
    void SetOptionValueName(std::int32_t, std::int32_t, const CWideString&) override {}
    void SetOptionValue(std::int32_t, std::int32_t, std::int32_t) override {}
    // The answer is empty and not the text passed in, so a caller's output that contains the
    // source text did not get it from here.
    CWideString Translate(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t IsAbbr(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t Error(std::int32_t) override { return {}; }
    // The three document calls share no state and may come in whatever order. A loop that repeats
    // TransDocContinue until it answers something other than 0 does not end on the stub.
    std::int32_t TransDocStart(std::int32_t, const CWideString&, const CWideString&) override {
        return {};
    }
    std::int32_t TransDocContinue(std::int32_t) override { return {}; }
    std::int32_t TransDocAbort(std::int32_t) override { return {}; }
    // Answers 0 in spite of the name; a test whose subject expects a non-zero answer has to
    // override it.
    std::int32_t AlwaysTrue() override { return {}; }
    std::int32_t GuessLangInSession(std::int32_t, const CWideString&) override { return {}; }
    // The function and its context pointer are not kept, so no progress call is ever made from the
    // stub.
    void SetProgressCallback(TranslationProgressFn, void*) override {}
    // Leaves no trace: RuleGroupExists still answers 0 for the same name, and FirstRuleGroup still
    // gives an empty text.
    std::int32_t AddRuleGroup(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t DeleteRuleGroup(std::int32_t, const CWideString&) override { return {}; }
    // A walk that stops at an empty text ends at its first step. Overriding this method alone
    // makes a list of one group, since NextRuleGroup stays empty.
    CWideString FirstRuleGroup(std::int32_t) override { return {}; }
    CWideString NextRuleGroup(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t RuleGroupExists(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t RuleSetExists(std::int32_t, const CWideString&) override { return {}; }
    CWideString GetRuleSetText(std::int32_t, const CWideString&) override { return {}; }
    // The text is not kept, so GetRuleSetText gives an empty text afterwards.
    std::int32_t SetRuleSetText(std::int32_t, const CWideString&, const CWideString&) override {
        return {};
    }
    CWideString GetRuleSetGroup(std::int32_t, const CWideString&) override { return {}; }
    // Locks are not counted: locking twice, or unlocking what was not locked, gives the same 0.
    std::int32_t LockRuleSet(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t UnlockRuleSet(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t UpdateRuleSet(std::int32_t, const CWideString&, const CWideString&,
                               const CWideString&, std::int32_t) override {
        return {};
    }
    CWideString FirstRuleSetOfGroup(std::int32_t, const CWideString&) override { return {}; }
    CWideString NextRuleSetOfGroup(std::int32_t, const CWideString&, const CWideString&) override {
        return {};
    }
    std::int32_t StoreRuleSet(std::int32_t, const CWideString&, const CWideString&,
                              const CWideString&, std::int32_t) override {
        return {};
    }
    std::int32_t DeleteRuleSet(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t AddRuleSet(std::int32_t, const CWideString&, const CWideString&,
                            const CWideString&, std::int32_t) override {
        return {};
    }
    // Nothing is compiled and the text is not looked at, so faulty rules give the same 0 as
    // correct ones. The message, error line and state getters below stay empty or 0 after it.
    std::int32_t CompileRuleSet(std::int32_t, const CWideString&, std::int32_t) override {
        return {};
    }
    std::int32_t CompileRuleSetText(std::int32_t, const CWideString&, const CWideString&,
                                    std::int32_t) override {
        return {};
    }
    CWideString GetCompileMessage(std::int32_t) override { return {}; }
    std::int32_t GetCompileErrorLine(std::int32_t) override { return {}; }
    std::int32_t GetCompileState(std::int32_t, const CWideString&) override { return {}; }
    // Answers 0 even though the stub lists no ruleset; a caller that reads the answer as yes or no
    // gets no.
    std::int32_t AllRuleSetsCompiled(std::int32_t) override { return {}; }
    std::int32_t GetRuleSetKind(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t SetRuleSetKind(std::int32_t, const CWideString&, std::int32_t) override {
        return {};
    }
    // The key walks below behave like the group walk: first and next are both empty, with or
    // without a group or ruleset to narrow them.
    CWideString FirstKey(std::int32_t) override { return {}; }
    CWideString NextKey(std::int32_t, const CWideString&) override { return {}; }
    CWideString FirstKeyOfGroup(std::int32_t, const CWideString&) override { return {}; }
    CWideString NextKeyOfGroup(std::int32_t, const CWideString&, const CWideString&) override {
        return {};
    }
    CWideString FirstKeyOfRuleSet(std::int32_t, const CWideString&) override { return {}; }
    CWideString NextKeyOfRuleSet(std::int32_t, const CWideString&, const CWideString&) override {
        return {};
    }
    CWideString FirstRuleSetOfKey(std::int32_t, const CWideString&) override { return {}; }
    CWideString NextRuleSetOfKey(std::int32_t, const CWideString&, const CWideString&) override {
        return {};
    }
    std::int32_t GetKeyPhase(std::int32_t, const CWideString&, const CWideString&) override {
        return {};
    }
    std::int32_t AddKeyEntry(std::int32_t, const CWideString&, const CWideString&,
                             std::int32_t) override {
        return {};
    }
    std::int32_t RemoveKeyEntry(std::int32_t, const CWideString&, const CWideString&) override {
        return {};
    }
    std::int32_t RemoveRuleSetFromKeys(std::int32_t, const CWideString&) override { return {}; }
    // Gives the same empty text on repeated calls, so a test that stores entries under new keys
    // overrides it to get distinct ones.
    CWideString NewKey(std::int32_t) override { return {}; }
    // Takes its arguments by reference and keeps neither copy nor pointer, so they need not
    // outlive the call.
    void SetSentence(std::int32_t, const CStringPairList&, const CSentenceRecordRef&,
                     const CNodeRef&) override {}
    std::int32_t TranslateSentence(std::int32_t) override { return {}; }
    // The caller's list is left as it was, not cleared: a list with two pairs still has those two
    // afterwards. Pass an empty list to see an empty result.
    void GetTranslatedSentence(std::int32_t, CStringPairList&) override {}
    // As above, the caller's reference keeps the value it had before the call.
    void GetSentenceRecord(std::int32_t, CSentenceRecordRef&) override {}
    CTransChoiceArray AnalyzeText(std::int32_t, const CWideString&) override { return {}; }
    CTransChoiceArray AnalyzeWord(std::int32_t, const CWideString&) override { return {}; }
    CWideString AnalyzeWordForms(std::int32_t, const CTransChoiceRef&) override { return {}; }
    CDynStringArray GetPofSNames(std::int32_t) override { return {}; }
    // Starts no debugging state, so DebugStep and the getters below answer alike before, during
    // and after a debug run.
    std::int32_t BeginDebugTranslation(std::int32_t) override { return {}; }
    void SetDebugBreak(std::int32_t, const CWideString&) override {}
    CWideString GetDebugPosition(std::int32_t) override { return {}; }
    std::int32_t DebugStep(std::int32_t, char) override { return {}; }
    CWideString GetDebugText1(std::int32_t) override { return {}; }
    CWideString GetDebugText2(std::int32_t) override { return {}; }
    // A default-constructed reference, unrelated to the node given to SetSentence. Code that looks
    // into the node needs an override.
    CNodeRef GetDebugSentence(std::int32_t) override { return {}; }
    CNodePathRef GetDebugNode1(std::int32_t) override { return {}; }
    CNodePathRef GetDebugNode2(std::int32_t) override { return {}; }
    void EndDebugTranslation(std::int32_t) override {}
    std::int32_t GetLanguageFlag(std::int32_t) override { return {}; }
    std::int32_t PofSCount(std::int32_t) override { return {}; }
    CStringPair GetPofSName(std::int32_t, std::int32_t) override { return {}; }
    std::int32_t PofSAttributeCount(std::int32_t, std::int32_t) override { return {}; }
    CStringCodeFlag GetPofSAttribute(std::int32_t, std::int32_t, std::int32_t) override {
        return {};
    }
    std::int32_t IsGermanNoun(std::int32_t, std::int32_t) override { return {}; }
    std::int32_t LookUpWithKind(std::int32_t, const CWideString&, std::int32_t,
                                std::int32_t) override {
        return {};
    }
    CStringFlag GetLookUpMatch(std::int32_t, const CWideString&, std::int32_t, std::int32_t,
                               std::int32_t) override {
        return {};
    }
    std::int32_t ApplySpellingRule(std::int32_t, const CWideString&, std::int32_t,
                                   std::int32_t) override {
        return {};
    }
    // The attribute list pointer is not followed, so null can be passed here; an override that
    // reads it has to settle that case for itself.
    std::int32_t InflectionCount(std::int32_t, const CWideString&, std::int32_t, std::uint8_t,
                                 const CAttrSpecList*) override {
        return {};
    }
    CWideString GetInflection(std::int32_t, const CWideString&, std::int32_t, std::uint8_t,
                              const CAttrSpecList*, std::int32_t) override {
        return {};
    }
    std::int32_t DictionaryCount(std::int32_t) override { return {}; }
    CDictDescriptor GetDictionaryInfo(std::int32_t, std::int32_t) override { return {}; }
    std::int32_t CreateDictionary(std::int32_t, const CWideString&, std::int32_t,
                                  const CWideString&) override {
        return {};
    }
    CDynPairArray GetDictionarySelection(std::int32_t) override { return {}; }
    // The array comes by value: the parameter ends with the call and GetDictionarySelection stays
    // empty.
    std::int32_t SetDictionarySelection(std::int32_t, CDynPairArray) override { return {}; }
    std::int32_t ReservedText(std::int32_t, std::int32_t, const CWideString&) override {
        return {};
    }
    std::int32_t HasExactEntry(std::int32_t, std::int32_t, const CWideString&) override {
        return {};
    }
    CEntryList GetEntries(std::int32_t, std::int32_t, const CWideString&) override { return {}; }
    CEntryList GetEntriesForEdit(std::int32_t, std::int32_t, const CWideString&) override {
        return {};
    }
    // The entry list comes by value in the store methods and is dropped on return, so GetEntries
    // finds nothing for the word afterwards.
    std::int32_t StoreEntryArgs(std::int32_t, std::int32_t, const CWideString&,
                                CEntryList) override {
        return {};
    }
    std::int32_t StoreEntry(std::int32_t, std::int32_t, const CWideString&, CEntryList) override {
        return {};
    }
    std::int32_t StoreEntryVariant(std::int32_t, std::int32_t, const CWideString&,
                                   CEntryList) override {
        return {};
    }
    std::int32_t RemoveEntry(std::int32_t, std::int32_t, const CWideString&) override { return {}; }
    std::int32_t ReleaseEntry(std::int32_t, std::int32_t, const CWideString&) override {
        return {};
    }
    CWideString NextWordIn(std::int32_t, std::int32_t, const CWideString&) override { return {}; }
    CWideString PreviousWordIn(std::int32_t, std::int32_t, const CWideString&) override {
        return {};
    }
    CWideString NextWord(std::int32_t, const CWideString&) override { return {}; }
    CWideString PreviousWord(std::int32_t, const CWideString&) override { return {}; }
    // Answers 0 for a word while BaseForm gives an empty text, not the word itself; override both
    // where the subject relies on them agreeing.
    std::int32_t IsBaseForm(std::int32_t, const CWideString&) override { return {}; }
    CWideString BaseForm(std::int32_t, const CWideString&) override { return {}; }
    CWideString DeriveBaseForm1(std::int32_t, const CWideString&) override { return {}; }
    CWideString DeriveBaseForm2(std::int32_t, const CWideString&) override { return {}; }
    CDynStringArray GetAbbreviations(std::int32_t) override { return {}; }
    CWideString GetFirstAbbreviation(std::int32_t) override { return {}; }
    CWideString GetNextAbbreviation(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t CountForms(std::int32_t, char) override { return {}; }
    CWideString FormName(std::int32_t, char, std::int32_t) override { return {}; }
    std::int32_t CountInflections(std::int32_t, char, std::int32_t) override { return {}; }
    CWideString InflectionName(std::int32_t, char, std::int32_t, std::int32_t) override {
        return {};
    }
    // Calls nothing back and reads none of the three pointer-sized integers, so placeholder values
    // can be passed for them.
    void ForEachAttribute(std::int32_t, const CNodeRef&, std::intptr_t, std::intptr_t,
                          std::intptr_t) override {}
};
