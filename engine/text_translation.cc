// The translation of a plain text: its tokens, one call of the sentence
// translator, and the output pieces joined into text again.

#include "core/work_stop.h"
#include "dictionary/dictionary_list.h"
#include "engine/narrowed_text.h"
#include "engine/output_text.h"
#include "engine/token_pairs.h"
#include "engine/translation_engine.h"
#include "morphology/word_analyzer_body.h"

namespace {

// The last error of a text whose translation failed.
constexpr std::int32_t kErrorTranslation = 11;

} // namespace

CStringPairList CTranslationEngine::TokenizeText(std::int32_t session, const CDynString& text) {
    CStringPairList list;
    list.SetLabel(CDynString());
    AddTextPairs(list, text, false, EngineAbbreviations(*this, session),
                 [](const CDynString&) { return CDynString(); });
    return list;
}

CDynString CTranslationEngine::JoinOutputText(const CStringPairList& output,
                                              const CSentenceRecordRef& record,
                                              const CDynString& opening,
                                              const CDynString& closing) {
    const CUnfoundWords unfound(record);
    CDynString result;
    bool blankDue = false;
    for (std::uint32_t i = 0; i < output.GetCount(); ++i) {
        CDynString text = output.GetFirst(i);
        if (blankDue && !IsNoBlankBefore(text)) {
            result.AppendChar(' ');
        }
        if (unfound.IsUnfound(i)) {
            text = opening + text + closing;
        }
        AppendOutputPiece(result, text);
        blankDue = !IsNoBlankAfter(text);
    }
    return result;
}

bool CTranslationEngine::RunSentenceTranslator(CEngineSession& state, const CStringPairList& input,
                                               CStringPairList& output,
                                               CSentenceRecordRef& record) {
    CSentenceTranslatorBase* translator = state.direction.translator;
    // A process about to end translates nothing more, so that the rest of
    // a long text or document costs no time.
    if (translator == nullptr || IsWorkStopRequested()) {
        state.last_error = kErrorTranslation;
        return false;
    }
    ReadyTranslator(state, *translator);
    translator->TranslateSentence(&state, input, output, record, CNodeRef(), state.option_settings,
                                  nullptr, nullptr);
    if (translator->TakeStatus() != 0) {
        state.last_error = kErrorTranslation;
        return false;
    }
    return true;
}

CWideString CTranslationEngine::Translate(std::int32_t session, const CWideString& text) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return CWideString();
    }
    CSentenceTranslatorBase* translator = state->direction.translator;
    // A direction without a translator (start-up failed, or none was
    // given) translates nothing, and says so.
    if (translator == nullptr) {
        state->last_error = kErrorTranslation;
        return CWideString();
    }
    const CStringPairList input = TokenizeText(session, Narrowed(text));
    CStringPairList output;
    CSentenceRecordRef record;
    RunSentenceTranslator(*state, input, output, record);
    const CUnfoundWordMarker marker = UnfoundWordMarker(state->option_settings);
    return DynToWideString(JoinOutputText(output, record, marker.opening, marker.closing));
}
