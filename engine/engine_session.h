#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/option_settings.h"
#include "documents/mdf_code_list.h"
#include "engine/pairs/language_pair_record.h"
#include "model/node_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "rules/rule_session.h"

class CTranslationDocument;

// Where a session's document translation stands. TransDocStart records a
// run, each TransDocContinue takes it one step further (loading, one
// sentence, writing), and a reset makes it idle again.
class CDocTranslationState {
public:
    static constexpr std::int32_t kIdle = 0;
    // The names are recorded; the next step loads the source.
    static constexpr std::int32_t kStarted = 1;
    // The document is loaded; each step handles one sentence.
    static constexpr std::int32_t kTranslating = 2;
    // Every sentence is handled; the next step writes the target.
    static constexpr std::int32_t kTranslated = 3;

    CDocTranslationState();
    CDocTranslationState(CDocTranslationState&& other) noexcept;
    CDocTranslationState& operator=(CDocTranslationState&& other) noexcept;
    // Deletes the document.
    ~CDocTranslationState();

    // Back to idle: no error, no file names, no document, an empty code
    // list.
    void Reset();

    // True when `text` holds a character other than a blank, a tab or the
    // characters of an inline code (from a '<' through the next '>', or to
    // the end when no '>' follows).
    static bool HasVisibleText(const CDynString& text);

    std::int32_t state = kIdle;
    // The error the document reported; 0 while none.
    std::int32_t document_error = 0;
    CDynString source_file;
    CDynString target_file;
    // The document being translated, owned; null before the loading step.
    std::unique_ptr<CTranslationDocument> document;
    // The inline codes running on from one sentence to the next.
    CMdfCodeList code_list;
    // Whether the sentence at the document's cursor was handled: the first
    // step after loading handles the sentence it finds there, each later
    // step moves on first.
    bool cursor_handled = false;
};

// One caller's state in the engine: its direction, last error, interface
// language, open flag, current sentence and translation, rule-debugger run,
// dictionary selection, option settings and document translation.
//
// A copy takes every field but the document translation: texts, lists,
// records, nodes and the debugger run are shared, the selection and the
// settings copied. A copy made by construction starts idle; an assignment
// keeps the document translation the session had. A document translation
// under way only moves (when the engine's table of sessions grows).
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
    // The sentence record the debugger run reads, in a cell of its own that
    // the sessions sharing the run share too: the run keeps the record's
    // address, which must stay put while the table of sessions grows.
    std::shared_ptr<CSentenceRecordRef> debugger_record;
    CRuleSessionRef debugger_run;
    CDynPairArray dictionary_selection;
    COptionSettings option_settings;
    CDocTranslationState document_translation;
};
