#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/option_settings.h"
#include "engine/pairs/language_pair_record.h"
#include "model/node_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "rules/rule_session.h"

// Where a session's document translation stands: idle (0) until a run is
// recorded. Document translation drives it.
class CDocTranslationState {
public:
    static constexpr std::int32_t kIdle = 0;

    std::int32_t GetState() const { return state_; }
    // Back to idle: no state, no error, no file names.
    void Reset() { *this = CDocTranslationState(); }

private:
    std::int32_t state_ = kIdle;
    std::int32_t error_ = 0;
    CDynString source_file_;
    CDynString target_file_;
};

// One caller's state in the engine: its direction, last error, interface
// language, open flag, current sentence and translation, rule-debugger run,
// dictionary selection, option settings and document translation.
//
// A copy takes every field but the document translation: texts, lists,
// records, nodes and the debugger run are shared, the selection and the
// settings copied. A copy made by construction starts idle; an assignment
// keeps the document translation the session had.
class CEngineSession {
public:
    // The interface language a session starts with (English).
    static constexpr std::int32_t kDefaultInterfaceLangId = 9;

    CEngineSession() = default;
    CEngineSession(const CEngineSession& other);
    CEngineSession& operator=(const CEngineSession& other);

    CTranslationDirection direction;
    std::int32_t last_error = 0;
    std::int32_t interface_lang_id = kDefaultInterfaceLangId;
    std::int32_t open = 1;
    CStringPairList input;
    CStringPairList translation;
    CSentenceRecordRef sentence_record;
    CNodeRef parse_node;
    CRuleSessionRef debugger_run;
    CDynPairArray dictionary_selection;
    COptionSettings option_settings;
    CDocTranslationState document_translation;
};
