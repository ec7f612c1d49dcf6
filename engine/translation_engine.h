#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "core/dyn_array.h"
#include "core/query_cache.h"
#include "engine/directions.h"
#include "engine/engine_config.h"
#include "engine/engine_session.h"
#include "engine/interface/look_up_holder.h"
#include "engine/interface/mt_api.h"
#include "engine/language_guess.h"
#include "engine/pairs/language_pair_record.h"
#include "morphology/inflection/table_file.h"
#include "morphology/inflection_definitions.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// A question to the word services' result caches: a word with the part of
// speech, kind (or inflection code), languages and attribute
// specifications it was asked with. The parts a kind of question does not
// use keep their defaults.
struct CWordQueryKey {
    CDynString word;
    std::int32_t part_of_speech = 0;
    std::int32_t kind = 0;
    std::int32_t source_language = 0;
    std::int32_t target_language = 0;
    std::int32_t interface_lang_id = 0;
    // Compared by content, whatever the order.
    CAttrSpecList specs;

    bool Matches(const CWordQueryKey& other) const {
        return part_of_speech == other.part_of_speech && kind == other.kind &&
               source_language == other.source_language &&
               target_language == other.target_language &&
               interface_lang_id == other.interface_lang_id && word == other.word &&
               specs.Equals(other.specs);
    }
};

// The engine object: every host reaches translation through its interface.
// It keeps the callers' sessions in a table that only grows (a session
// number stays valid for the life of the engine) and the directions found at
// start-up; direction 0 is the default direction every new session gets.
// A direction's files are opened when a session is first given it, or when
// a language guess first asks its analyzer.
//
// Methods that take a session number first test it (0 <= number < the
// count of numbers handed out); a bad number gets the method's bad-session
// answer and nothing is recorded, so another session's last error is never
// touched. A closed number still passes the test.
class CTranslationEngine : public CEngineInterface, public CLookUpHolder {
public:
    // The limit of each word-service result cache.
    static constexpr std::int32_t kQueryCacheLimit = 20;

    // No sessions, directions, configuration or table file.
    CTranslationEngine();
    // Over a table file and a configuration made outside, which the engine
    // does not own: the directions are made from the table file's pair
    // records.
    CTranslationEngine(CTableFile* tableFile, CEngineConfig* config);
    // Frees the session table and deletes the configuration and the table
    // file when the engine owns them.
    ~CTranslationEngine() override;

    // Nothing.
    void Close() override;
    // The lowest closed number, taking a fresh session with the default
    // direction and option settings (in English names); else a new number,
    // the table growing to room for count + 5 sessions. -1 when the table
    // cannot grow.
    std::int32_t NewSession() override;
    // A number holding a copy of `session`: the lowest closed one, reopened,
    // else a new one as NewSession. -1 for a bad session or when the table
    // cannot grow.
    std::int32_t Duplicate(std::int32_t session) override;
    // Clears the open flag; the session keeps everything else.
    void CloseSession(std::int32_t session) override;
    // The last error, which becomes 0; -1 for a bad session.
    std::int32_t Error(std::int32_t session) override;
    void SetProgressCallback(TranslationProgressFn function, void* argument) override;
    // While held, the sentence translators of the directions that translate
    // keep their look-up sessions from one sentence to the next
    // (CSentenceTranslatorBase::KeepLookUps); the last release ends them.
    void HoldLookUps() override;
    void ReleaseLookUps() override;
    // Starts the engine from the program's own directory: the home of the
    // file layer, "engine.cfg", the "*.lex" packages of the directory (in
    // sorted order), then LoadPhysical. Reports "Engine initialization
    // failed" and does nothing else when the program's file name cannot be
    // had; reports "LoadPhysical failed" when that fails. The engine stays
    // usable with whatever was loaded. `text` is not used.
    virtual void Initialize(const CWideString& text);
    // Makes the configuration and reads "engine.cfg" with the program's
    // path as its one word; true when the configuration's status (read and
    // cleared) was 0.
    bool ReadConfiguration();
    // Empties configuration value 5, makes the table file, takes its error
    // once (false when it was not 0) and makes the directions.
    bool LoadPhysical();

    // The input of a text: its tokens (plain tokenizer) with empty second
    // texts and an empty label. A word with its full stop stays whole when
    // IsAbbr says so; otherwise it becomes the word and a separate ".".
    CStringPairList TokenizeText(std::int32_t session, const CDynString& text);
    // The text of the output pieces: blanks between pieces but before the
    // closing pieces and after the opening ones, each unfound word between
    // `opening` and `closing`, and the hyphen-and-quote pieces written as
    // the quote alone. A piece is an unfound word when the word record that
    // the sentence record's second contraction map gives its position has
    // the unknown-word flag.
    static CDynString JoinOutputText(const CStringPairList& output,
                                     const CSentenceRecordRef& record, const CDynString& opening,
                                     const CDynString& closing);

    CWideString Name(std::int32_t interfaceLangId) override;
    CWideString Copyright(std::int32_t interfaceLangId) override;
    CWideString Version() override;
    std::int32_t APILevel() override;
    std::int32_t DirectionCount() override;
    std::int32_t SourceLang(std::int32_t direction) override;
    std::int32_t TargetLang(std::int32_t direction) override;
    std::int32_t Direction(std::int32_t sourceLangId, std::int32_t targetLangId) override;
    CWideString LangName(std::int32_t langId, std::int32_t interfaceLangId) override;
    std::int32_t GuessLang(const CWideString& text) override;
    void SetInterfaceLang(std::int32_t session, std::int32_t langId) override;
    std::int32_t GetInterfaceLang(std::int32_t session) override;
    void SetDirection(std::int32_t session, std::int32_t direction) override;
    std::int32_t SessionSourceLang(std::int32_t session) override;
    std::int32_t SessionTargetLang(std::int32_t session) override;
    std::int32_t OptionCount(std::int32_t session) override;
    CWideString OptionName(std::int32_t session, std::int32_t option) override;
    std::int32_t OptionValueCount(std::int32_t session, std::int32_t option) override;
    CWideString OptionValueName(std::int32_t session, std::int32_t option,
                                std::int32_t value) override;
    CWideString GetOptionValueName(std::int32_t session, std::int32_t option) override;
    std::int32_t GetOptionValue(std::int32_t session, std::int32_t option) override;
    void SetOptionValueName(std::int32_t session, std::int32_t option,
                            const CWideString& valueName) override;
    void SetOptionValue(std::int32_t session, std::int32_t option, std::int32_t value) override;
    // Translates `text` as one sentence in the session's direction: its
    // tokens in one call of the direction's sentence translator, joined as
    // JoinOutputText does with the marker of the option "Unfound Word
    // Marker". A failed translation records error 11 and still answers the
    // text made; a direction without a translator answers the empty text
    // with error 11. A bad session answers the empty text.
    CWideString Translate(std::int32_t session, const CWideString& text) override;
    std::int32_t IsAbbr(std::int32_t session, const CWideString& text) override;

    // Document translation, one step a call, so that a caller can show
    // progress between steps; each session runs one at a time.
    //
    // Records a run from `sourceFile` to `targetFile` (the names narrowed
    // to the engine's text) in place of any run under way and answers 0;
    // -1 for a bad session. A name that the engine's text cannot hold
    // whole (a character above 255) makes the run's loading step fail, so
    // that no other file is read or written in its place: with error 7 for
    // the source, 6 for the target.
    std::int32_t TransDocStart(std::int32_t session, const CWideString& sourceFile,
                               const CWideString& targetFile) override;
    // Takes the run one step further and answers:
    //   10       the source was converted through the filter selector and
    //            loaded;
    //   10..90   one sentence was handled: 10 + index * 80 / count for the
    //            sentence handled, 90 for the last one (the first step after
    //            loading handles the sentence at position 0, each later step
    //            the next one). A sentence with visible text
    //            (CDocTranslationState::HasVisibleText) is translated with
    //            its inline codes kept; one the translator fails on keeps
    //            its old translation and leaves error 11;
    //   100      the translations were written and converted into the
    //            target file (a new file moved into its place, so that a
    //            failure leaves no partial target); the session is idle;
    //   7501     no run is under way (error 7501);
    //   -1       a bad session; the loading or writing failed (the error is
    //            the document's code: the selector's answer for a failed
    //            conversion, 3000 when the document could not be made); a
    //            corrupt state (error 7500);
    //   other    the document reported this error while sentences were
    //            handled (it is the error too).
    // Every failure abandons the run.
    std::int32_t TransDocContinue(std::int32_t session) override;
    // Abandons the run under way and answers 0; 7501 when there is none
    // (the error is left alone); -1 for a bad session.
    std::int32_t TransDocAbort(std::int32_t session) override;

    std::int32_t AlwaysTrue() override;
    std::int32_t GuessLangInSession(std::int32_t session, const CWideString& text) override;
    std::int32_t GetOptionDefault(std::int32_t session, std::int32_t option) override;
    std::int32_t AddRuleGroup(std::int32_t session, const CWideString& group) override;
    std::int32_t DeleteRuleGroup(std::int32_t session, const CWideString& group) override;
    CWideString FirstRuleGroup(std::int32_t session) override;
    CWideString NextRuleGroup(std::int32_t session, const CWideString& group) override;
    std::int32_t RuleGroupExists(std::int32_t session, const CWideString& group) override;
    std::int32_t RuleSetExists(std::int32_t session, const CWideString& ruleSet) override;
    CWideString GetRuleSetText(std::int32_t session, const CWideString& ruleSet) override;
    std::int32_t SetRuleSetText(std::int32_t session, const CWideString& ruleSet,
                                const CWideString& text) override;
    CWideString GetRuleSetGroup(std::int32_t session, const CWideString& ruleSet) override;
    std::int32_t LockRuleSet(std::int32_t session, const CWideString& ruleSet) override;
    std::int32_t UnlockRuleSet(std::int32_t session, const CWideString& ruleSet) override;
    std::int32_t UpdateRuleSet(std::int32_t session, const CWideString& group,
                               const CWideString& ruleSet, const CWideString& text,
                               std::int32_t kind) override;
    CWideString FirstRuleSetOfGroup(std::int32_t session, const CWideString& group) override;
    CWideString NextRuleSetOfGroup(std::int32_t session, const CWideString& group,
                                   const CWideString& ruleSet) override;
    std::int32_t StoreRuleSet(std::int32_t session, const CWideString& group,
                              const CWideString& ruleSet, const CWideString& text,
                              std::int32_t kind) override;
    std::int32_t DeleteRuleSet(std::int32_t session, const CWideString& ruleSet) override;
    std::int32_t AddRuleSet(std::int32_t session, const CWideString& group,
                            const CWideString& ruleSet, const CWideString& text,
                            std::int32_t kind) override;
    std::int32_t CompileRuleSet(std::int32_t session, const CWideString& ruleSet,
                                std::int32_t debug) override;
    std::int32_t CompileRuleSetText(std::int32_t session, const CWideString& ruleSet,
                                    const CWideString& text, std::int32_t debug) override;
    CWideString GetCompileMessage(std::int32_t session) override;
    std::int32_t GetCompileErrorLine(std::int32_t session) override;
    std::int32_t GetCompileState(std::int32_t session, const CWideString& ruleSet) override;
    std::int32_t AllRuleSetsCompiled(std::int32_t session) override;
    std::int32_t GetRuleSetKind(std::int32_t session, const CWideString& ruleSet) override;
    std::int32_t SetRuleSetKind(std::int32_t session, const CWideString& ruleSet,
                                std::int32_t kind) override;
    CWideString FirstKey(std::int32_t session) override;
    CWideString NextKey(std::int32_t session, const CWideString& key) override;
    CWideString FirstKeyOfGroup(std::int32_t session, const CWideString& group) override;
    CWideString NextKeyOfGroup(std::int32_t session, const CWideString& group,
                               const CWideString& key) override;
    CWideString FirstKeyOfRuleSet(std::int32_t session, const CWideString& ruleSet) override;
    CWideString NextKeyOfRuleSet(std::int32_t session, const CWideString& ruleSet,
                                 const CWideString& key) override;
    CWideString FirstRuleSetOfKey(std::int32_t session, const CWideString& key) override;
    CWideString NextRuleSetOfKey(std::int32_t session, const CWideString& key,
                                 const CWideString& ruleSet) override;
    std::int32_t GetKeyPhase(std::int32_t session, const CWideString& ruleSet,
                             const CWideString& key) override;
    std::int32_t AddKeyEntry(std::int32_t session, const CWideString& ruleSet,
                             const CWideString& key, std::int32_t phase) override;
    std::int32_t RemoveKeyEntry(std::int32_t session, const CWideString& ruleSet,
                                const CWideString& key) override;
    std::int32_t RemoveRuleSetFromKeys(std::int32_t session, const CWideString& ruleSet) override;
    CWideString NewKey(std::int32_t session) override;
    void SetSentence(std::int32_t session, const CStringPairList& input,
                     const CSentenceRecordRef& record, const CNodeRef& node) override;
    std::int32_t TranslateSentence(std::int32_t session) override;
    void GetTranslatedSentence(std::int32_t session, CStringPairList& output) override;
    void GetSentenceRecord(std::int32_t session, CSentenceRecordRef& record) override;
    CTransChoiceArray AnalyzeText(std::int32_t session, const CWideString& text) override;
    CTransChoiceArray AnalyzeWord(std::int32_t session, const CWideString& text) override;
    CWideString AnalyzeWordForms(std::int32_t session, const CTransChoiceRef& reading) override;
    CDynStringArray GetPofSNames(std::int32_t session) override;
    std::int32_t BeginDebugTranslation(std::int32_t session) override;
    void SetDebugBreak(std::int32_t session, const CWideString& text) override;
    CWideString GetDebugPosition(std::int32_t session) override;
    std::int32_t DebugStep(std::int32_t session, char command) override;
    CWideString GetDebugText1(std::int32_t session) override;
    CWideString GetDebugText2(std::int32_t session) override;
    CNodeRef GetDebugSentence(std::int32_t session) override;
    CNodePathRef GetDebugNode1(std::int32_t session) override;
    CNodePathRef GetDebugNode2(std::int32_t session) override;
    void EndDebugTranslation(std::int32_t session) override;
    std::int32_t GetLanguageFlag(std::int32_t langId) override;
    std::int32_t PofSCount(std::int32_t session) override;
    CStringPair GetPofSName(std::int32_t session, std::int32_t partOfSpeech) override;
    std::int32_t PofSAttributeCount(std::int32_t session, std::int32_t partOfSpeech) override;
    CStringCodeFlag GetPofSAttribute(std::int32_t session, std::int32_t partOfSpeech,
                                     std::int32_t index) override;
    std::int32_t IsGermanNoun(std::int32_t session, std::int32_t partOfSpeech) override;
    std::int32_t LookUpWithKind(std::int32_t session, const CWideString& word,
                                std::int32_t partOfSpeech, std::int32_t kind) override;
    CStringFlag GetLookUpMatch(std::int32_t session, const CWideString& word,
                               std::int32_t partOfSpeech, std::int32_t kind,
                               std::int32_t index) override;
    std::int32_t ApplySpellingRule(std::int32_t session, const CWideString& word,
                                   std::int32_t partOfSpeech, std::int32_t kind) override;
    std::int32_t InflectionCount(std::int32_t session, const CWideString& word,
                                 std::int32_t partOfSpeech, std::uint8_t inflection,
                                 const CAttrSpecList* specs) override;
    CWideString GetInflection(std::int32_t session, const CWideString& word,
                              std::int32_t partOfSpeech, std::uint8_t inflection,
                              const CAttrSpecList* specs, std::int32_t index) override;
    std::int32_t DictionaryCount(std::int32_t session) override;
    CDictDescriptor GetDictionaryInfo(std::int32_t session, std::int32_t member) override;
    std::int32_t CreateDictionary(std::int32_t session, const CWideString& name,
                                  std::int32_t shared, const CWideString& description) override;
    CDynPairArray GetDictionarySelection(std::int32_t session) override;
    std::int32_t SetDictionarySelection(std::int32_t session, CDynPairArray selection) override;
    std::int32_t ReservedText(std::int32_t session, std::int32_t number,
                              const CWideString& text) override;
    std::int32_t HasExactEntry(std::int32_t session, std::int32_t member,
                               const CWideString& word) override;
    CEntryList GetEntries(std::int32_t session, std::int32_t member,
                          const CWideString& word) override;
    CEntryList GetEntriesForEdit(std::int32_t session, std::int32_t member,
                                 const CWideString& word) override;
    // StoreEntryArgs and StoreEntry store the records' tags as they come:
    // 0 for the spelling rules to class, 0xFF for a word that does not
    // inflect. StoreEntryVariant reads 0xFF as not set.
    std::int32_t StoreEntryArgs(std::int32_t session, std::int32_t member, const CWideString& word,
                                CEntryList entries) override;
    std::int32_t StoreEntry(std::int32_t session, std::int32_t member, const CWideString& word,
                            CEntryList entries) override;
    std::int32_t StoreEntryVariant(std::int32_t session, std::int32_t member,
                                   const CWideString& word, CEntryList entries) override;
    std::int32_t RemoveEntry(std::int32_t session, std::int32_t member,
                             const CWideString& word) override;
    std::int32_t ReleaseEntry(std::int32_t session, std::int32_t member,
                              const CWideString& word) override;
    CWideString NextWordIn(std::int32_t session, std::int32_t member,
                           const CWideString& word) override;
    CWideString PreviousWordIn(std::int32_t session, std::int32_t member,
                               const CWideString& word) override;
    CWideString NextWord(std::int32_t session, const CWideString& word) override;
    CWideString PreviousWord(std::int32_t session, const CWideString& word) override;
    std::int32_t IsBaseForm(std::int32_t session, const CWideString& word) override;
    CWideString BaseForm(std::int32_t session, const CWideString& word) override;
    CWideString DeriveBaseForm1(std::int32_t session, const CWideString& word) override;
    CWideString DeriveBaseForm2(std::int32_t session, const CWideString& word) override;
    CDynStringArray GetAbbreviations(std::int32_t session) override;
    CWideString GetFirstAbbreviation(std::int32_t session) override;
    CWideString GetNextAbbreviation(std::int32_t session, const CWideString& abbreviation) override;
    std::int32_t CountForms(std::int32_t session, char letter) override;
    CWideString FormName(std::int32_t session, char letter, std::int32_t index) override;
    std::int32_t CountInflections(std::int32_t session, char letter,
                                  std::int32_t inflectionClass) override;
    CWideString InflectionName(std::int32_t session, char letter, std::int32_t inflectionClass,
                               std::int32_t index) override;
    void ForEachAttribute(std::int32_t session, const CNodeRef& node, std::intptr_t first,
                          std::intptr_t second, std::intptr_t third) override;

    // The index of the inflection definitions of the session's source
    // language in the engine's table: loaded on the first question for that
    // language (its ".idf" file, names in the asking session's interface
    // language) and shared by every session of it. A language whose file
    // failed keeps an entry without definitions and is not tried again. -1
    // for a bad session or when the table cannot grow.
    std::int32_t GetInflectionDefinitions(std::int32_t session);

    std::int32_t GetSessionCount() const { return session_count_; }
    std::int32_t GetSessionCapacity() const { return session_capacity_; }
    // The session of a good number; null for a bad one.
    CEngineSession* GetSession(std::int32_t session) const;
    const CDirectionList& GetDirections() const { return directions_; }
    TranslationProgressFn GetProgressFunction() const { return progress_; }
    void* GetProgressArgument() const { return progress_argument_; }

private:
    struct InflectionDefinitionsEntry {
        std::int32_t source_lang_id = 0;
        // Null when the language's definitions failed to load.
        std::unique_ptr<CInflectionDefinitions> definitions;
    };

    // A fresh session with the default direction and its option settings.
    void Restart(CEngineSession& session);
    // Runs the session's sentence translator over `input`, with the
    // session's dictionary selection and options and no progress function.
    // False, with error 11, when there is no translator, work is to stop
    // (core/work_stop.h), or the translator reported a status (which is reset).
    bool RunSentenceTranslator(CEngineSession& state, const CStringPairList& input,
                               CStringPairList& output, CSentenceRecordRef& record);
    // The steps of a document translation (TransDocContinue).
    std::int32_t LoadDocument(CEngineSession& state, std::int32_t session);
    std::int32_t TranslateDocumentStep(CEngineSession& state, std::int32_t session);
    void TranslateDocumentSentence(CEngineSession& state, std::int32_t session);
    std::int32_t WriteDocument(CEngineSession& state);
    // The direction of entry `index`, its files opened on first use; the
    // empty direction for an index beyond the list or without a table file.
    const CTranslationDirection& UsedDirection(std::uint32_t index);
    // Makes the directions from the table file.
    void MakeDirectionList();
    // The source analyzers of the directions for a language guess, each
    // direction opened as it is asked.
    SourceAnalyzerOf SourceAnalyzers();
    // Forgets the directions, every session's direction with them.
    void DropDirections();
    // The lowest number whose session is closed; -1 when none is.
    std::int32_t FirstClosed() const;
    // Makes room for `n` sessions (n + 5 when it has to grow), every
    // element constructed fresh and the live ones copied, their document
    // translations moved; false, the old table kept, when memory ran out.
    bool GrowSessions(std::int32_t n);
    void FreeSessions();
    using AttributeAnswer = CQueryResultRef<CWordQueryKey, CStringCodeFlagArray>;
    using LookUpAnswer = CQueryResultRef<CWordQueryKey, CStringFlagArray>;
    using InflectionAnswer = CQueryResultRef<CWordQueryKey, CDynStringArray>;
    // The answers of the word services, from their caches or asked and
    // kept there; without a body for a bad session or a part of speech
    // outside 1 to 21.
    AttributeAnswer AttributesOf(std::int32_t session, std::int32_t partOfSpeech);
    LookUpAnswer LookUpOf(std::int32_t session, const CWideString& word, std::int32_t partOfSpeech,
                          std::int32_t kind);
    InflectionAnswer InflectionOf(std::int32_t session, const CWideString& word,
                                  std::int32_t partOfSpeech, std::uint8_t inflection,
                                  const CAttrSpecList* specs);
    // Forgets the look-ups and inflections asked of the direction's source
    // analyzer, its own and the engine's, after its dictionaries changed.
    void ForgetWordAnswers(const CTranslationDirection& direction);
    // A write through the session's dictionary list (dictionary_methods.cc):
    // its answer, which is also the last error when the list kept none.
    template <typename Write> std::int32_t WriteDictionaries(std::int32_t session, Write write);
    // The definitions of the session's source language; null for a bad
    // session or when there are none.
    const CInflectionDefinitions* DefinitionsOf(std::int32_t session);
    void FreeInflectionDefinitions();
    // Deletes the configuration and the table file where the engine owns
    // them, and forgets both.
    void DropTables();
    // Before `translator` translates for `state`: applies the session's
    // dictionary selection and, while the look-ups are held, has the
    // translator keep its look-up sessions.
    void ReadyTranslator(const CEngineSession& state, CSentenceTranslatorBase& translator);
    // Tells every translator that keeps look-up sessions to end them.
    void EndKeptLookUps();

    CEngineSession* sessions_ = nullptr;
    std::int32_t session_capacity_ = 0;
    std::int32_t session_count_ = 0;
    std::int32_t direction_status_ = 0;
    CDirectionList directions_{&direction_status_};
    CUnlistedDirections unlisted_directions_;
    CEngineConfig* config_ = nullptr;
    CTableFile* table_file_ = nullptr;
    std::uint8_t table_file_owned_ = 0;
    std::uint8_t config_owned_ = 0;
    TranslationProgressFn progress_ = nullptr;
    void* progress_argument_ = nullptr;
    std::int32_t look_up_holds_ = 0;
    // The translators told to keep their look-up sessions.
    std::vector<CSentenceTranslatorBase*> keeping_look_ups_;
    CDynArray<InflectionDefinitionsEntry> inflection_definitions_;
    CQueryCache<CWordQueryKey, CStringCodeFlagArray> attribute_cache_{kQueryCacheLimit};
    CQueryCache<CWordQueryKey, CStringFlagArray> look_up_cache_{kQueryCacheLimit};
    CQueryCache<CWordQueryKey, CDynStringArray> inflection_cache_{kQueryCacheLimit};
};

// The engine of the process, made and started (Initialize with an empty
// text) on the first call; `text` is not used. Null when it could not be
// allocated; the next call tries again. The engine is never destroyed.
CEngineInterface* GetTranslationEngine(const CWideString& text);
// The engine of the process when GetTranslationEngine has made it; null
// otherwise. It never makes the engine.
CEngineInterface* ExistingTranslationEngine();
