/*
 * Sets out the engine as a chain of abstract classes, each adding calls to the one before, so that
 * a host can hold it by the layer it needs. The classes have no data members: what a session keeps
 * between calls lies with the engine that implements them. Many calls therefore work in steps on
 * one session number, where one call sets or starts something and later ones carry it on or read
 * the result. Lists are read by a count and an index, or by a First call and Next calls that pass
 * the last name back.
 */
#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/value_records.h"
#include "core/wide_string.h"
#include "dictionary/entry_list.h"
#include "engine/pairs/sentence_translator_base.h"
#include "model/node_path_ref.h"
#include "model/node_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "model/trans_choice_array.h"
#include "model/trans_choice_ref.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// The engine's interface, in three layers. The order of the methods is a
// contract: the automation client proxy implements the first 34 in the same
// order, and the translation server's generic command reaches methods by
// their number (EngineSlotOfCommand, engine/interface/engine_slots.h).
// Texts cross as wide strings; sessions are numbers handed out by
// NewSession and Duplicate. A method that takes a session answers its
// bad-session value for a number that was never handed out, and records
// nothing.

// Sessions and the automation members (methods 0 to 29, the destructor 30).
class MTApi {
public:
    // The deleted copy constructor below takes away the implicit default constructor, which
    // derived classes need, so it is asked for here.
    MTApi() = default;
    // No move is declared either, so an attempt to move an engine picks the deleted copy and does
    // not compile. Hosts pass engines by reference or pointer.
    MTApi(const MTApi&) = delete;
    MTApi& operator=(const MTApi&) = delete;

    // A method's number follows from its place alone: Close is 0, Translate 27, Error 29. One more
    // method put in here would make Translate 28 and shift all that follow, and callers that go by
    // number would reach the wrong method.
    virtual void Close() = 0;
    virtual std::int32_t NewSession() = 0;
    virtual std::int32_t Duplicate(std::int32_t session) = 0;
    virtual void CloseSession(std::int32_t session) = 0;
    virtual CWideString Name(std::int32_t interfaceLangId) = 0;
    virtual CWideString Copyright(std::int32_t interfaceLangId) = 0;
    virtual CWideString Version() = 0;
    virtual std::int32_t APILevel() = 0;
    virtual std::int32_t DirectionCount() = 0;
    virtual std::int32_t SourceLang(std::int32_t direction) = 0;
    virtual std::int32_t TargetLang(std::int32_t direction) = 0;
    // Goes the other way from SourceLang and TargetLang: from a pair of language ids to a
    // direction. Both ids have the same type, so swapping them compiles and asks for the opposite
    // direction.
    virtual std::int32_t Direction(std::int32_t sourceLangId, std::int32_t targetLangId) = 0;
    virtual CWideString LangName(std::int32_t langId, std::int32_t interfaceLangId) = 0;
    virtual std::int32_t GuessLang(const CWideString& text) = 0;
    virtual void SetInterfaceLang(std::int32_t session, std::int32_t langId) = 0;
    virtual std::int32_t GetInterfaceLang(std::int32_t session) = 0;
    // Takes a direction as SourceLang and TargetLang do, not a language id. Both are plain
    // integers, so the compiler does not notice a mix-up.
    virtual void SetDirection(std::int32_t session, std::int32_t direction) = 0;
    virtual std::int32_t SessionSourceLang(std::int32_t session) = 0;
    virtual std::int32_t SessionTargetLang(std::int32_t session) = 0;
    virtual std::int32_t OptionCount(std::int32_t session) = 0;
    virtual CWideString OptionName(std::int32_t session, std::int32_t option) = 0;
    virtual std::int32_t OptionValueCount(std::int32_t session, std::int32_t option) = 0;
    virtual CWideString OptionValueName(std::int32_t session, std::int32_t option,
                                        std::int32_t value) = 0;
    // Takes no value number, unlike OptionValueName: it names the value that the session has now.
    // SessionUnfoundMarker compares this name with "*" and "[]", so a change to those names would
    // turn the marker handling off.
    virtual CWideString GetOptionValueName(std::int32_t session, std::int32_t option) = 0;
    virtual std::int32_t GetOptionValue(std::int32_t session, std::int32_t option) = 0;
    virtual void SetOptionValueName(std::int32_t session, std::int32_t option,
                                    const CWideString& valueName) = 0;
    virtual void SetOptionValue(std::int32_t session, std::int32_t option, std::int32_t value) = 0;
    // TranslateEngineLine sends one sentence for each call and takes an empty answer to mean that
    // the sentence stays as it was. The reason, if there is one, has to be read through Error.
    virtual CWideString Translate(std::int32_t session, const CWideString& text) = 0;
    // The sentence splitting in TranslateEngineLine takes 1 alone as yes, so an engine must not
    // answer with some other nonzero number.
    virtual std::int32_t IsAbbr(std::int32_t session, const CWideString& text) = 0;
    virtual std::int32_t Error(std::int32_t session) = 0;
    // Virtual, so that an engine can be deleted through any layer. It holds number 30 by standing
    // last here; the destructors of derived classes override it and take no number of their own,
    // which lets MTDocApi go on at 31.
    virtual ~MTApi() = default;
};

// Document translation (methods 31 to 33).
class MTDocApi : public MTApi {
public:
    // The two calls after this one name only the session, so the engine has to remember under it
    // which document is being translated.
    virtual std::int32_t TransDocStart(std::int32_t session, const CWideString& sourceFile,
                                       const CWideString& targetFile) = 0;
    virtual std::int32_t TransDocContinue(std::int32_t session) = 0;
    virtual std::int32_t TransDocAbort(std::int32_t session) = 0;
};

// What the hosts hold the engine by (methods 34 to 134).
class CEngineInterface : public MTDocApi {
public:
    // The first method beyond the 34 (0 to 33) that the automation client proxy implements. What
    // has to work through the proxy must keep to the layers above.
    virtual std::int32_t AlwaysTrue() = 0;
    // Differs from GuessLang only in taking a session, so this is the one that can answer a
    // bad-session value.
    virtual std::int32_t GuessLangInSession(std::int32_t session, const CWideString& text) = 0;
    // There is no session here, so the callback cannot be set for one session alone. `argument` is
    // untyped: the function has to know what it points to.
    virtual void SetProgressCallback(TranslationProgressFn function, void* argument) = 0;
    // 0 unless an engine answers it.
    virtual std::int32_t GetOptionDefault(std::int32_t session, std::int32_t option);

    // Rule bases (38 to 75).
    virtual std::int32_t AddRuleGroup(std::int32_t session, const CWideString& group) = 0;
    // Number 39, which the translation server's generic command 1 reaches (1 + 38). Command 0 is
    // AddRuleGroup, and the same sum holds up to PreviousWord, command 84 and number 122.
    virtual std::int32_t DeleteRuleGroup(std::int32_t session, const CWideString& group) = 0;
    virtual CWideString FirstRuleGroup(std::int32_t session) = 0;
    // The group passed in is the place in the list, so the caller keeps the position and needs no
    // handle to close. The other Next calls for rule sets and keys work alike.
    virtual CWideString NextRuleGroup(std::int32_t session, const CWideString& group) = 0;
    virtual std::int32_t RuleGroupExists(std::int32_t session, const CWideString& group) = 0;
    virtual std::int32_t RuleSetExists(std::int32_t session, const CWideString& ruleSet) = 0;
    virtual CWideString GetRuleSetText(std::int32_t session, const CWideString& ruleSet) = 0;
    virtual std::int32_t SetRuleSetText(std::int32_t session, const CWideString& ruleSet,
                                        const CWideString& text) = 0;
    virtual CWideString GetRuleSetGroup(std::int32_t session, const CWideString& ruleSet) = 0;
    virtual std::int32_t LockRuleSet(std::int32_t session, const CWideString& ruleSet) = 0;
    virtual std::int32_t UnlockRuleSet(std::int32_t session, const CWideString& ruleSet) = 0;
    // StoreRuleSet and AddRuleSet have the same parameters in the same order. Swapping any of the
    // three compiles without a word, yet changes what numbers 49, 52 and 54 do.
    virtual std::int32_t UpdateRuleSet(std::int32_t session, const CWideString& group,
                                       const CWideString& ruleSet, const CWideString& text,
                                       std::int32_t kind) = 0;
    virtual CWideString FirstRuleSetOfGroup(std::int32_t session, const CWideString& group) = 0;
    virtual CWideString NextRuleSetOfGroup(std::int32_t session, const CWideString& group,
                                           const CWideString& ruleSet) = 0;
    virtual std::int32_t StoreRuleSet(std::int32_t session, const CWideString& group,
                                      const CWideString& ruleSet, const CWideString& text,
                                      std::int32_t kind) = 0;
    virtual std::int32_t DeleteRuleSet(std::int32_t session, const CWideString& ruleSet) = 0;
    virtual std::int32_t AddRuleSet(std::int32_t session, const CWideString& group,
                                    const CWideString& ruleSet, const CWideString& text,
                                    std::int32_t kind) = 0;
    virtual std::int32_t CompileRuleSet(std::int32_t session, const CWideString& ruleSet,
                                        std::int32_t debug) = 0;
    // Takes the text from the caller, where CompileRuleSet is given only the name of the rule set.
    virtual std::int32_t CompileRuleSetText(std::int32_t session, const CWideString& ruleSet,
                                            const CWideString& text, std::int32_t debug) = 0;
    // This and GetCompileErrorLine name no rule set, so they can only speak for the session. Read
    // them before compiling anything else in it; GetCompileState is the one that asks by rule set.
    virtual CWideString GetCompileMessage(std::int32_t session) = 0;
    virtual std::int32_t GetCompileErrorLine(std::int32_t session) = 0;
    virtual std::int32_t GetCompileState(std::int32_t session, const CWideString& ruleSet) = 0;
    virtual std::int32_t AllRuleSetsCompiled(std::int32_t session) = 0;
    virtual std::int32_t GetRuleSetKind(std::int32_t session, const CWideString& ruleSet) = 0;
    virtual std::int32_t SetRuleSetKind(std::int32_t session, const CWideString& ruleSet,
                                        std::int32_t kind) = 0;
    virtual CWideString FirstKey(std::int32_t session) = 0;
    virtual CWideString NextKey(std::int32_t session, const CWideString& key) = 0;
    virtual CWideString FirstKeyOfGroup(std::int32_t session, const CWideString& group) = 0;
    virtual CWideString NextKeyOfGroup(std::int32_t session, const CWideString& group,
                                       const CWideString& key) = 0;
    virtual CWideString FirstKeyOfRuleSet(std::int32_t session, const CWideString& ruleSet) = 0;
    virtual CWideString NextKeyOfRuleSet(std::int32_t session, const CWideString& ruleSet,
                                         const CWideString& key) = 0;
    virtual CWideString FirstRuleSetOfKey(std::int32_t session, const CWideString& key) = 0;
    virtual CWideString NextRuleSetOfKey(std::int32_t session, const CWideString& key,
                                         const CWideString& ruleSet) = 0;
    // The rule set comes before the key here and in the two entry calls below, but after it in
    // NextRuleSetOfKey. Both are wide strings, so the wrong order still compiles.
    virtual std::int32_t GetKeyPhase(std::int32_t session, const CWideString& ruleSet,
                                     const CWideString& key) = 0;
    virtual std::int32_t AddKeyEntry(std::int32_t session, const CWideString& ruleSet,
                                     const CWideString& key, std::int32_t phase) = 0;
    virtual std::int32_t RemoveKeyEntry(std::int32_t session, const CWideString& ruleSet,
                                        const CWideString& key) = 0;
    virtual std::int32_t RemoveRuleSetFromKeys(std::int32_t session,
                                               const CWideString& ruleSet) = 0;
    virtual CWideString NewKey(std::int32_t session) = 0;

    // Sentences, analysis and the rule debugger (76 to 93).
    virtual void SetSentence(std::int32_t session, const CStringPairList& input,
                             const CSentenceRecordRef& record, const CNodeRef& node) = 0;
    // Takes no text: the input is what SetSentence gave the session, and the result is fetched by
    // the two calls below. The order is therefore SetSentence, TranslateSentence, then the Get
    // calls.
    virtual std::int32_t TranslateSentence(std::int32_t session) = 0;
    virtual void GetTranslatedSentence(std::int32_t session, CStringPairList& output) = 0;
    virtual void GetSentenceRecord(std::int32_t session, CSentenceRecordRef& record) = 0;
    virtual CTransChoiceArray AnalyzeText(std::int32_t session, const CWideString& text) = 0;
    virtual CTransChoiceArray AnalyzeWord(std::int32_t session, const CWideString& text) = 0;
    virtual CWideString AnalyzeWordForms(std::int32_t session, const CTransChoiceRef& reading) = 0;
    virtual CDynStringArray GetPofSNames(std::int32_t session) = 0;
    // The debugger calls from here to EndDebugTranslation find their run by the session number
    // alone, so a session can tell no two runs apart.
    virtual std::int32_t BeginDebugTranslation(std::int32_t session) = 0;
    virtual void SetDebugBreak(std::int32_t session, const CWideString& text) = 0;
    virtual CWideString GetDebugPosition(std::int32_t session) = 0;
    virtual std::int32_t DebugStep(std::int32_t session, char command) = 0;
    virtual CWideString GetDebugText1(std::int32_t session) = 0;
    virtual CWideString GetDebugText2(std::int32_t session) = 0;
    virtual CNodeRef GetDebugSentence(std::int32_t session) = 0;
    virtual CNodePathRef GetDebugNode1(std::int32_t session) = 0;
    virtual CNodePathRef GetDebugNode2(std::int32_t session) = 0;
    virtual void EndDebugTranslation(std::int32_t session) = 0;

    // Words and dictionaries (94 to 129).
    virtual std::int32_t GetLanguageFlag(std::int32_t langId) = 0;
    virtual std::int32_t PofSCount(std::int32_t session) = 0;
    virtual CStringPair GetPofSName(std::int32_t session, std::int32_t partOfSpeech) = 0;
    virtual std::int32_t PofSAttributeCount(std::int32_t session, std::int32_t partOfSpeech) = 0;
    virtual CStringCodeFlag GetPofSAttribute(std::int32_t session, std::int32_t partOfSpeech,
                                             std::int32_t index) = 0;
    // Asks about a part of speech of the session, not about a word.
    virtual std::int32_t IsGermanNoun(std::int32_t session, std::int32_t partOfSpeech) = 0;
    virtual std::int32_t LookUpWithKind(std::int32_t session, const CWideString& word,
                                        std::int32_t partOfSpeech, std::int32_t kind) = 0;
    // Repeats the word, part of speech and kind of LookUpWithKind, so `index` has a meaning only
    // together with the same three values.
    virtual CStringFlag GetLookUpMatch(std::int32_t session, const CWideString& word,
                                       std::int32_t partOfSpeech, std::int32_t kind,
                                       std::int32_t index) = 0;
    virtual std::int32_t ApplySpellingRule(std::int32_t session, const CWideString& word,
                                           std::int32_t partOfSpeech, std::int32_t kind) = 0;
    virtual std::int32_t InflectionCount(std::int32_t session, const CWideString& word,
                                         std::int32_t partOfSpeech, std::uint8_t inflection,
                                         const CAttrSpecList* specs) = 0;
    // `index` counts within the forms that InflectionCount finds for the same word, part of
    // speech, inflection and specs; change one of these and the count has to be asked again.
    virtual CWideString GetInflection(std::int32_t session, const CWideString& word,
                                      std::int32_t partOfSpeech, std::uint8_t inflection,
                                      const CAttrSpecList* specs, std::int32_t index) = 0;
    virtual std::int32_t DictionaryCount(std::int32_t session) = 0;
    virtual CDictDescriptor GetDictionaryInfo(std::int32_t session, std::int32_t member) = 0;
    virtual std::int32_t CreateDictionary(std::int32_t session, const CWideString& name,
                                          std::int32_t shared, const CWideString& description) = 0;
    virtual CDynPairArray GetDictionarySelection(std::int32_t session) = 0;
    virtual std::int32_t SetDictionarySelection(std::int32_t session, CDynPairArray selection) = 0;
    virtual std::int32_t ReservedText(std::int32_t session, std::int32_t number,
                                      const CWideString& text) = 0;
    virtual std::int32_t HasExactEntry(std::int32_t session, std::int32_t member,
                                       const CWideString& word) = 0;
    virtual CEntryList GetEntries(std::int32_t session, std::int32_t member,
                                  const CWideString& word) = 0;
    virtual CEntryList GetEntriesForEdit(std::int32_t session, std::int32_t member,
                                         const CWideString& word) = 0;
    // This call and the next two differ in name only. They are numbers 114 to 116, commands 76 to
    // 78, so a changed order would store entries by the wrong method with no compile error.
    virtual std::int32_t StoreEntryArgs(std::int32_t session, std::int32_t member,
                                        const CWideString& word, CEntryList entries) = 0;
    virtual std::int32_t StoreEntry(std::int32_t session, std::int32_t member,
                                    const CWideString& word, CEntryList entries) = 0;
    virtual std::int32_t StoreEntryVariant(std::int32_t session, std::int32_t member,
                                           const CWideString& word, CEntryList entries) = 0;
    virtual std::int32_t RemoveEntry(std::int32_t session, std::int32_t member,
                                     const CWideString& word) = 0;
    // Has the same parameters as RemoveEntry just above, so the two are as easily mixed up: 117 is
    // RemoveEntry, 118 this one.
    virtual std::int32_t ReleaseEntry(std::int32_t session, std::int32_t member,
                                      const CWideString& word) = 0;
    virtual CWideString NextWordIn(std::int32_t session, std::int32_t member,
                                   const CWideString& word) = 0;
    virtual CWideString PreviousWordIn(std::int32_t session, std::int32_t member,
                                       const CWideString& word) = 0;
    // Without a `member`, unlike NextWordIn, so the caller cannot limit the step to one
    // dictionary.
    virtual CWideString NextWord(std::int32_t session, const CWideString& word) = 0;
    virtual CWideString PreviousWord(std::int32_t session, const CWideString& word) = 0;
    // The sum for the server's commands changes here. This is number 123 but command 88 (88 + 35),
    // as commands 85 to 87 reach nothing; the new sum holds up to GetNextAbbreviation, command 94
    // and number 129.
    virtual std::int32_t IsBaseForm(std::int32_t session, const CWideString& word) = 0;
    virtual CWideString BaseForm(std::int32_t session, const CWideString& word) = 0;
    virtual CWideString DeriveBaseForm1(std::int32_t session, const CWideString& word) = 0;
    virtual CWideString DeriveBaseForm2(std::int32_t session, const CWideString& word) = 0;
    virtual CDynStringArray GetAbbreviations(std::int32_t session) = 0;
    virtual CWideString GetFirstAbbreviation(std::int32_t session) = 0;
    virtual CWideString GetNextAbbreviation(std::int32_t session,
                                            const CWideString& abbreviation) = 0;

    // Inflection definitions (130 to 134).
    virtual std::int32_t CountForms(std::int32_t session, char letter) = 0;
    // No generic command reaches the methods from CountForms on, since the last one, 94, ends at
    // 129.
    virtual CWideString FormName(std::int32_t session, char letter, std::int32_t index) = 0;
    virtual std::int32_t CountInflections(std::int32_t session, char letter,
                                          std::int32_t inflectionClass) = 0;
    virtual CWideString InflectionName(std::int32_t session, char letter,
                                       std::int32_t inflectionClass, std::int32_t index) = 0;
    // The last number, 134. A method added after it would take 135, which belongs to the engine's
    // Initialize, and kEngineSlotCount would no longer fit. The three integers are wide enough to
    // hold pointers.
    virtual void ForEachAttribute(std::int32_t session, const CNodeRef& node, std::intptr_t first,
                                  std::intptr_t second, std::intptr_t third) = 0;
};
