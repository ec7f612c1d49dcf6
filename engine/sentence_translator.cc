#include "engine/sentence_translator.h"

#include <optional>
#include <utility>

#include "dictionary/dictionary_list.h"
#include "dictionary/look_up_session.h"
#include "engine/directions.h"
#include "engine/output_assembly.h"
#include "engine/sentence_context.h"
#include "engine/sentence_preparation.h"
#include "engine/style_globals.h"
#include "rules/open_rule_base.h"
#include "rules/rule_look_up_session.h"
#include "rules/rule_session.h"

namespace {

// The rule set every translation runs.
const CDynString& MainRuleset() {
    static const CDynString main("main");
    return main;
}

// The failure of the run: the handle's status (the run could not be made),
// else the run's own; 0 when neither has one.
std::int32_t RunStatus(const CRuleSessionRef& run) {
    if (run.GetStatus() != 0) {
        return run.GetStatus();
    }
    return run.GetSession() != nullptr ? run.GetSession()->GetStatus() : 0;
}

// The translator's status for a failed run: the low byte of the run's.
std::int32_t LowByte(std::int32_t status) {
    return status & 0xFF;
}

// The keyed-rule cache travels to the rule runs as the engine's word.
std::intptr_t EngineWord(CKeyedRuleCache* cache) {
    return reinterpret_cast<std::intptr_t>(cache);
}

} // namespace

CSentenceTranslator::CSentenceTranslator(const CDynString& name, std::int32_t sourceLanguage,
                                         std::int32_t targetLanguage, CRulesetTable* rulesetCache,
                                         CKeyedRuleCache* keyedRuleCache)
    : CSentenceTranslator(name, sourceLanguage, targetLanguage, rulesetCache, keyedRuleCache,
                          OpenRuleBase(sourceLanguage, targetLanguage)) {}

CSentenceTranslator::CSentenceTranslator(const CDynString& name, std::int32_t sourceLanguage,
                                         std::int32_t targetLanguage, CRulesetTable* rulesetCache,
                                         CKeyedRuleCache* keyedRuleCache,
                                         std::unique_ptr<CRuleBase> ruleBase)
    : rule_base_(std::move(ruleBase)), name_(name), source_language_(sourceLanguage),
      target_language_(targetLanguage), ruleset_cache_(rulesetCache),
      keyed_rule_cache_(keyedRuleCache) {
    SetStatus(rule_base_ != nullptr ? rule_base_->TakeError() : kStatusNoRuleBase);
}

CSentenceContextRef CSentenceTranslator::Prepared(const CStringPairList& input,
                                                  CSentenceRecordRef& record) const {
    CSentenceContextRef context(source_language_, target_language_, source_analyzer_, &record);
    if (!context.IsEmpty()) {
        PrepareSentence(*context.GetBody(), input);
    }
    return context;
}

void CSentenceTranslator::TranslateSentence(CEngineSession*, const CStringPairList& input,
                                            CStringPairList& output, CSentenceRecordRef& record,
                                            const CNodeRef&, const COptionSettings& options,
                                            TranslationProgressFn progress,
                                            void* progressArgument) {
    if (!IsReady()) {
        return;
    }
    // The dictionaries of both sides and the rule base read one committed
    // state for the whole sentence, each in one read transaction rather
    // than one per look-up.
    const CRuleLookUpSession ruleLookUps(*rule_base_);
    std::optional<CLookUpSession> sourceLookUps;
    std::optional<CLookUpSession> targetLookUps;
    if (CDictionaryList* list = DictionaryListOf(&source_analyzer_)) {
        sourceLookUps.emplace(*list);
    }
    if (CDictionaryList* list = DictionaryListOf(&target_analyzer_);
        list != nullptr && list != DictionaryListOf(&source_analyzer_)) {
        targetLookUps.emplace(*list);
    }
    const CSentenceContextRef context = Prepared(input, record);
    CRuleSessionRef run(CRuleSession::kRunTranslate, source_analyzer_, target_analyzer_, &record,
                        ruleset_cache_, EngineWord(keyed_rule_cache_), progress, progressArgument);
    if (const std::int32_t status = RunStatus(run); status != 0) {
        SetStatus(LowByte(status));
        return;
    }
    const CNodeRef root = context.GetRoot();
    SetStyleGlobals(root, options);
    run.RunRuleset(context.GetTokenList(), rule_base_.get(), MainRuleset(), root, false);
    if (const std::int32_t status = RunStatus(run); status != 0) {
        SetStatus(LowByte(status));
        return;
    }
    output.SetLabel(input.GetLabel());
    if (!context.IsEmpty()) {
        AssembleOutput(*context.GetBody(), output);
    }
}

void CSentenceTranslator::BeginDebugTranslation(CEngineSession*, const CStringPairList& input,
                                                CStringPairList&, CSentenceRecordRef& record,
                                                const CNodeRef&, CRuleSessionRef& debugRun,
                                                const COptionSettings& options) {
    debugRun.Release();
    if (!IsReady()) {
        return;
    }
    const CSentenceContextRef context = Prepared(input, record);
    debugRun = CRuleSessionRef(CRuleSession::kRunDebug, source_analyzer_, target_analyzer_, &record,
                               ruleset_cache_, EngineWord(keyed_rule_cache_), nullptr, nullptr);
    if (debugRun.GetStatus() != 0) {
        SetStatus(debugRun.GetStatus());
        return;
    }
    if (RunStatus(debugRun) != 0) {
        return;
    }
    const CNodeRef root = context.GetRoot();
    SetStyleGlobals(root, options);
    debugRun.Start(context.GetTokenList(), rule_base_.get(), MainRuleset(), root, false);
}
