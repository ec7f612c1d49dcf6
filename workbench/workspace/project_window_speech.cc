// Reading the active pane's text aloud in the voice of its language.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "documents/mdf_text.h"
#include "documents/project_document.h"
#include "documents/sentence_codes.h"
#include "engine/interface/mt_api.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/speech_engine.h"
#include "workbench/shell/ui_settings.h"
#include "workbench/shell/voice_dialog.h"
#include "workbench/workspace/project_window.h"

namespace {

// The voices' letters in the order of the settings' records.
constexpr std::string_view kVoiceLetters = "EFGIPS";

// The voice settings of `letter`: the program's record, or, in a program
// without settings, one of defaults kept for the program's life.
SpeechSettings& VoiceRecord(std::size_t index) {
    if (ApplicationBase* application = GetApplicationBase())
        if (UiSettings* settings = application->GetUiSettings())
            return settings->speech.records[index];
    static TSpeechBundle defaults;
    return defaults.records[index];
}

// The words of [`from`, `to`) of a sentence's text as they are spoken:
// without codes, escapes decoded, line breaks as blanks, no blanks at
// either end.
CDynString SpokenText(const CDynString& text, std::uint32_t from, std::uint32_t to) {
    CDynString stripped;
    StripCodes(text, from, std::max(from, to), stripped);
    std::string words = UnescapeMdfText(stripped).GetStr();
    std::replace_if(
        words.begin(), words.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const std::size_t first = words.find_first_not_of(' ');
    if (first == std::string::npos)
        return CDynString();
    return CDynString(words.substr(first, words.find_last_not_of(' ') + 1 - first).c_str());
}

} // namespace

void ProjectWindow::SaySelection(VoiceDialog& dialog) {
    if (forward_.IsEmpty())
        return;
    TextPane& pane = *active_pane_;
    // The voice of the language the pane shows: the source language in the
    // source pane, the target language in the translation pane.
    CEngineInterface& engine = *forward_.GetEngine();
    const std::int32_t session = forward_.GetSession();
    const std::int32_t lang_id = &pane == source_.get() ? engine.SessionSourceLang(session)
                                                        : engine.SessionTargetLang(session);
    const char letter = GetLanguageLetter(LanguageOfLangId(lang_id));
    const std::size_t voice = kVoiceLetters.find(letter);
    if (voice == std::string_view::npos)
        return;
    SpeechSettings& record = VoiceRecord(voice);
    SpeechEngine speech(letter, record);
    dialog.ShowSettings(record);
    SetSpeechStop(false);

    const PaneSelection source_selection = source_->GetSelectionRange();
    const PaneSelection translation_selection = translation_->GetSelectionRange();
    const PaneSelection selection = pane.GetSelectionRange();
    CTextRange range(selection.anchor, selection.end);
    range.Normalize();
    if (range.IsCollapsed()) {
        range.start.offset = 0;
        range.end = {document_->GetCount() - 1, TextPane::kSentenceEnd, CTextPosition::kSide};
    }
    for (std::int32_t sentence = range.start.sentence; sentence <= range.end.sentence; ++sentence) {
        CDynString text;
        if (!document_->GetSentenceText(pane.GetKind(), sentence, text))
            break;
        const auto length = static_cast<std::uint32_t>(text.GetLength());
        const std::uint32_t from =
            sentence == range.start.sentence
                ? std::min(length, static_cast<std::uint32_t>(range.start.offset))
                : 0;
        const std::uint32_t to =
            sentence == range.end.sentence
                ? std::min(length, static_cast<std::uint32_t>(range.end.offset))
                : length;
        const CDynString spoken = SpokenText(text, from, to);
        if (spoken.GetLength() == 0)
            continue;
        if (sentence != range.start.sentence && sentence != range.end.sentence)
            SetSentenceBoth(sentence);
        if (!speech.Speak(spoken, true))
            break;
        if (sentence != range.end.sentence)
            dialog.ApplyTo(speech);
    }
    source_->SetSelectionRange(source_selection);
    translation_->SetSelectionRange(translation_selection);
    source_->Invalidate();
    translation_->Invalidate();
}
