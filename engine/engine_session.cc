/*
 * Clears and moves the state of a document translation, tells whether a sentence has anything to
 * translate, and copies sessions without their document translation.
 */
#include "engine/engine_session.h"

#include "engine/translation_document.h"

// These members are defined here, where CTranslationDocument is complete: the unique_ptr needs the
// whole type to delete the document.
CDocTranslationState::CDocTranslationState() = default;
CDocTranslationState::CDocTranslationState(CDocTranslationState&& other) noexcept = default;
CDocTranslationState&
CDocTranslationState::operator=(CDocTranslationState&& other) noexcept = default;

CDocTranslationState::~CDocTranslationState() = default;

void CDocTranslationState::Reset() {
    document_error = 0;
    source_file = CDynString();
    target_file = CDynString();
    document.reset();
    code_list.Clear();
    cursor_handled = false;
    state = kIdle;
}

bool CDocTranslationState::HasVisibleText(const CDynString& text) {
    // "<b> </b>" gives false and "<b> x" true; a line break counts as visible.
    bool inCode = false;
    for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetStr()[i];
        if (inCode) {
            inCode = c != '>';
        } else if (c == '<') {
            inCode = true;
        } else if (c != ' ' && c != '\t') {
            return true;
        }
    }
    return false;
}

CEngineSession::CEngineSession(const CEngineSession& other) {
    *this = other;
}

// The fields are copied one by one, so a new field of the session has to be added here too. The
// document translation cannot be copied, as it owns its document through a unique_ptr.
CEngineSession& CEngineSession::operator=(const CEngineSession& other) {
    direction = other.direction;
    last_error = other.last_error;
    interface_lang_id = other.interface_lang_id;
    open = other.open;
    input = other.input;
    translation = other.translation;
    sentence_record = other.sentence_record;
    parse_node = other.parse_node;
    // The run goes before the record it reads.
    debugger_run = other.debugger_run;
    debugger_record = other.debugger_record;
    dictionary_selection = other.dictionary_selection;
    option_settings = other.option_settings;
    return *this;
}
