/*
 * Builds the dialogs of a translation run from one table of texts and gives them their behaviour.
 * The progress box polls the server on a timer and closes itself with an outcome, whereas the
 * print box just records a flag that the printing loop looks at between lines. The result box
 * works on the text its own control holds and passes replacement to a callback. Positions are
 * written in dialog units and mapped to pixels before a control is moved.
 */
#include "office/hoverly/run_dialogs.h"

#include <algorithm>

#include "office/hoverly/oem_text.h"
#include "office/hoverly/print_translation.h"
#include "office/hoverly/utility_settings.h"
#include "office/hoverly/utility_strings.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/mfc/controls.h"
#include "platform/ui/mfc/move_window.h"

namespace hoverly {
namespace {

using mfc::ControlKind;

// The texts of the run's dialogs in one language.
struct RunTexts {
    // Compared with the last letter of the template name for the language, and so the key of the
    // row.
    char letter;
    const char* wait;
    const char* directionCaption;
    const char* ok;
    const char* cancel;
    const char* progressCaption;
    const char* progress;
    const char* progressCancel;
    const char* resultCaption;
    const char* replace;
    const char* copy;
    const char* print;
    const char* printing;
    const char* cancelPrint;
};

// The initialisers are positional: a new field in RunTexts needs its text at the same place in
// each row. The English row must stay first, because TextsOf falls back to it.
constexpr RunTexts kRunTexts[] = {
    {'E', "Please wait for Translation engine to load...", "Select Translator", "OK", "Cancel",
     "Translation Progress", "Please wait while translating...", "Cancel", "Translation",
     "&Replace", "&Copy", "&Print", "Printing in progress...", "Cancel print job"},
    {'S', "Por favor, espere durante la carga del traductor...", "Seleccionar traductor", "Aceptar",
     "Cancelar", "Progreso de la traducción", "Por favor, espere durante la traducción...",
     "Cancelar", "Traducción", "&Reemplazar", "&Copiar", "&Imprimir", "Impresión en curso...",
     "Cancelar impresión"},
    {'G', "Bitte warten, während der Übersetzer geladen wird...", "Übersetzer wählen", "OK",
     "Abbrechen", "Übersetzungsfortschritt", "Bitte warten, während übersetzt wird...", "Abbrechen",
     "Übersetzung", "&Ersetzen", "&Kopieren", "&Drucken", "Drucken im Gange...",
     "Druckauftrag abbrechen"},
    {'F', "Veuillez patienter pendant le chargement du moteur de traduction...",
     "Sélectionner traducteur", "OK", "Annuler", "Progression de traduction",
     "Veuillez patienter pendant la traduction...", "Annuler", "Traduction", "&Remplacer",
     "&Copier", "&Imprimer", "Impression en cours...", "Annuler l'impression"},
    {'I', "Per favore attendere durante il caricamento del traduttore...", "Selezionare traduttore",
     "OK", "Annulla", "Progresso di traduzione", "Traduzione in corso. Attendere prego...",
     "Annulla'", "Traduzione", "&Sostituire", "&Copiare", "S&tampare", "Stampa in corso...",
     "Annulla il processo di stampa"},
    {'P', "Por favor, aguarde o carregamento do tradutor...", "Selecionar tradutor", "OK",
     "Cancelar", "Progresso da tradução", "Por favor, aguarde a tradução...", "Cancelar",
     "Tradução", "&Substituir", "&Copiar", "&Imprimir", "Impressão em andamento...",
     "Cancelar impressão"},
};

const RunTexts& TextsOf(std::int32_t language) {
    // Taking the letter from the template name ties the texts to the same choice of language as
    // the templates. back() needs that name to be non-empty.
    const char letter = DialogTemplateName("", language).back();
    for (const RunTexts& texts : kRunTexts) {
        if (texts.letter == letter)
            return texts;
    }
    return kRunTexts[0];
}

mfc::DialogTemplate WaitTemplate(std::int32_t language) {
    return {kWaitBoxDialog,
            "Hoverly",
            300,
            30,
            {{ControlKind::kStatic, kMessageStatic, TextsOf(language).wait, 10, 10, 280, 10}}};
}

mfc::DialogTemplate DirectionTemplate(std::int32_t language) {
    const RunTexts& texts = TextsOf(language);
    return {kDirectionBoxDialog,
            texts.directionCaption,
            180,
            120,
            {{ControlKind::kListBox, kDirectionList, "", 7, 7, 166, 86, 0},
             {ControlKind::kDefaultButton, mfc::IDOK, texts.ok, 50, 100, 50, 14},
             {ControlKind::kButton, mfc::IDCANCEL, texts.cancel, 123, 100, 50, 14}}};
}

// The text ends at 17 units and the button starts at 40; OnInitDialog puts the bar into this gap,
// from 23 to 33.
mfc::DialogTemplate ProgressTemplate(std::int32_t language) {
    const RunTexts& texts = TextsOf(language);
    return {kProgressBoxDialog,
            texts.progressCaption,
            200,
            60,
            {{ControlKind::kStatic, kMessageStatic, texts.progress, 7, 7, 186, 10},
             {ControlKind::kButton, mfc::IDCANCEL, texts.progressCancel, 75, 40, 50, 14}}};
}

mfc::DialogTemplate AbortTemplate(std::int32_t language) {
    const RunTexts& texts = TextsOf(language);
    return {kAbortDialog,
            "Hoverly",
            180,
            52,
            {{ControlKind::kStatic, kMessageStatic, texts.printing, 7, 7, 166, 10},
             {ControlKind::kDefaultButton, mfc::IDCANCEL, texts.cancelPrint, 30, 30, 120, 14}}};
}

// The text box is absent here because the ResultDialog constructor makes it, from 4 to 139 units
// down, just above the buttons at 143.
mfc::DialogTemplate ResultTemplate(std::int32_t language) {
    const RunTexts& texts = TextsOf(language);
    return {kTranslationBoxDialog,
            texts.resultCaption,
            260,
            160,
            {{ControlKind::kButton, kReplaceButton, texts.replace, 4, 143, 50, 14},
             {ControlKind::kButton, kCopyButton, texts.copy, 57, 143, 50, 14},
             {ControlKind::kButton, kPrintButton, texts.print, 110, 143, 50, 14},
             {ControlKind::kButton, mfc::IDCANCEL, texts.cancel, 206, 143, 50, 14}}};
}

constexpr std::uintptr_t kPollTimer = 1;
// Milliseconds between two polls, so the server is asked at most about 20 times a second.
constexpr std::uint32_t kPollInterval = 50;

} // namespace

std::unique_ptr<mfc::CDialog> MakeWaitBox(std::int32_t language) {
    return std::make_unique<mfc::CDialog>(WaitTemplate(language), nullptr);
}

DirectionDialog::DirectionDialog(mfc::CWnd* owner, TranslationServer& server, std::int32_t language,
                                 int current)
    : CDialog(DirectionTemplate(language), owner), server_(server), language_(language),
      current_(current) {}

bool DirectionDialog::OnInitDialog() {
    mfc::CListBox* list = GetListBox(kDirectionList);
    const std::int32_t count = server_.DirectionCount();
    // Entries are added in the order of the directions, because the index in the list serves as
    // the direction number, both for `current_` below and for `chosen` in OnOK.
    for (std::int32_t direction = 0; direction < count; ++direction) {
        std::string entry = server_.LangName(server_.SourceLang(direction), language_) + "\\" +
                            server_.LangName(server_.TargetLang(direction), language_);
        list->AddString(entry.substr(0, 127));
    }
    // A remembered direction that the server no longer has, such as 5 of 4, falls back to the
    // first entry.
    list->SetCurSel(current_ >= 0 && current_ < count ? current_ : 0);
    return CDialog::OnInitDialog();
}

void DirectionDialog::OnOK() {
    const mfc::CListBox* list = GetListBox(kDirectionList);
    chosen = list->GetCurSel();
    // Without a selection OK ends with 1, as Cancel does; 0 tells the caller that `chosen` and
    // `chosenText` hold a choice.
    if (chosen < 0) {
        EndDialog(1);
        return;
    }
    chosenText = list->GetText(chosen).Bytes();
    EndDialog(0);
}

void DirectionDialog::OnCancel() {
    EndDialog(1);
}

ProgressDialog::ProgressDialog(mfc::CWnd* owner, TranslationServer& server, std::int32_t session,
                               std::int32_t language)
    : CDialog(ProgressTemplate(language), owner), server_(server), session_(session) {}

bool ProgressDialog::OnInitDialog() {
    // From 23 to 33 dialog units down, 7 in from either side.
    int left = 7, top = 23, unused = 0, bottom = 33;
    // The call maps four values at once; the third is not needed, since the bar's width comes from
    // the window's real size.
    MapDialogRect(left, top, unused, bottom);
    int width = 0, height = 0;
    mfc::GetWindowSize(*this, width, height);
    // The mapped left margin is kept on both sides: a window 400 pixels wide with `left` at 14
    // gives a bar of 372.
    bar_ = std::make_unique<mfc::CProgressBar>(*this, kProgressBar, left, top, width - 2 * left,
                                               bottom - top);
    return CDialog::OnInitDialog();
}

bool ProgressDialog::Start() {
    // A box that could not be created gets no timer, so the server is not polled for it.
    if (!Create())
        return false;
    SetTimer(kPollTimer, kPollInterval);
    return true;
}

// Each outcome leaves through here. The outcome and the flag are set before the window goes, so a
// tick or cancel arriving during or after its destruction finds `finished_` true and returns.
void ProgressDialog::Finish(RunEnd end) {
    KillTimer(kPollTimer);
    end_ = end;
    finished_ = true;
    DestroyWindow();
}

void ProgressDialog::OnTimer(std::uintptr_t id) {
    if (id != kPollTimer || finished_)
        return;
    // 100 is the end and 0 to 99 move the bar. -1 is tested before the range, so it counts as a
    // server failure, while -2 or 101 is kOutOfRange.
    const std::int32_t percent = server_.TransDocContinue(session_);
    if (percent == 100)
        Finish(RunEnd::kDone);
    else if (percent == -1)
        Finish(RunEnd::kServerFailed);
    else if (percent < 0 || percent > 100)
        Finish(RunEnd::kOutOfRange);
    else
        bar_->SetPercent(percent);
}

void ProgressDialog::OnOK() {
    // An OK command must not close the box while the session still runs on the server, so it takes
    // the path of a cancel.
    OnCancel();
}

void ProgressDialog::OnCancel() {
    // A run that has already ended must not be aborted on the server again, nor its recorded
    // outcome replaced.
    if (finished_)
        return;
    // The run ends on the server too, before its session closes.
    server_.TransDocAbort(session_);
    Finish(RunEnd::kCancelled);
}

AbortDialog::AbortDialog(mfc::CWnd* owner, std::int32_t language)
    : CDialog(AbortTemplate(language), owner) {
    // Closing is left to PrintTranslation, which destroys the box when the job is over.
    EnableCloseBox(false);
}

// Whatever its id, a command stops the job. The base class is not called, so the box is not ended
// here: PrintLines still has to see the flag, and it looks before each line.
bool AbortDialog::OnCommand(int, int) {
    aborted_ = true;
    return true;
}

ResultDialog::ResultDialog(const std::string& caption, const std::string& text,
                           std::int32_t language, std::function<bool(const std::string&)> replace,
                           std::function<void(int)> message)
    : CDialog(ResultTemplate(language), nullptr), text_(DisplayText(text)),
      replace_(std::move(replace)), language_(language), message_(std::move(message)) {
    // Without a caption the one from the template stays.
    if (!caption.empty())
        SetWindowText(caption);
    // The box is made here rather than in OnInitDialog, so it exists before that method fills it.
    textBox_ = std::make_unique<mfc::CTextBox>(*this, kResultText);
    int x = 4, y = 4, width = 252, height = 135;
    MapDialogRect(x, y, width, height);
    mfc::MoveWindow(*textBox_, x, y, width, height);
}

bool ResultDialog::OnInitDialog() {
    // At least 230 by 100 dialog units, and room for the row of buttons.
    int x = 0, y = 0, width = 230, height = 100, marginX = 3, marginY = 3;
    MapDialogRect(x, y, width, height);
    // `x` and `y` are 0 and stay 0 when mapped, so they can be passed again.
    MapDialogRect(x, y, marginX, marginY);
    int row = marginX;
    const int buttons[] = {kReplaceButton, kCopyButton, kPrintButton, mfc::IDCANCEL};
    for (const int id : buttons) {
        int buttonWidth = 0, buttonHeight = 0;
        mfc::GetWindowSize(*GetDlgItem(id), buttonWidth, buttonHeight);
        // Adds up the four buttons with a margin before, between and after them: a margin of 6 and
        // buttons of 100 pixels give 6 + 4 * 106 = 430.
        row += buttonWidth + marginX;
    }
    SetMinimumSize(std::max(width, row), height);
    textBox_->SetText(text_);
    // With everything selected at the start, Replace and Copy take the whole text unless the user
    // selects a part.
    textBox_->SelectAll();
    return CDialog::OnInitDialog();
}

// Buttons keep their size and follow the bottom edge; the text box takes what remains. For a
// height of 400, buttons of 28 and a margin of 6, the buttons start at 366 and the text box runs
// from 6 to 360.
void ResultDialog::OnSize(int width, int height) {
    // A size can arrive before the constructor has made the text box; there is nothing to lay out
    // then.
    if (textBox_ == nullptr)
        return;
    int x = 0, y = 0, marginX = 3, marginY = 3;
    MapDialogRect(x, y, marginX, marginY);
    int buttonHeight = 0;
    int left = marginX;
    const int leftButtons[] = {kReplaceButton, kCopyButton, kPrintButton};
    for (const int id : leftButtons) {
        int buttonWidth = 0;
        mfc::GetWindowSize(*GetDlgItem(id), buttonWidth, buttonHeight);
        mfc::MoveWindow(*GetDlgItem(id), left, height - buttonHeight - marginY, buttonWidth,
                        buttonHeight);
        left += buttonWidth + marginX;
    }
    int cancelWidth = 0;
    // Cancel is placed from the right edge, apart from the row on the left; the minimum size set
    // in OnInitDialog leaves room for both.
    mfc::GetWindowSize(*GetDlgItem(mfc::IDCANCEL), cancelWidth, buttonHeight);
    mfc::MoveWindow(*GetDlgItem(mfc::IDCANCEL), width - marginX - cancelWidth,
                    height - buttonHeight - marginY, cancelWidth, buttonHeight);
    mfc::MoveWindow(*textBox_, marginX, marginY, width - 2 * marginX,
                    height - 3 * marginY - buttonHeight);
}

// Reads the control and not `text_`, so changes made in the box count. An empty selection stands
// for the whole text.
std::string ResultDialog::ChosenText() const {
    const std::string selected = textBox_->GetSelectedText().Bytes();
    return selected.empty() ? textBox_->GetText().Bytes() : selected;
}

bool ResultDialog::OnCommand(int id, int code) {
    switch (id) {
    case kReplaceButton:
        // When the replacement fails the dialog stays open, and the translation can still be
        // copied or printed.
        if (replace_(ChosenText()))
            EndDialog(1);
        return true;
    case kCopyButton:
        svl::Clipboard::CopyString(ChosenText());
        EndDialog(1);
        return true;
    case kPrintButton:
        // Prints the whole text whatever is selected, and leaves the dialog open afterwards.
        PrintTranslation(*this, language_, textBox_->GetText().Bytes(), message_);
        // Disabled, the dialog lost its focus: the keys reach the text again.
        textBox_->SetFocus();
        return true;
    default:
        return CDialog::OnCommand(id, code);
    }
}

} // namespace hoverly
