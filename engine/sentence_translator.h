#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/dyn_string.h"
#include "engine/direction_look_ups.h"
#include "engine/keyed_rule_cache.h"
#include "engine/pairs/sentence_translator_base.h"
#include "engine/sentence_context.h"
#include "model/word_analyzer.h"
#include "rules/rule_base.h"
#include "rules/ruleset_table.h"

// Translates one sentence in one direction: prepares it, stores the
// session's style options in the tree's globals, runs the rule set "main"
// of the direction's rule base over the tree to its end, and assembles the
// output from the tree the rules left.
//
// Status: 0 ready; 3000 when no rule base could be opened; else the error
// the rule base reported when it was opened; after a failed call, the low
// byte of the rule run's status (the step limit's 500 gives 244, memory's
// 3000 gives 184), which is never 0 for a failed run. A translator whose
// status is not 0 does nothing when called.
class CSentenceTranslator : public CSentenceTranslatorBase {
public:
    static constexpr std::int32_t kStatusNoRuleBase = 3000;

    // Opens the rule base of the direction (OpenRuleBase); `name` (such as
    // "englspan.GPR") is only kept. The caches are shared with the other
    // translators and outlive this one. The analyzers start empty.
    CSentenceTranslator(const CDynString& name, std::int32_t sourceLanguage,
                        std::int32_t targetLanguage, CRulesetTable* rulesetCache,
                        CKeyedRuleCache* keyedRuleCache);
    // The same over a rule base made by the caller (null for none), which
    // the translator then owns.
    CSentenceTranslator(const CDynString& name, std::int32_t sourceLanguage,
                        std::int32_t targetLanguage, CRulesetTable* rulesetCache,
                        CKeyedRuleCache* keyedRuleCache, std::unique_ptr<CRuleBase> ruleBase);
    // Deletes the rule base.
    ~CSentenceTranslator() override = default;

    // The longest a kept look-up session serves (KeepLookUps): a sentence
    // that starts later ends it and begins a new one, so that the
    // translation sees what other processes committed meanwhile and their
    // log's checkpoints are not held back for long.
    static constexpr std::chrono::milliseconds kKeptLookUpsSpan{50};

    // Share the analyzer, dropping the previous one (and the look-up
    // sessions kept on its dictionaries).
    void SetSourceAnalyzer(const CWordAnalyzer& analyzer);
    void SetTargetAnalyzer(const CWordAnalyzer& analyzer);

    // Prepares `input` into `record`, runs "main" over it with the progress
    // function and, when the run ended without a status, gives `output` the
    // input's label and appends the translated pairs. On failure `output`
    // is left as it was. `session` and `parseData` are not used.
    void TranslateSentence(CEngineSession* session, const CStringPairList& input,
                           CStringPairList& output, CSentenceRecordRef& record,
                           const CNodeRef& parseData, const COptionSettings& options,
                           TranslationProgressFn progress, void* progressArgument) override;
    // Releases `debugRun`'s run; unless the status is set, prepares `input`
    // and stores in `debugRun` a single-step run standing at the start of
    // "main" (nothing executed). When the run cannot be made, its handle's
    // status becomes the translator's. `session`, `output` and `parseData`
    // are not used.
    void BeginDebugTranslation(CEngineSession* session, const CStringPairList& input,
                               CStringPairList& output, CSentenceRecordRef& record,
                               const CNodeRef& parseData, CRuleSessionRef& debugRun,
                               const COptionSettings& options) override;
    // While on, each sentence's look-ups run inside sessions that last
    // from one sentence to the next for up to kKeptLookUpsSpan; off ends
    // them.
    void KeepLookUps(bool keep) override;

    CRuleBase* GetRuleBase() const override { return rule_base_.get(); }
    const CDynString& GetName() const { return name_; }
    const CWordAnalyzer& GetSourceAnalyzer() const { return source_analyzer_; }
    const CWordAnalyzer& GetTargetAnalyzer() const { return target_analyzer_; }
    std::int32_t GetSourceLanguage() const { return source_language_; }
    std::int32_t GetTargetLanguage() const { return target_language_; }

private:
    // No status and a rule base.
    bool IsReady() const { return GetStatus() == 0 && rule_base_ != nullptr; }
    // A context of the sentence over `record`, prepared from `input` when
    // it has a body.
    CSentenceContextRef Prepared(const CStringPairList& input, CSentenceRecordRef& record) const;

    std::unique_ptr<CRuleBase> rule_base_;
    CDynString name_;
    CWordAnalyzer source_analyzer_;
    CWordAnalyzer target_analyzer_;
    std::int32_t source_language_;
    std::int32_t target_language_;
    CRulesetTable* ruleset_cache_;
    CKeyedRuleCache* keyed_rule_cache_;
    bool keep_look_ups_ = false;
    // The sessions kept from one sentence to the next, and when they began;
    // last, so that they end before the rule base and the analyzers go.
    std::optional<CDirectionLookUps> kept_look_ups_;
    std::chrono::steady_clock::time_point kept_since_;
};
