// The project window's answer to the commands of its menus, accelerators
// and toolbar: the file commands, editing, literal marks, resetting
// translations and speech. The translation runs live in
// project_window_translate.cc.

#include <cstdint>
#include <memory>
#include <string>

#include "core/dyn_string.h"
#include "documents/project_document.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/resource.h"
#include "platform/ui/sound.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/file_filters.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/voice_dialog.h"
#include "workbench/workspace/project_window.h"
#include "workbench/workspace/project_window_debug.h"
#include "workbench/workspace/text_pane_errors.h"

namespace {

// The find and replace commands keep the focus in their own dialog.
constexpr std::uint16_t kFindCommand = 1401;
constexpr std::uint16_t kReplaceCommand = 1402;

// "~Buscar palabra...": the selected word in a dictionary window.
constexpr std::uint16_t kLookUpWordCommand = 1606;
constexpr std::uint16_t kLookUpInflectionCommand = 1617;

// "De~purar": the current sentence in the rule debugger.
constexpr std::uint16_t kDebugCommand = 1608;

constexpr std::uint16_t kGoToSentenceCommand = 1403;
constexpr std::uint16_t kParagraphCommand = 1502;
constexpr std::uint16_t kFontCommand = 1501;

// The quality checks of a developer's build.
constexpr std::uint16_t kComparisonCommand = 1607;
constexpr std::uint16_t kQaReportCommand = 1609;
constexpr std::uint16_t kAcceptTranslationCommand = 1611;
constexpr std::uint16_t kAcceptAllCommand = 1612;

// The commands of windows and dialogs the project window does not offer
// yet: they are taken, and nothing happens.
constexpr std::uint16_t kQuietCommands[] = {
    1215, // no menu text
    1604, // quick entry
    1610, // no menu text
};

// The wait pointer for the life of a scope.
class WaitPointer {
public:
    // The application is looked up once and kept, so BeginWait and EndWait reach the same object.
    // Without an application both are skipped.
    WaitPointer() : application_(GetApplicationBase()) {
        if (application_ != nullptr)
            application_->BeginWait();
    }
    // A copy would call EndWait a second time for a single BeginWait.
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
    ~WaitPointer() {
        if (application_ != nullptr)
            application_->EndWait();
    }

private:
    // Borrowed, not owned; null when there was no application at construction.
    ApplicationBase* application_;
};

// A menu text as a dialog title: without its mnemonic mark.
svl::String TitleOf(std::uint16_t id) {
    // Works on a copy of the resource text and removes every tilde, so "De~purar" becomes
    // "Depurar".
    std::string text = svl::GetResMgr().GetString(id).Bytes();
    std::erase(text, '~');
    return svl::String(text);
}

CDynString PathOf(const svl::FileDialog& dialog) {
    return CDynString(dialog.GetPath().Bytes().c_str());
}

// `text` without its inline codes; escapes stay as they are.
CDynString WithoutCodes(const CDynString& text) {
    // A '<' drops everything up to the next '>', so "<b>Hola</b> mundo" gives "Hola mundo". A '>'
    // outside a code is kept as text, while a '<' that is never closed drops the rest of the
    // sentence.
    std::string plain;
    bool in_code = false;
    for (const char c : std::string(text.GetStr(), text.GetLength())) {
        if (c == '<')
            in_code = true;
        else if (c == '>' && in_code)
            in_code = false;
        else if (!in_code)
            plain += c;
    }
    return CDynString(plain.c_str());
}

// Looks at the very first characters only: "<pa1n1024>Hola" counts, but a paragraph code after
// other text or another code does not.
bool StartsParagraph(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength()).starts_with("<pa");
}

} // namespace

bool ProjectWindow::Command(std::uint16_t command) {
    // One command at a time: a command that arrives while another is running or a run dialog is up
    // is answered as not taken.
    if (busy_ || run_dialog_ != nullptr)
        return false;
    // Handled ahead of the busy_ bookkeeping, because the steps after RunCommand write to members
    // of the window.
    if (command == kCloseCommand) {
        // The window may be gone once it closed: nothing of it is touched
        // afterwards.
        Close();
        return true;
    }
    // Remembers the active pane as the one to return to. Undo overwrites this when its change lies
    // in the other pane, so it must be set before RunCommand.
    source_active_after_command_ = active_pane_ == source_.get();
    busy_ = true;
    // An unknown command leaves the active pane and the focus as they were.
    if (!RunCommand(command)) {
        busy_ = false;
        return false;
    }
    // The switch command does its work here: RunCommand merely accepts it, and the remembered side
    // is inverted. With the source active, the translation becomes active, and the reverse.
    const bool source_active = command == kSwitchPaneCommand ? !source_active_after_command_
                                                             : source_active_after_command_;
    active_pane_ = source_active ? source_.get() : translation_.get();
    if (command != kFindCommand && command != kReplaceCommand)
        active_pane_->GrabFocus();
    // Reported while busy_ is still set, so commands arriving during the message are turned away.
    ReportDocumentError();
    busy_ = false;
    return true;
}

// The answer tells whether the command is known, not whether it achieved anything: a cancelled
// dialog or a failed save still gives true. Errors the document keeps are picked up by Command
// afterwards.
bool ProjectWindow::RunCommand(std::uint16_t command) {
    for (const std::uint16_t quiet : kQuietCommands)
        if (command == quiet)
            return true;
    switch (command) {
    case kPrintSourceCommand:
    case kPrintTranslationCommand:
    case kPrintLineByLineCommand:
        RunPrintCommand(command);
        return true;
    case kDebugCommand:
        DebugCurrentSentence(*this);
        return true;
    case kLookUpWordCommand:
        LookUpSelectedWord();
        return true;
    case kLookUpInflectionCommand:
        ShowSelectedWordInflections();
        return true;
    case kRevertCommand:
        RevertToSaved();
        return true;
    case kSaveCommand:
        Save();
        return true;
    case kSaveAsCommand:
        SaveAs();
        return true;
    case kSaveSourceCommand:
        SaveTextAs(kTextSource);
        return true;
    case kSaveTranslationCommand:
        SaveTextAs(kTextTranslation);
        return true;
    case kImportCommand:
        ImportWithFilter();
        return true;
    // Several numbers lead to the same action here and in the clipboard cases below; a new one
    // must be added to the matching group.
    case 1301:
    case 1309:
        Undo();
        return true;
    // The braces around such cases end the wait pointer's scope within the case; without them the
    // later labels would jump over its initialization, which C++ forbids.
    case 1302:
    case 1306:
    case 5033: {
        const WaitPointer wait;
        active_pane_->Cut();
        return true;
    }
    case 1303:
    case 1307:
    case 5005: {
        const WaitPointer wait;
        active_pane_->Copy();
        return true;
    }
    case 1304:
    case 1308:
    case 5034:
        Paste();
        return true;
    case 1305: {
        const WaitPointer wait;
        active_pane_->DeleteSelection();
        return true;
    }
    case 1311: {
        const WaitPointer wait;
        active_pane_->SelectAll();
        return true;
    }
    // MoveBySentences takes -1 and 1 as single steps and 0 as the current sentence, but -2 and 2
    // stand for the first and the last sentence, not for two steps.
    case kFirstSentenceCommand: {
        const WaitPointer wait;
        MoveBySentences(-2);
        return true;
    }
    case TextPane::kPreviousCommand:
        MoveBySentences(-1);
        return true;
    case kCurrentSentenceCommand:
        MoveBySentences(0);
        return true;
    case TextPane::kNextCommand:
        MoveBySentences(1);
        return true;
    case kLastSentenceCommand: {
        const WaitPointer wait;
        MoveBySentences(2);
        return true;
    }
    case 1503:
    case 1504: {
        const WaitPointer wait;
        SetLiteralMark(command == 1503);
        return true;
    }
    case kTranslateDocumentCommand:
        RunTranslation(false);
        return true;
    case kTranslateSentenceCommand:
        // A selection within one sentence takes the single-sentence path; a wider one becomes a
        // translation run limited by the true argument.
        if (source_->IsSingleSentenceSelection())
            TranslateSentence();
        else
            RunTranslation(true);
        return true;
    case kResetSentenceCommand:
        ResetSentences();
        return true;
    case kResetDocumentCommand:
        ResetDocument();
        return true;
    case kSayCommand:
        Say();
        return true;
    case kFindCommand:
    case kReplaceCommand:
        OpenFind(command == kReplaceCommand);
        return true;
    case kSwitchPaneCommand:
        return true;
    case kInteractiveCommand:
        OpenInteractiveDialog();
        return true;
    case kComparisonCommand:
        RunComparison();
        return true;
    case kGoToSentenceCommand:
        GoToSentenceCommand();
        return true;
    case kParagraphCommand:
        ParagraphCommand();
        return true;
    case kFontCommand:
        FontCommand();
        return true;
    case kQaReportCommand:
        WriteQaReport();
        return true;
    case kAcceptTranslationCommand:
        AcceptTranslationAsQa();
        return true;
    case kAcceptAllCommand:
        UpdateQaStrings();
        return true;
    default:
        return false;
    }
}

// ClearError both hands over the status and clears it, so it is kept in a local. The conversion
// error is fetched just for a failed filter; other statuses pass 0.
void ProjectWindow::ReportDocumentError() {
    if (!document_->HasError())
        return;
    const std::int32_t status = document_->ClearError();
    ShowDocumentError(status,
                      status == kDocumentFilterFailed ? document_->TakeConversionError() : 0);
}

void ProjectWindow::Undo() {
    const WaitPointer wait;
    if (!document_->CanUndo()) {
        svl::Sound::Beep();
        return;
    }
    int kind = kTextSource;
    CTextRange range;
    // Undo fills in which text changed and where; the panes are not touched when it fails.
    if (!document_->Undo(kind, range))
        return;
    // Puts the ends in order, so that start.sentence is the first sentence affected: a range from
    // 7 back to 5 is laid out again from 5.
    range.Normalize();
    TextPane& pane = kind == kTextTranslation ? *translation_ : *source_;
    pane.SetSelectionRange({range.start, range.end});
    source_->RelayoutFrom(range.start.sentence);
    translation_->RelayoutFrom(range.start.sentence);
    // Stopping before starting gives the caret a full new period after the move.
    source_->GetCaretTimer().Stop();
    source_->GetCaretTimer().Start();
    // Command reads this after the call and activates the pane whose text was restored.
    source_active_after_command_ = &pane == source_.get();
}

void ProjectWindow::Paste() {
    // The length is checked before the pane sees the data; exactly kMaxPasteLength is still
    // accepted.
    if (svl::Clipboard::GetDataLen() > kMaxPasteLength) {
        ErrorBoxId(this, kPasteTooLongString);
        return;
    }
    active_pane_->Paste();
}

// The undo steps are dropped before the marks change, so Undo cannot go back past this command.
// The pane returns the sentence to show afterwards.
void ProjectWindow::SetLiteralMark(bool on) {
    document_->SetModified();
    document_->ClearUndo();
    const std::int32_t first = on ? active_pane_->MarkLiteral() : active_pane_->UnmarkLiteral();
    GoToSentence(first);
}

void ProjectWindow::RevertToSaved() {
    if (QueryBoxId(this, kRevertQuestionString, false))
        Reopen(document_->GetName());
}

void ProjectWindow::SaveTextAs(int kind) {
    svl::FileDialog dialog(this, svl::kWbSaveAs);
    dialog.SetText(
        TitleOf(kind == kTextSource ? kSaveSourceTitleString : kSaveTranslationTitleString));
    AddDocumentFilters(dialog, document_->GetFormat());
    // Cancelling leaves the last save path unchanged.
    if (dialog.Execute() != 1)
        return;
    last_save_path_ = PathOf(dialog);
    CDynString format = FilterFormatCode(dialog);
    // "All files" names no type: the document's own is written.
    if (format == CDynString("**"))
        format = CDynString();
    // Begins after the dialog has closed, so the wait pointer covers the export alone.
    const WaitPointer wait;
    document_->ExportFile(kind, last_save_path_, format);
}

// The file is read into a document of its own; its sentences, reduced to
// their text with a plain paragraph start where one began a paragraph
// (the codes refer to the tables of the file they came from), follow the
// project's. A file that does not read changes nothing.
void ProjectWindow::ImportWithFilter() {
    // Sentences are numbered from 1 and the count includes index 0, so a count of 2 means one
    // sentence and is imported into without asking.
    if (document_->GetCount() > 2 && !QueryBoxId(this, kImportQuestionString))
        return;
    svl::FileDialog dialog(this, svl::kWbOpen);
    dialog.SetText(TitleOf(kImportTitleString));
    AddProjectFilters(dialog);
    if (dialog.Execute() != 1)
        return;
    last_import_path_ = PathOf(dialog);
    const WaitPointer wait;
    CProjectDocument imported;
    imported.SetOwner(forward_);
    if (!imported.ImportFile(last_import_path_)) {
        // This error belongs to the local document, which Command's report on document_ would not
        // see, so it is shown here.
        const std::int32_t status = imported.ClearError();
        ShowDocumentError(status,
                          status == kDocumentFilterFailed ? imported.TakeConversionError() : 0);
        return;
    }
    // The count before appending is the index the first new sentence gets: with a count of 5,
    // sentences 1 to 4 exist and the import starts at 5.
    const std::int32_t first_new = document_->GetCount();
    for (std::int32_t index = 1; index < imported.GetCount() && imported.Seek(index); ++index) {
        const CDynString source = imported.Current()->source;
        if (IsCodesOnly(source))
            continue;
        // The paragraph test below uses the original text, since the codes are gone from this one:
        // "<pa3n9><b>Hola</b>" becomes "Hola" and then "<pa1n1024>Hola".
        CDynString text = WithoutCodes(source);
        if (StartsParagraph(source))
            text = CDynString("<pa1n1024>") + text;
        // A failed append ends the import, but the sentences already added stay.
        if (!document_->AppendSentence(text))
            break;
    }
    // Nothing was added, so the document is not marked as modified.
    if (document_->GetCount() == first_new)
        return;
    document_->SetModified();
    ResetPanes();
    SetSentenceBoth(first_new);
}

void ProjectWindow::ResetSentences() {
    const WaitPointer wait;
    TextPane& pane = *active_pane_;
    if (pane.IsSingleSentenceSelection()) {
        // Brings current_sentence_ up to date with the pane before it is used below.
        MoveBySentences(0);
        if (document_->Seek(current_sentence_) && document_->Current()->kind != kSentenceKeptAsIs) {
            document_->ResetCurrentTranslation();
            GoToSentence(current_sentence_);
        }
    } else if (QueryBoxId(this, kResetSelectionString)) {
        // The loop runs upward and includes both ends, so the range must be in order: a selection
        // dragged from 9 back to 4 resets 4 to 9. Sentences kept as they are get skipped.
        CTextRange range = pane.GetEffectiveSelection();
        range.Normalize();
        for (std::int32_t sentence = range.start.sentence; sentence <= range.end.sentence;
             ++sentence) {
            if (document_->Seek(sentence) && document_->Current()->kind != kSentenceKeptAsIs)
                document_->ResetCurrentTranslation();
        }
        translation_->Reset();
    }
    document_->SetModified();
}

void ProjectWindow::ResetDocument() {
    const WaitPointer wait;
    if (!QueryBoxId(this, kResetDocumentString))
        return;
    // The translations are reset before the panes, which then show the new state.
    document_->ResetAllTranslations();
    ResetPanes();
    document_->SetModified();
}

void ProjectWindow::Say() {
    VoiceDialog dialog(this, {svl::ResType::kModalDialog, VoiceDialog::kResource});
    // The action captures the dialog by reference, which holds because the dialog outlives the
    // Execute call below.
    dialog.SetAction([this, &dialog] { SaySelection(dialog); });
    dialog.Execute();
}
