// The project window's translation runs: one sentence (the sentence
// command), and the untranslated sentences of the document or of the
// source selection (the run dialog).

#include <memory>
#include <string>

#include "documents/project_document.h"
#include "engine/interface/mt_api.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"
#include "platform/ui/application.h"
#include "platform/ui/resource.h"
#include "platform/ui/sound.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/busy_pointer.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/progress_yield.h"
#include "workbench/shell/workbench_command_line.h"
#include "workbench/workspace/comparison_dialog.h"
#include "workbench/workspace/project_window.h"
#include "workbench/workspace/sentence_translation.h"
#include "workbench/workspace/translate_progress_dialog.h"

namespace {

// Engines below this interface level have no sentence methods: they
// translate plain text.
constexpr std::int32_t kSentenceApiLevel = 2;

// Null without an application object; the callers below then treat their setting as off.
const ConfigFile* Settings() {
    const ApplicationBase* application = GetApplicationBase();
    return application == nullptr ? nullptr : application->GetConfigFile();
}

bool IsDetailOn() {
    const ConfigFile* settings = Settings();
    return settings != nullptr && settings->IsDetailOn();
}

bool IsBellOn() {
    const ConfigFile* settings = Settings();
    return settings != nullptr && settings->IsBellOn();
}

bool IsNoGlobe() {
    const ApplicationBase* application = GetApplicationBase();
    return application != nullptr && application->GetCommandLine() != nullptr &&
           application->GetCommandLine()->IsSet(WorkbenchCommandLine::kNoGlobe);
}

// The engine's progress callback for the life of a sentence or a run: the
// interface handles its events from it (so that Pause and Stop are seen),
// unless the command line asks for none.
class ProgressCallback {
public:
    explicit ProgressCallback(CEngineInterface& engine) : engine_(engine) {
        if (IsNoGlobe())
            engine_.SetProgressCallback(nullptr, nullptr);
        else
            engine_.SetProgressCallback(&ProgressYield, nullptr);
    }
    // A copy's destructor would clear the engine's callback while the first object still needs it.
    ProgressCallback(const ProgressCallback&) = delete;
    ProgressCallback& operator=(const ProgressCallback&) = delete;
    // Clearing in the destructor covers the loops' early breaks too. The engine is held by
    // reference and must outlive this object.
    ~ProgressCallback() { engine_.SetProgressCallback(nullptr, nullptr); }

private:
    CEngineInterface& engine_;
};

// The engine's session of the fields' sentence: set from the source (with
// the record of the detail text), translated when `translate`, the result
// taken as the translation text. The detail text becomes the record's text
// form with `detail`, else empty.
void TranslateFields(SentenceFields& fields, const LanguagePairRef& pair, bool translate,
                     bool detail) {
    // Has to come before the result is converted back: it also records the start and end codes and
    // the runs of characters kept out of the engine's input, which EngineTextToPaneText relies on.
    const CStringPairList input = fields.PaneTextToEngineText(PaneTextMode::kSource);
    CSentenceRecordRef record;
    record.FromText(fields.GetDetailText());
    if (translate) {
        CStringPairList result;
        TranslateSentenceRecord(pair, input, record, result);
        // The record tells which output words stay literal. The conversion also puts the closing
        // format codes in front of the trailing text, so the fields' trailing text is complete
        // only after this call.
        fields.SetTranslationText(fields.EngineTextToPaneText(result, record));
    } else {
        pair.SetSentence(input, record);
    }
    fields.SetDetailText(detail ? record.ToText() : CDynString());
}

// An engine without sentence methods: the plain source text translated.
void TranslatePlainText(SentenceFields& fields, const LanguagePairRef& pair) {
    fields.SetTranslationText(pair.TranslateText(fields.GetSourceText()));
    fields.SetDetailText(CDynString());
}

svl::String ResourceString(std::uint16_t id) {
    return svl::GetResMgr().GetString(id);
}

} // namespace

// Writes the fields into sentence `number` of the document and leaves the document positioned
// there. Call it after the translation, since translating alters the trailing text joined here.
void ProjectWindow::StoreTranslation(std::int32_t number) {
    translation_->CollapseSelection();
    if (!document_->Seek(number))
        return;
    document_->ClearUndo();
    CProjectSentence* sentence = document_->Current();
    if (sentence == nullptr)
        return;
    // The fields hold the sentence's core apart from what surrounds it, so the leading and
    // trailing parts are put back around the new core.
    sentence->translation =
        fields_->GetLeadingText() + fields_->GetTranslationText() + fields_->GetTrailingText();
    sentence->extra_text = fields_->GetDetailText();
}

// Works in three steps: load the sentence into the fields, translate them by the method the
// engine's level allows, then store them. The document changes only in the last step, so an early
// return leaves its text alone.
void ProjectWindow::TranslateSentence() {
    if (forward_.IsEmpty())
        return;
    MoveBySentences(0);
    const std::int32_t number = current_sentence_;
    if (!SetCurrentSentence(number))
        return;
    CEngineInterface& engine = *forward_.GetEngine();
    if (engine.APILevel() < kSentenceApiLevel) {
        ApplicationBase* application = GetApplicationBase();
        if (application != nullptr)
            application->BeginWait();
        TranslatePlainText(*fields_, forward_);
        if (application != nullptr)
            application->EndWait();
    } else {
        // Lives to the end of this branch, so the engine no longer calls back when the result is
        // stored.
        const ProgressCallback progress(engine);
        const std::unique_ptr<BusyPointer> busy = MakeBusyPointer(*this, true);
        if (busy != nullptr)
            busy->Start();
        TranslateFields(*fields_, forward_, true, IsDetailOn());
        if (busy != nullptr)
            busy->Stop();
    }
    StoreTranslation(number);
    GoToSentence(number);
    document_->SetModified();
}

// Expects the document at the sentence and the fields loaded with it, which both runs ensure
// through SetCurrentSentence. It changes only the fields; the caller decides whether to store
// them.
void ProjectWindow::TranslateRunSentence(bool sentence_api, bool detail) {
    const bool translatable = document_->Current()->kind == kSentenceToTranslate;
    if (!sentence_api) {
        if (translatable)
            TranslatePlainText(*fields_, forward_);
        fields_->SetDetailText(CDynString());
    } else {
        // A sentence not meant for translation is still set in the engine, with its record, but
        // its translation text stays as loaded.
        TranslateFields(*fields_, forward_, translatable, detail);
    }
}

// Runs inside the progress dialog in two passes: one counts the sentences, the other translates
// and stores them one by one. Painting of the translation pane is off meanwhile, and both exits
// after that point turn it on again.
void ProjectWindow::TranslateDocumentStep(TranslateProgressDialog& dialog) {
    if (forward_.IsEmpty())
        return;
    translation_->SetNoPaint(true);
    const std::string sentence_word = ResourceString(kSentenceString).Bytes();
    const std::string of_word = ResourceString(kOfString).Bytes();
    const bool detail = IsDetailOn();

    // The run's sentences: from the first of the range (the whole document
    // or the source selection) those that NextNonEmptySentence finds up to
    // its last.
    std::int32_t first = 0;
    // One past the last index, so the test against `last` excludes nothing in a whole-document
    // run.
    std::int32_t last = document_->GetCount();
    if (selection_only_) {
        CTextRange range = source_->GetEffectiveSelection();
        // A selection made backwards has its anchor after its end; normalizing puts the lower
        // sentence in `start`.
        range.Normalize();
        first = range.start.sentence;
        last = range.end.sentence;
    } else if (document_->First()) {
        first = document_->GetIndex();
    }
    std::int32_t count = 0;
    document_->Seek(first);
    // For a selection of sentences 2 to 5 with 3 empty, this counts 2, 4 and 5, so `count` is 3.
    while (document_->NextNonEmptySentence() && document_->GetIndex() <= last) {
        ++count;
        if (document_->NextSentence() == nullptr)
            break;
    }
    document_->Seek(first);
    // Returning here also keeps the percentage below from dividing by zero.
    if (count == 0) {
        ShowInfoText(ResourceString(kNothingToTranslateString));
        translation_->SetNoPaint(false);
        translation_->Invalidate();
        SetSentenceBoth(first);
        return;
    }

    CEngineInterface& engine = *forward_.GetEngine();
    const bool sentence_api = engine.APILevel() >= kSentenceApiLevel;
    {
        const ProgressCallback progress(engine);
        std::int32_t done = 0;
        std::int32_t previous = -1;
        // `last` is not tested again: starting from the same sentence and passing over the same
        // empty ones, `count` steps end where the counting pass did.
        while (done < count && document_->NextNonEmptySentence()) {
            const std::int32_t number = document_->GetIndex();
            if (dialog.IsUpdateViewOn())
                SetSentenceBoth(number);
            ++done;
            dialog.SetStatus(svl::String(sentence_word + " " + std::to_string(done) + " " +
                                         of_word + " " + std::to_string(count)));
            // `done` is raised before the work, so three sentences show 33, 66 and 100, the last
            // while the third is still being translated.
            dialog.SetPercent(done * 100 / count);
            if (!SetCurrentSentence(number))
                break;
            TranslateRunSentence(sentence_api, detail);
            if (dialog.IsPaused()) {
                // Asleep until the user's next event, not spinning.
                svl::Application* application = svl::GetpApp();
                // Stop must end this wait as well, or a paused run could not be stopped.
                while (application != nullptr && dialog.IsPaused() && !dialog.IsStopped())
                    application->WaitForEvents();
                GoToSentence(number);
            }
            // Tested before storing, so the sentence in work when Stop is pressed keeps its old
            // translation; those stored earlier stay.
            if (dialog.IsStopped())
                break;
            StoreTranslation(number);
            // The pane lays out again from the sentence after the one
            // translated before (0 at the run's start), so that the
            // sentences passed over between them show too.
            if (dialog.IsUpdateViewOn()) {
                translation_->SetNoPaint(false);
                GoToSentence(previous + 1 < number ? previous + 1 : number);
                translation_->Invalidate();
                translation_->Update();
                translation_->SetNoPaint(true);
            }
            previous = number;
            // The document has one current position, which displaying and event handling may move,
            // so it is set back to `number` before stepping on.
            if (!document_->Seek(number) || document_->AtLast() ||
                document_->NextSentence() == nullptr)
                break;
        }
    }
    translation_->SetNoPaint(false);
    SetSentenceBoth(first);
    document_->SetModified();
    translation_->Reset();
    if (!selection_only_ && IsBellOn())
        svl::Sound::Beep();
}

// The dialog calls TranslateDocumentStep while it executes, and that step reads `selection_only_`,
// so the member is set before the dialog starts.
void ProjectWindow::RunTranslation(bool selectionOnly) {
    selection_only_ = selectionOnly;
    auto dialog = std::make_unique<TranslateProgressDialog>(
        this, [this](TranslateProgressDialog& running) { TranslateDocumentStep(running); });
    CenterWindowOnScreen(*dialog);
    if (selectionOnly)
        dialog->SetText(ResourceString(kSentencesTitleString));
    run_dialog_ = dialog.get();
    const bool ran = dialog->Execute() != 0;
    // Cleared before the dialog is destroyed, so the member does not point to a dead object.
    run_dialog_ = nullptr;
    dialog.reset();
    if (!ran)
        ErrorBoxId(this, kRunFailedString);
    // The translation pane is brought to the sentence where the source selection was anchored, and
    // the flag returns to its default for later runs.
    if (selectionOnly) {
        translation_->Reset();
        translation_->GoToSentence(source_->GetSelectionRange().anchor.sentence);
        selection_only_ = false;
    }
}

// Translates the sentences that FindUntranslated yields, stores the results over the old
// translations and counts how many equal their reference text. As in the document run, a first
// pass counts the sentences for the progress display.
void ProjectWindow::ComparisonStep(ComparisonDialog& dialog) {
    if (forward_.IsEmpty())
        return;
    const std::string sentence_word = ResourceString(kSentenceString).Bytes();
    const std::string of_word = ResourceString(kOfString).Bytes();
    const auto status = [&](std::int32_t done, std::int32_t count) {
        return svl::String(sentence_word + " " + std::to_string(done) + " " + of_word + " " +
                           std::to_string(count));
    };
    const bool detail = IsDetailOn();

    std::int32_t count = 0;
    bool more = document_->First();
    while (more && document_->FindUntranslated()) {
        ++count;
        more = document_->NextSentence() != nullptr;
    }
    // Divisor for the percentages, at least 1 so that a document with nothing to compare does not
    // divide by zero.
    const std::int32_t shares = count == 0 ? 1 : count;
    dialog.SetStatus(status(1, count));
    dialog.SetPercent(100 / shares);

    CEngineInterface& engine = *forward_.GetEngine();
    const bool sentence_api = engine.APILevel() >= kSentenceApiLevel;
    {
        const ProgressCallback progress(engine);
        std::int32_t same = 0;
        std::int32_t different = 0;
        // Names the sentence in work, not those finished: with four sentences the display starts
        // at 25 and moves to 50, 75 and 100 as the first three are completed.
        std::int32_t done = 1;
        more = document_->First();
        while (more && document_->FindUntranslated()) {
            const std::int32_t number = document_->GetIndex();
            if (!SetCurrentSentence(number))
                break;
            TranslateRunSentence(sentence_api, detail);
            if (dialog.IsPaused()) {
                svl::Application* application = svl::GetpApp();
                while (application != nullptr && dialog.IsPaused() && !dialog.IsStopped())
                    application->WaitForEvents();
                GoToSentence(number);
            }
            if (dialog.IsStopped())
                break;
            StoreTranslation(number);
            // TranslationEqualsQa judges the document's current sentence, so the position must be
            // at `number`, with the new translation already stored.
            if (!document_->Seek(number))
                break;
            if (document_->TranslationEqualsQa())
                ++same;
            else
                ++different;
            // After the last sentence `done` stays at `count`, so the display does not run past
            // 100 percent.
            if (done < count) {
                ++done;
                dialog.SetStatus(status(done, count));
                dialog.SetPercent(done * 100 / shares);
            }
            dialog.SetCounts(same, different);
            more = document_->Seek(number) && !document_->AtLast() &&
                   document_->NextSentence() != nullptr;
        }
    }
    document_->SetModified();
}
