/*
 * Marks the window's current sentence for translation and runs the debugger on its engine text and
 * detail record. The window must move to that sentence first, because the input is read from its
 * sentence fields.
 */
#include "workbench/workspace/project_window_debug.h"

#include "documents/project_document.h"
#include "model/sentence_record_ref.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/workspace/debugger_window.h"
#include "workbench/workspace/project_window.h"

namespace {

constexpr std::uint16_t kCannotStartString = 15571;

} // namespace

void DebugCurrentSentence(ProjectWindow& window) {
    window.MoveBySentences(0);
    const std::int32_t number = window.GetCurrentSentence();
    CProjectDocument& document = window.GetDocument();
    if (document.Seek(number) && document.Current() != nullptr)
        document.Current()->kind = kSentenceToTranslate;
    // Without the sentence loaded, the fields would not hold the debugger's input.
    if (!window.SetCurrentSentence(number))
        return;
    SentenceFields& fields = window.GetSentenceFields();
    const CStringPairList input = fields.PaneTextToEngineText(PaneTextMode::kSource);
    CSentenceRecordRef record;
    record.FromText(fields.GetDetailText());
    {
        // The enclosing block destroys the debugger before the panes are reset.
        DebuggerWindow debugger(&window, window.GetLanguagePair(), input, record);
        if (debugger.StartFailed()) {
            ShowErrorId(kCannotStartString);
        } else {
            CenterWindowOnScreen(debugger);
            debugger.Execute();
        }
    }
    window.ResetPanes();
}
