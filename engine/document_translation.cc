// The translation of a whole document file, one step a call: the source
// converted and loaded, one sentence translated a step, the translations
// written and converted into the target.

#include <new>

#include "core/heap_seam.h"
#include "engine/narrowed_text.h"
#include "engine/output_text.h"
#include "engine/translation_document.h"
#include "engine/translation_engine.h"

namespace {

// The progress answers of TransDocContinue.
constexpr std::int32_t kProgressLoaded = 10;
constexpr std::int32_t kProgressSentencesSpan = 80;
constexpr std::int32_t kProgressTranslated = 90;
constexpr std::int32_t kProgressWritten = 100;
// No document translation is under way.
constexpr std::int32_t kErrorNoRun = 7501;
// The state word holds no state of a run.
constexpr std::int32_t kErrorBadState = 7500;
// The answer of a failed step.
constexpr std::int32_t kStepFailed = -1;

// True for the numbers that answer a step's progress.
bool IsProgressAnswer(std::int32_t answer) {
    return (answer >= kProgressLoaded && answer <= kProgressTranslated) ||
           answer == kProgressWritten;
}

// The document's error, read and cleared: the code of a failed conversion
// when one is stored (the error it set goes with it), else the error the
// document holds; 0 when there is none.
std::int32_t TakeDocumentError(CTranslationDocument& document) {
    if (document.HasConversionError()) {
        const std::int32_t code = document.TakeConversionError();
        document.ClearError();
        return code;
    }
    return document.HasError() ? document.ClearError() : 0;
}

} // namespace

std::int32_t CTranslationEngine::TransDocStart(std::int32_t session, const CWideString& sourceFile,
                                               const CWideString& targetFile) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return -1;
    }
    CDocTranslationState& run = state->document_translation;
    run.Reset();
    run.source_file = Narrowed(sourceFile);
    run.target_file = Narrowed(targetFile);
    if (!NarrowsWhole(sourceFile)) {
        run.document_error = kDocumentImportFailed;
    } else if (!NarrowsWhole(targetFile)) {
        run.document_error = kDocumentWriteFailed;
    }
    run.state = CDocTranslationState::kStarted;
    return 0;
}

std::int32_t CTranslationEngine::TransDocContinue(std::int32_t session) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return -1;
    }
    switch (state->document_translation.state) {
    case CDocTranslationState::kIdle:
        state->last_error = kErrorNoRun;
        return kErrorNoRun;
    case CDocTranslationState::kStarted:
        return LoadDocument(*state, session);
    case CDocTranslationState::kTranslating:
        return TranslateDocumentStep(*state, session);
    case CDocTranslationState::kTranslated:
        return WriteDocument(*state);
    default:
        state->last_error = kErrorBadState;
        return kStepFailed;
    }
}

std::int32_t CTranslationEngine::TransDocAbort(std::int32_t session) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return -1;
    }
    CDocTranslationState& run = state->document_translation;
    if (run.state == CDocTranslationState::kIdle) {
        return kErrorNoRun;
    }
    run.Reset();
    return 0;
}

std::int32_t CTranslationEngine::LoadDocument(CEngineSession& state, std::int32_t session) {
    CDocTranslationState& run = state.document_translation;
    // A name refused when the run was recorded fails here, as a file that
    // cannot be read or written would.
    if (run.document_error == 0) {
        run.document.reset(new (std::nothrow) CTranslationDocument());
        if (run.document == nullptr) {
            run.document_error = kStatusOutOfMemory;
        } else {
            run.document->SetEngine(this, session);
            run.document->ImportFile(run.source_file);
            run.document_error = TakeDocumentError(*run.document);
        }
    }
    if (run.document_error != 0) {
        state.last_error = run.document_error;
        run.Reset();
        return kStepFailed;
    }
    run.code_list.Clear();
    run.document->Seek(0);
    run.cursor_handled = false;
    run.state = CDocTranslationState::kTranslating;
    return kProgressLoaded;
}

std::int32_t CTranslationEngine::TranslateDocumentStep(CEngineSession& state,
                                                       std::int32_t session) {
    CDocTranslationState& run = state.document_translation;
    CTranslationDocument& document = *run.document;
    if (!document.HasError()) {
        // The sentence at the cursor after loading is a sentence like any
        // other: the first step handles it, each later one moves on first.
        const CProjectSentence* sentence = nullptr;
        if (!run.cursor_handled) {
            sentence = document.Current();
        } else if (!document.AtLast()) {
            sentence = document.NextSentence();
        }
        run.cursor_handled = true;
        if (sentence != nullptr && CDocTranslationState::HasVisibleText(sentence->source)) {
            TranslateDocumentSentence(state, session);
        }
    }
    // A step that found no document error leaves the session's error as
    // the step made it: an error 11 of its sentence stays.
    // The document's code is the answer, unless a caller would take it for
    // progress (a sentence too long is 11, a conversion's failure 100):
    // then the answer is -1, and the code stays in the last error.
    if (const std::int32_t error = TakeDocumentError(document); error != 0) {
        state.last_error = error;
        run.Reset();
        return IsProgressAnswer(error) ? kStepFailed : error;
    }
    if (document.AtLast()) {
        run.state = CDocTranslationState::kTranslated;
        return kProgressTranslated;
    }
    return kProgressLoaded +
           static_cast<std::int32_t>(static_cast<std::int64_t>(document.GetIndex()) *
                                     kProgressSentencesSpan / document.GetCount());
}

void CTranslationEngine::TranslateDocumentSentence(CEngineSession& state, std::int32_t session) {
    CDocTranslationState& run = state.document_translation;
    CTranslationDocument& document = *run.document;
    const CDynString source = document.Current()->source;
    const CStringPairList input = document.PrepareSentence(*this, session, run.code_list, source);
    CStringPairList output;
    CSentenceRecordRef record;
    // A sentence the translator fails on keeps the translation it had.
    if (!RunSentenceTranslator(state, input, output, record)) {
        return;
    }
    const CUnfoundWordMarker marker = UnfoundWordMarker(state.option_settings);
    document.SetSentenceText(
        kTextTranslation, document.GetIndex(),
        document.BuildTranslationMarkup(output, record, marker.opening, marker.closing));
}

std::int32_t CTranslationEngine::WriteDocument(CEngineSession& state) {
    CDocTranslationState& run = state.document_translation;
    CTranslationDocument& document = *run.document;
    if (!document.HasError()) {
        document.ExportFile(kTextTranslation, run.target_file, document.GetFormat());
    }
    if (const std::int32_t error = TakeDocumentError(document); error != 0) {
        state.last_error = error;
        run.Reset();
        return kStepFailed;
    }
    run.Reset();
    return kProgressWritten;
}
