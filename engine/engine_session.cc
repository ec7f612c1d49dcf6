#include "engine/engine_session.h"

CEngineSession::CEngineSession(const CEngineSession& other) {
    *this = other;
}

CEngineSession& CEngineSession::operator=(const CEngineSession& other) {
    direction = other.direction;
    last_error = other.last_error;
    interface_lang_id = other.interface_lang_id;
    open = other.open;
    input = other.input;
    translation = other.translation;
    sentence_record = other.sentence_record;
    parse_node = other.parse_node;
    debugger_run = other.debugger_run;
    dictionary_selection = other.dictionary_selection;
    option_settings = other.option_settings;
    return *this;
}
