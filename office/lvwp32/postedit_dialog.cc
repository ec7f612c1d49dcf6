/*
 * Shows each sentence with its proposed translation and waits for the user's decision. The run
 * drives the dialog through Send and Wait, while the user's clicks and keys arrive in OnCommand.
 * The two sides meet in the context: Wait pumps messages while `waiting` is set, and a button
 * stores its outcome in `result`, `postedit` or `running` and clears `waiting`. The flag choosing_
 * limits Skip and Accept to the time when a proposal is on show.
 */
#include "office/lvwp32/postedit_dialog.h"

#include <string>

#include "core/ansi_string.h"
#include "office/lvwp32/dialog_placement.h"
#include "office/lvwp32/translation_context.h"
#include "platform/ui/mfc/message_pump.h"

namespace {

constexpr int kPosteditDialog = 114;
constexpr int kOriginalField = 1022;
constexpr int kProposedField = 1023;
constexpr int kAlternativeField = 1024;
constexpr int kCounterField = 1029;
constexpr int kStatusLine = 1031;
constexpr int kOriginalLabel = 1066;
constexpr int kProposedLabel = 1033;
constexpr int kAlternativeLabel = 1032;
constexpr int kCounterLabel = 1067;
// In bytes of the field's text, applied when Accept reads the fields.
constexpr std::size_t kFieldLimit = 1023;

using mfc::ControlKind;

mfc::DialogTemplate PosteditTemplate() {
    return {kPosteditDialog,
            "",
            300,
            190,
            {
                {ControlKind::kStatic, kOriginalLabel, "", 7, 7, 200, 10},
                {ControlKind::kMultiLineEdit, kOriginalField, "", 7, 18, 230, 36},
                {ControlKind::kStatic, kProposedLabel, "", 7, 58, 200, 10},
                {ControlKind::kMultiLineEdit, kProposedField, "", 7, 69, 230, 36},
                {ControlKind::kStatic, kAlternativeLabel, "", 7, 109, 200, 10},
                {ControlKind::kMultiLineEdit, kAlternativeField, "", 7, 120, 230, 36},
                {ControlKind::kStatic, kCounterLabel, "", 7, 162, 70, 10},
                {ControlKind::kEdit, kCounterField, "", 80, 160, 30, 12},
                {ControlKind::kStatic, kStatusLine, "", 7, 176, 230, 10},
                {ControlKind::kButton, PosteditDialog::kSkip, "", 243, 18, 50, 14},
                {ControlKind::kDefaultButton, PosteditDialog::kAccept, "", 243, 35, 50, 14},
                {ControlKind::kButton, PosteditDialog::kAuto, "", 243, 52, 50, 14},
                {ControlKind::kButton, mfc::IDCANCEL, "", 243, 69, 50, 14},
            }};
}

// The add-in's accelerators (resource 115): Alt and a letter, the same
// in every interface language.
struct PosteditKey {
    char letter;
    int command;
};
constexpr PosteditKey kPosteditKeys[] = {
    {'a', PosteditDialog::kAccept},
    {'k', PosteditDialog::kSkip},
    {'s', mfc::IDCANCEL},
    {'u', PosteditDialog::kAuto},
};

bool EndsSentence(char16_t c) {
    return c == u'.' || c == u'!' || c == u'?';
}

// Removes spaces only; tabs and line ends at the end of the text stay.
CWideString TrimmedRight(const CWideString& text) {
    std::size_t length = text.GetLength();
    while (length > 0 && text.GetAt(length - 1) == u' ') {
        --length;
    }
    return text.Mid(0, length);
}

// Empty text and text of spaces alone count as having no punctuation.
bool EndsInPunctuation(const CWideString& text) {
    const CWideString trimmed = TrimmedRight(text);
    return trimmed.GetLength() > 0 && EndsSentence(trimmed.GetAt(trimmed.GetLength() - 1));
}

svl::String Narrow(const CWideString& text) {
    const CAnsiString narrow(text);
    return std::string(narrow.GetData(), narrow.GetLength());
}

} // namespace

// The user's alternative wins over the proposal, and the original stands in when both are empty. A
// sentence that ended in punctuation must not lose it: for the original "Hola." an accepted "Hello
// " becomes "Hello.", with the trailing space removed so that the stop follows the word.
CWideString AcceptedText(const CWideString& original, const CWideString& proposed,
                         const CWideString& alternative) {
    CWideString accepted = alternative.GetLength() > 0 ? alternative : proposed;
    if (accepted.GetLength() == 0) {
        return original;
    }
    if (EndsInPunctuation(original) && !EndsInPunctuation(accepted)) {
        return TrimmedRight(accepted) + CWideString(".");
    }
    return accepted;
}

PosteditDialog::PosteditDialog(TranslationContext& context)
    : CDialog(PosteditTemplate(), nullptr), context_(context) {}

bool PosteditDialog::OnInitDialog() {
    // The proposal counts as the choice until the user enters the alternative field, and the
    // enabled label shows which of the two applies.
    GetDlgItem(kAlternativeLabel)->EnableWindow(false);
    SetDlgItemText(kCounterField, std::to_string(sentences_));
    SetStatus(530);
    // Set from the start, since Wait returns at once when it finds the flag clear.
    context_.waiting = true;
    SetWindowText(context_.Text(531));
    SetDlgItemText(kCounterLabel, context_.Text(528));
    SetDlgItemText(kAlternativeLabel, context_.Text(524));
    SetDlgItemText(kProposedLabel, context_.Text(523));
    SetDlgItemText(kOriginalLabel, context_.Text(522));
    SetDlgItemText(kSkip, context_.Text(525));
    SetDlgItemText(kAccept, context_.Text(526));
    SetDlgItemText(kAuto, context_.Text(527));
    SetDlgItemText(mfc::IDCANCEL, context_.Text(521));
    PlaceDialog(*this);
    return true;
}

void PosteditDialog::Open() {
    // Reset before Create, because OnInitDialog writes this count into the counter field.
    sentences_ = 0;
    if (!IsWindowVisible()) {
        Create();
    }
}

void PosteditDialog::Close() {
    DestroyWindow();
}

void PosteditDialog::SetStatus(int text) {
    SetDlgItemText(kStatusLine, context_.Text(text));
}

void PosteditDialog::EmptyFields() {
    for (const int field : {kOriginalField, kProposedField, kAlternativeField}) {
        SetDlgItemText(field, "");
    }
}

// Clearing `waiting` releases the loop in Wait, and clearing choosing_ makes further clicks on
// Skip or Accept do nothing until the next kReady.
void PosteditDialog::Finish() {
    EmptyFields();
    context_.waiting = false;
    choosing_ = false;
}

// The run's side of the dialog. For one sentence, kNextSentence shows the source and counts it,
// and Wait itself sends kReady and kTranslating around the user's decision. The context's source
// or result must be filled before the command that shows it.
void PosteditDialog::Send(int command, char character) {
    switch (command) {
    case kTranslating:
        SetStatus(530);
        context_.waiting = true;
        choosing_ = false;
        break;
    case kReady:
        SetDlgItemText(kProposedField, Narrow(context_.result));
        SetStatus(510);
        choosing_ = true;
        break;
    case kNextSentence:
        ++sentences_;
        SetDlgItemText(kCounterField, std::to_string(sentences_));
        SetDlgItemText(kOriginalField, Narrow(context_.source));
        break;
    case kClearFields:
        EmptyFields();
        // Returns the labels to their first state, with the proposal as the choice.
        GetDlgItem(kProposedLabel)->EnableWindow(true);
        GetDlgItem(kAlternativeLabel)->EnableWindow(false);
        break;
    case kKeyCommand:
        OnSysChar(character);
        break;
    default:
        break;
    }
}

// Answers 0 to go on and 2 when the user stopped the run. It relies on `waiting` having been set
// by OnInitDialog or an earlier kTranslating; kReady leaves the flag alone, so a Stop or Auto
// pressed since then ends the loop at once.
int PosteditDialog::Wait() {
    Send(kReady);
    while (context_.waiting) {
        mfc::WaitForMessage();
    }
    // Sets `waiting` again for the next sentence and blocks Skip and Accept until its proposal is
    // ready.
    Send(kTranslating);
    return context_.running ? 0 : 2;
}

// Turns a key into a click on its button, so keys obey the same conditions as the mouse. Only the
// lower-case letters of the table match; others answer false.
bool PosteditDialog::OnSysChar(char character) {
    for (const PosteditKey& key : kPosteditKeys) {
        if (key.letter == character) {
            return OnCommand(key.command, mfc::BN_CLICKED);
        }
    }
    return false;
}

bool PosteditDialog::OnCommand(int id, int code) {
    if (code == mfc::EN_SETFOCUS || code == mfc::EN_KILLFOCUS) {
        if (id == kAlternativeField) {
            const bool typed = !GetDlgItem(kAlternativeField)->GetWindowText().Bytes().empty();
            // Leaving the field keeps the alternative as the choice only if something was typed;
            // leaving it empty gives the choice back to the proposal, as AcceptedText does.
            const bool alternative = code == mfc::EN_SETFOCUS || typed;
            GetDlgItem(kAlternativeLabel)->EnableWindow(alternative);
            GetDlgItem(kProposedLabel)->EnableWindow(!alternative);
        }
        return true;
    }
    if (code != mfc::BN_CLICKED) {
        return CDialog::OnCommand(id, code);
    }
    // Reads a field cut to kFieldLimit bytes: of 1500 bytes the first 1023 are used.
    auto field = [this](int id) {
        std::string text = GetDlgItem(id)->GetWindowText().Bytes();
        if (text.size() > kFieldLimit) {
            text.resize(kFieldLimit);
        }
        return CWideString(text.c_str());
    };
    switch (id) {
    // Stop works at any time, whatever choosing_ says. Clearing `running` is what makes Wait
    // answer 2.
    case mfc::IDCANCEL:
        context_.postedit = false;
        context_.waiting = false;
        ShowWindow(mfc::SW_HIDE);
        context_.running = false;
        return true;
    case kSkip:
        if (choosing_) {
            // Skipping makes the source its own translation, so the sentence keeps its wording.
            context_.result = context_.source;
            Finish();
        }
        return true;
    case kAccept:
        // A click while no proposal is on show is swallowed, since the fields may be empty or
        // belong to the sentence before.
        if (!choosing_) {
            return true;
        }
        context_.result =
            AcceptedText(field(kOriginalField), field(kProposedField), field(kAlternativeField));
        Finish();
        return true;
    // Ends the questions but not the run: `running` stays set, so Wait answers 0, and `result`
    // keeps the proposal as it came.
    case kAuto:
        context_.postedit = false;
        ShowWindow(mfc::SW_HIDE);
        context_.waiting = false;
        return true;
    default:
        return CDialog::OnCommand(id, code);
    }
}
