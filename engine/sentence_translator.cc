/*
 * Takes a sentence through preparation, a run of the "main" rule set and output assembly, all over
 * one tree and one sentence record. Prepared builds the tree and refills the caller's record, then
 * the style options go into the root's globals, and only then do the rules start, since they work
 * on what those steps left. A nonzero status stops later translate and debug calls at their first
 * test. Look-up sessions may be kept between sentences.
 */
#include "engine/sentence_translator.h"

#include <utility>

#include "engine/output_assembly.h"
#include "engine/sentence_context.h"
#include "engine/sentence_preparation.h"
#include "engine/style_globals.h"
#include "rules/open_rule_base.h"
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
    // The handle is asked first, because a run that could not be made may have no session to ask.
    // A null session under a zero handle status counts as no failure.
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
    // Only the address is passed on, so the cache has to outlive the run, and the receiver must
    // cast the word back to the same pointer type.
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
    // Tests the member, since the move has left the parameter null. A rule base that reports an
    // error is still owned, but that nonzero status keeps IsReady false.
    SetStatus(rule_base_ != nullptr ? rule_base_->TakeError() : kStatusNoRuleBase);
}

void CSentenceTranslator::SetSourceAnalyzer(const CWordAnalyzer& analyzer) {
    // The kept sessions were opened on the outgoing analyzer, so they end before the assignment
    // replaces it.
    kept_look_ups_.reset();
    source_analyzer_ = analyzer;
}

void CSentenceTranslator::SetTargetAnalyzer(const CWordAnalyzer& analyzer) {
    kept_look_ups_.reset();
    target_analyzer_ = analyzer;
}

void CSentenceTranslator::KeepLookUps(bool keep) {
    keep_look_ups_ = keep;
    if (!keep) {
        kept_look_ups_.reset();
    }
}

CSentenceContextRef CSentenceTranslator::Prepared(const CStringPairList& input,
                                                  CSentenceRecordRef& record) const {
    CSentenceContextRef context(source_language_, target_language_, source_analyzer_, &record);
    // A context without a body is returned unprepared, so a caller has to test IsEmpty before it
    // uses the body.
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
    // than one per look-up; inside kept sessions, in theirs.
    if (keep_look_ups_) {
        const auto now = std::chrono::steady_clock::now();
        // The age counts from the session's beginning, not its last use, so a steady flow of
        // sentences cannot prolong it. With the 50 ms span, a sentence starting at 50 ms still
        // shares the session, while one at 51 ms ends it and opens another.
        if (kept_look_ups_ && now - kept_since_ > kKeptLookUpsSpan) {
            kept_look_ups_.reset();
        }
        if (!kept_look_ups_) {
            kept_look_ups_.emplace(*rule_base_, source_analyzer_, target_analyzer_);
            kept_since_ = now;
        }
    }
    const CDirectionLookUps lookUps(*rule_base_, source_analyzer_, target_analyzer_);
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
    // Comes before the status test, so that even a translator that is not ready leaves the caller
    // without a stale run.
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
    // The handle's status is 0 here, so this is the run's own failure. It stays readable in
    // debugRun, and the translator's status is not changed.
    if (RunStatus(debugRun) != 0) {
        return;
    }
    const CNodeRef root = context.GetRoot();
    SetStyleGlobals(root, options);
    debugRun.Start(context.GetTokenList(), rule_base_.get(), MainRuleset(), root, false);
}
