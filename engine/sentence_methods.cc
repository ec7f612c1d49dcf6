// The one-sentence methods of the project window and the rule debugger:
// a sentence stored in the session, translated as it stands, or run step by
// step through the pair's rules.

#include <memory>
#include <new>

#include "engine/narrowed_text.h"
#include "engine/translation_engine.h"
#include "rules/rule_session.h"

namespace {

// The last error of a sentence whose translation or debugger run reported
// a status.
constexpr std::int32_t kErrorTranslation = 11;
// The answer of BeginDebugTranslation when the run could not be set up.
constexpr std::int32_t kDebugRunFailed = 5;

// The run's status, which becomes 0: the handle's when it has one, else
// the low byte of the run's own.
std::int32_t TakeRunStatus(CRuleSessionRef& run) {
    if (const std::int32_t status = run.TakeStatus(); status != 0) {
        return status;
    }
    CRuleSession* body = run.GetSession();
    if (body == nullptr) {
        return 0;
    }
    const std::int32_t status = body->GetStatus() & 0xFF;
    body->SetStatus(0);
    return status;
}

// The step mode of a debugger command character.
std::int32_t StepModeOf(char command) {
    switch (command) {
    case '2':
        return CRuleSession::kStepOne;
    case '3':
        return CRuleSession::kStepOver;
    case '5':
        return CRuleSession::kStepOut;
    default:
        return CRuleSession::kStepRun;
    }
}

} // namespace

void CTranslationEngine::SetSentence(std::int32_t session, const CStringPairList& input,
                                     const CSentenceRecordRef& record, const CNodeRef& node) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return;
    }
    state->input = input;
    state->sentence_record = record;
    state->parse_node = node;
    state->translation = CStringPairList();
}

std::int32_t CTranslationEngine::TranslateSentence(std::int32_t session) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return 0;
    }
    CSentenceTranslatorBase* translator = state->direction.translator;
    if (translator == nullptr) {
        state->last_error = kErrorTranslation;
        return 0;
    }
    ReadyTranslator(*state, *translator);
    translator->TranslateSentence(state, state->input, state->translation, state->sentence_record,
                                  state->parse_node, state->option_settings, progress_,
                                  progress_argument_);
    if (translator->TakeStatus() != 0) {
        state->last_error = kErrorTranslation;
    }
    // An error left by an earlier call also answers 0: the host reads it
    // with Error before it trusts the sentence.
    return state->last_error == 0 ? 1 : 0;
}

void CTranslationEngine::GetTranslatedSentence(std::int32_t session, CStringPairList& output) {
    const CEngineSession* state = GetSession(session);
    output = state != nullptr ? state->translation : CStringPairList();
}

void CTranslationEngine::GetSentenceRecord(std::int32_t session, CSentenceRecordRef& record) {
    const CEngineSession* state = GetSession(session);
    record = state != nullptr ? state->sentence_record : CSentenceRecordRef();
}

std::int32_t CTranslationEngine::BeginDebugTranslation(std::int32_t session) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return 0;
    }
    state->debugger_run.Release();
    state->debugger_record.reset();
    CSentenceTranslatorBase* translator = state->direction.translator;
    if (translator == nullptr) {
        state->last_error = kErrorTranslation;
        return kDebugRunFailed;
    }
    // A fresh cell: a duplicated session may still share the last run and
    // the record that one reads.
    try {
        state->debugger_record = std::make_shared<CSentenceRecordRef>(state->sentence_record);
    } catch (const std::bad_alloc&) {
        state->last_error = kErrorTranslation;
        return kDebugRunFailed;
    }
    translator->BeginDebugTranslation(state, state->input, state->translation,
                                      *state->debugger_record, state->parse_node,
                                      state->debugger_run, state->option_settings);
    // What preparing the sentence wrote into the record stays the session's.
    state->sentence_record = *state->debugger_record;
    // A translator that could not set up the run keeps the status, and
    // would refuse every later sentence, unless it is taken here.
    const std::int32_t translatorStatus = translator->TakeStatus();
    const CRuleSession* body = state->debugger_run.GetSession();
    if (translatorStatus != 0 || state->debugger_run.GetStatus() != 0 ||
        (body != nullptr && body->GetStatus() != 0)) {
        state->last_error = kErrorTranslation;
        return kDebugRunFailed;
    }
    return 0;
}

void CTranslationEngine::SetDebugBreak(std::int32_t session, const CWideString& text) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return;
    }
    state->debugger_run.Text() = Narrowed(text);
    if (TakeRunStatus(state->debugger_run) != 0) {
        state->last_error = kErrorTranslation;
    }
}

CWideString CTranslationEngine::GetDebugPosition(std::int32_t session) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr || state->debugger_run.GetSession() == nullptr) {
        return CWideString();
    }
    return DynToWideString(state->debugger_run.Text());
}

std::int32_t CTranslationEngine::DebugStep(std::int32_t session, char command) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return 1;
    }
    CRuleSession* body = state->debugger_run.GetSession();
    const std::int32_t result =
        body != nullptr ? body->Run(StepModeOf(command)) : CRuleSession::kEnded;
    if (TakeRunStatus(state->debugger_run) != 0) {
        state->last_error = kErrorTranslation;
    }
    return result == 0 || result == CRuleSession::kPaused ? 0 : 1;
}

CWideString CTranslationEngine::GetDebugText1(std::int32_t session) {
    const CEngineSession* state = GetSession(session);
    return state != nullptr ? DynToWideString(state->debugger_run.TraceLine()) : CWideString();
}

CWideString CTranslationEngine::GetDebugText2(std::int32_t session) {
    const CEngineSession* state = GetSession(session);
    return state != nullptr ? DynToWideString(state->debugger_run.CurrentRulesetName())
                            : CWideString();
}

CNodeRef CTranslationEngine::GetDebugSentence(std::int32_t session) {
    const CEngineSession* state = GetSession(session);
    return state != nullptr ? state->debugger_run.StartNode() : CNodeRef();
}

CNodePathRef CTranslationEngine::GetDebugNode1(std::int32_t session) {
    const CEngineSession* state = GetSession(session);
    return state != nullptr ? state->debugger_run.CurrentNode() : CNodePathRef();
}

CNodePathRef CTranslationEngine::GetDebugNode2(std::int32_t session) {
    const CEngineSession* state = GetSession(session);
    return state != nullptr ? state->debugger_run.InstructionNode() : CNodePathRef();
}

void CTranslationEngine::EndDebugTranslation(std::int32_t session) {
    if (CEngineSession* state = GetSession(session); state != nullptr) {
        state->debugger_run.Release();
        state->debugger_record.reset();
    }
}
