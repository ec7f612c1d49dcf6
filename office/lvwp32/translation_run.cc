// The add-in's translation runs: sentence by sentence through the host's
// own sentence selection, each sentence replaced by its translation.
#include "office/lvwp32/addin_state.h"
#include "office/lvwp32/postedit_dialog.h"
#include "office/lvwp32/progress_dialog.h"
#include "office/lvwp32/source_text.h"
#include "platform/ui/mfc/message_box.h"
#include "platform/ui/mfc/message_pump.h"

namespace {

constexpr std::int16_t kUnknownMode = 4;
constexpr std::int16_t kRunEnd = 5;
constexpr std::int16_t kStopped = 2;
constexpr std::int16_t kTranslatorError = 112;
constexpr int kMostTries = 10;
constexpr int kStopQuestion = 516;
constexpr int kSentenceTooLong = 535;
constexpr int kTranslatorFailed = 536;

} // namespace

// Without a session the user is asked for a direction first, and a refusal returns before the host
// has been touched. A mode that is none of the three gives kUnknownMode.
std::int16_t AddinState::Run(int mode, ProgressDialog* progress) {
    progress_ = progress;
    skipped_sentences_ = 0;
    translator_failed_ = false;
    if (!context_.HasSession() && DirectionCommand() != 0) {
        return kTranslatorError;
    }
    context_.run_mode = mode;
    const std::int16_t previous = link_->SetOption304(1);
    std::int16_t status = kUnknownMode;
    if (mode == TranslationContext::kDocumentRun || mode == TranslationContext::kSelectionRun) {
        status = DocumentOrSelectionRun(mode);
    } else if (mode == TranslationContext::kSentenceRun) {
        status = SentenceRun();
    }
    // The option goes back to its earlier value whatever the status, and before boxes are shown.
    // The runs only count problems, so each kind is told once.
    link_->SetOption304(previous);
    ReportRunProblems();
    progress_ = nullptr;
    return status;
}

void AddinState::ReportRunProblems() {
    if (skipped_sentences_ > 0) {
        link_->ShowMessage(kSentenceTooLong, mfc::MB_ICONEXCLAMATION);
    }
    if (translator_failed_) {
        link_->ShowMessage(kTranslatorFailed, mfc::MB_ICONEXCLAMATION);
    }
}

std::int16_t AddinState::DocumentOrSelectionRun(int mode) {
    // Postediting can be switched off in the middle of a run. The value from the start is put back
    // at the end, so that this lasts for one run only.
    const bool postedit = context_.postedit;
    range_ = RunRange();
    if (mode == TranslationContext::kDocumentRun) {
        link_->ExtendWithC011();
    }
    if (!link_->Query80B6()) {
        link_->WidenToSentences();
    }
    if (context_.new_window && link_->CopyToNewWindow() != 0) {
        return link_->Status();
    }
    // Read after the widening and the copy to a new window, since both can change what is
    // selected.
    if (link_->GetSelectionRange(range_.start, range_.limit) != 0) {
        return link_->Status();
    }
    if (range_.start == range_.limit) {
        return kRunEnd;
    }
    std::int16_t status = SelectCurrentSentence();
    if (status != 0) {
        return status;
    }
    if (context_.postedit) {
        Postedit().Open();
    }
    context_.running = true;
    for (;;) {
        // The start of this sentence before it is replaced. NextSentence accepts only a selection
        // that starts after it, which keeps the loop from translating the same sentence twice.
        const std::int32_t remembered = range_.sentence_start;
        // A sentence that ends past the limit is left alone, and the status stays 0.
        if (mode == TranslationContext::kSelectionRun && range_.limit < range_.sentence_end) {
            break;
        }
        if ((status = TranslateSelected()) != 0) {
            break;
        }
        if ((status = NextSentence(remembered)) != 0) {
            break;
        }
    }
    ClosePostedit();
    context_.running = false;
    link_->SetExtendFlag(0);
    context_.postedit = postedit;
    return status;
}

std::int16_t AddinState::SentenceRun() {
    const bool postedit = context_.postedit;
    if (link_->AtDocumentEnd()) {
        return 0;
    }
    std::int16_t status = SelectCurrentSentence();
    if (status != 0) {
        return status;
    }
    if (context_.new_window && link_->CopyToNewWindow() != 0) {
        return link_->Status();
    }
    context_.running = true;
    if (context_.postedit) {
        Postedit().Open();
    }
    status = TranslateSelected();
    ClosePostedit();
    context_.running = false;
    context_.postedit = postedit;
    return status;
}

std::int16_t AddinState::SelectCurrentSentence() {
    // Collapsing first makes the sentence at the start of the selection the one chosen, however
    // long the selection was.
    if (link_->CollapseToStart() != 0 || link_->SelectSentence() != 0 ||
        link_->GetSelectionRange(range_.sentence_start, range_.sentence_end) != 0) {
        return link_->Status();
    }
    return 0;
}

std::int16_t AddinState::NextSentence(std::int32_t remembered) {
    if (link_->AtDocumentEnd()) {
        return kRunEnd;
    }
    link_->NextTextSentence();
    for (int tries = 0;; ++tries) {
        if (link_->GetSelectionRange(range_.sentence_start, range_.sentence_end) != 0) {
            return link_->Status();
        }
        // Ends a run whose host no longer moves forward. Without this bound the loop would go on
        // for ever.
        if (tries > kMostTries) {
            return kRunEnd;
        }
        if (range_.sentence_start > remembered) {
            return 0;
        }
        link_->NextTextSentence();
    }
}

// Translates the selected sentence and replaces it. A sentence passed over also gives 0, so the
// run goes on; any other status ends it.
std::int16_t AddinState::TranslateSelected() {
    CWideString selected;
    context_.source = CWideString();
    context_.result = CWideString();
    const std::int16_t read = link_->GetSelectedText(selected);
    if (read == word::kSelectionTooLong) {
        // Its translation would replace the whole sentence by that of its
        // first part.
        ++skipped_sentences_;
        return 0;
    }
    if (read != 0) {
        return read;
    }
    CWideString trailing;
    SplitTrailingSpace(selected, context_.source, trailing);
    if (context_.postedit) {
        Postedit().Send(PosteditDialog::kNextSentence);
    }
    // Both checks are needed: the first catches marks without text, the second a sentence that is
    // nothing but white space.
    if (!IsTranslatable(selected) || context_.source.GetLength() == 0) {
        return 0;
    }
    link_->PumpMessages();
    TranslateSource(context_);
    // Asked before the insertion, so that stopping leaves the sentence as it was.
    if (StopCheck()) {
        return kStopped;
    }
    if (context_.postedit) {
        if (Postedit().Wait() != 0 || !context_.running) {
            return kStopped;
        }
        // Postediting was switched off during the wait. The window closes, but this sentence is
        // still inserted below.
        if (!context_.postedit) {
            ClosePostedit();
        }
    }
    // A session lost during the wait counts as an error, -1, so nothing is inserted.
    context_.last_error = context_.HasSession() ? context_.client->Error(context_.session) : -1;
    if (context_.last_error != 0) {
        translator_failed_ = true;
        return kTranslatorError;
    }
    // The sentence keeps its own white space after it.
    if (link_->InsertTextAsIs(context_.result + trailing) != 0) {
        return link_->Status();
    }
    // The white space is the same before and after, so only the two texts count. The casts make
    // the difference signed: a result of 13 for a source of 3 moves the limit up by 10, and a
    // shorter result moves it down.
    range_.limit += static_cast<std::int32_t>(context_.result.GetLength()) -
                    static_cast<std::int32_t>(context_.source.GetLength());
    if (context_.postedit) {
        Postedit().Send(PosteditDialog::kClearFields);
    }
    link_->Command665();
    return 0;
}

// True when the run has to end. A cleared running flag is enough; without a progress dialog
// nothing is asked.
bool AddinState::StopCheck() {
    if (!context_.running) {
        return true;
    }
    if (progress_ == nullptr) {
        return false;
    }
    // Waiting messages are handled first, so that a key already pressed reaches the dialog before
    // its stop request is taken. Any answer but No stops the run.
    mfc::PumpWaitingMessages();
    if (progress_->TakeStopRequest() &&
        link_->ShowMessage(kStopQuestion, mfc::MB_YESNO | mfc::MB_ICONQUESTION) != mfc::IDNO) {
        context_.running = false;
    }
    return !context_.running;
}
