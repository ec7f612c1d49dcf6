/*
 * Lets the user pick a language pair and carries the choice into the shared TranslationContext.
 * OnInitDialog opens the directory and fills the controls together with rows_, where a row's index
 * equals its position on screen. OnOK turns the selected position back into a row, and Choose
 * connects to that row's translator if needed, then sets the languages, the direction and the
 * label. The context is changed only in Choose, so a cancelled dialog leaves it as it was.
 */
#include "office/lvwp32/pair_dialog.h"

#include "office/lvwp32/dialog_placement.h"
#include "office/lvwp32/translation_context.h"
#include "platform/ui/mfc/wait_cursor.h"

namespace {

constexpr int kChoiceDialog = 108;
constexpr int kListDialog = 1062;
constexpr int kServerListDialog = 107;
constexpr int kLoadingDialog = 111;
constexpr int kFirstRadio = 1000;
constexpr int kSecondRadio = 1001;
constexpr int kPairList = 1002;
constexpr int kListLabel = 1064;
constexpr int kGroupBox = 1065;
constexpr int kLoadingText = 1068;

constexpr int kSelectTranslator = 529;
constexpr int kLanguagePair = 520;
constexpr int kSelectPair = 517;
constexpr int kOkText = 514;
constexpr int kCancelText = 515;
constexpr int kLoadingTranslator = 519;

using mfc::ControlKind;

// The captions are empty because OnInitDialog sets them from the current string block. The two
// list forms share one layout and differ only in the dialog number.
mfc::DialogTemplate PairTemplate(PairDialog::Kind kind) {
    if (kind == PairDialog::Kind::kChoice) {
        return {kChoiceDialog,
                "",
                200,
                80,
                {
                    {ControlKind::kStatic, kGroupBox, "", 7, 7, 130, 10},
                    {ControlKind::kRadioButton, kFirstRadio, "", 14, 22, 120, 12},
                    {ControlKind::kRadioButton, kSecondRadio, "", 14, 38, 120, 12},
                    {ControlKind::kDefaultButton, mfc::IDOK, "", 143, 7, 50, 14},
                    {ControlKind::kButton, mfc::IDCANCEL, "", 143, 24, 50, 14},
                }};
    }
    return {kind == PairDialog::Kind::kList ? kListDialog : kServerListDialog,
            "",
            260,
            130,
            {
                {ControlKind::kStatic, kListLabel, "", 7, 7, 190, 10},
                {ControlKind::kListBox, kPairList, "", 7, 20, 190, 100, mfc::LBS_NOTIFY},
                {ControlKind::kDefaultButton, mfc::IDOK, "", 203, 20, 50, 14},
                {ControlKind::kButton, mfc::IDCANCEL, "", 203, 37, 50, 14},
            }};
}

// Copies by length, so the result does not depend on a terminating zero.
std::string Text(const CAnsiString& text) {
    return std::string(text.GetData(), text.GetLength());
}

} // namespace

PairDialog::PairDialog(Kind kind, TranslationContext& context)
    : CDialog(PairTemplate(kind), nullptr), kind_(kind), context_(context) {}

bool PairDialog::OnInitDialog() {
    SetWindowText(context_.Text(kSelectTranslator));
    SetDlgItemText(mfc::IDOK, context_.Text(kOkText));
    SetDlgItemText(mfc::IDCANCEL, context_.Text(kCancelText));
    // Must come before the fill methods, which read the directory. If it cannot be opened, they
    // add no rows and OK answers 0.
    directory_ = OpenDirectory(context_);
    if (kind_ == Kind::kChoice) {
        SetDlgItemText(kGroupBox, context_.Text(kLanguagePair));
        FillChoice();
    } else {
        SetDlgItemText(kListLabel, context_.Text(kSelectPair));
        FillList();
    }
    PlaceDialog(*this);
    return true;
}

void PairDialog::FillChoice() {
    // The form has room for exactly two pairs of one translator; with anything else the buttons
    // stay without text and rows_ stays empty.
    if (directory_ == nullptr || directory_->ServerCount() != 1 || directory_->PairCount(0) != 2) {
        return;
    }
    for (std::int32_t pair = 0; pair < 2; ++pair) {
        rows_.push_back(
            Row{0, directory_->PairSourceLang(0, pair), directory_->PairTargetLang(0, pair), pair});
        SetDlgItemText(pair == 0 ? kFirstRadio : kSecondRadio, Text(directory_->PairName(0, pair)));
    }
    // Any other remembered position, such as row 5 of a longer list, leaves both buttons
    // unchecked.
    if (context_.list_position == 0 || context_.list_position == 1) {
        GetButton(context_.list_position == 0 ? kFirstRadio : kSecondRadio)
            ->SetCheck(mfc::BST_CHECKED);
    }
}

void PairDialog::FillList() {
    if (directory_ == nullptr) {
        return;
    }
    mfc::CListBox* list = GetListBox(kPairList);
    for (std::int32_t record = 0; record < directory_->ServerCount(); ++record) {
        for (std::int32_t pair = 0; pair < directory_->PairCount(record); ++pair) {
            std::string text = Text(directory_->PairName(record, pair));
            if (kind_ == Kind::kServerList) {
                text += " - " + Text(directory_->ServerName(record)) + " Ver " +
                        Text(directory_->ServerVersion(record));
            }
            // The text and its row are added together, and the list must stay unsorted, because
            // OnOK uses the list index as an index into rows_. The index runs on across
            // translators: if the first has 2 pairs, the second's first pair is row 2.
            list->AddString(text);
            rows_.push_back(Row{record, directory_->PairSourceLang(record, pair),
                                directory_->PairTargetLang(record, pair), pair});
        }
    }
    // A remembered position beyond the end of this list selects nothing.
    list->SetCurSel(context_.list_position < list->GetCount() ? context_.list_position : -1);
}

bool PairDialog::OnCommand(int id, int code) {
    // A double click on a pair counts as OK; LBS_NOTIFY in the template lets the list report it.
    if (id == kPairList && code == mfc::LBN_DBLCLK) {
        OnOK();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void PairDialog::OnOK() {
    std::int32_t position = -1;
    if (kind_ == Kind::kChoice) {
        // The second pair needs its button checked alone, so with neither button checked OK takes
        // the first pair.
        const bool second = GetButton(kSecondRadio)->GetCheck() == mfc::BST_CHECKED &&
                            GetButton(kFirstRadio)->GetCheck() != mfc::BST_CHECKED;
        position = second ? 1 : 0;
    } else {
        position = GetListBox(kPairList)->GetCurSel();
    }
    // Covers a list without a selection (-1) and an empty rows_. The sign is tested before the
    // cast, which would turn -1 into a huge number.
    if (position < 0 || static_cast<std::size_t>(position) >= rows_.size()) {
        EndDialog(0);
        return;
    }
    Choose(rows_[static_cast<std::size_t>(position)], position);
    EndDialog(1);
}

void PairDialog::OnCancel() {
    EndDialog(0);
}

void PairDialog::Choose(const Row& row, std::int32_t position) {
    // Another pair of the translator already in use needs no new connection.
    if (row.record != context_.record && directory_ != nullptr) {
        mfc::CWaitCursor wait;
        TranslatorLoadingDialog loading(context_);
        // Shown without a modal loop, so the code goes on to connect while the window is up; it is
        // taken down by hand whether or not a client came back.
        loading.Create();
        if (std::unique_ptr<MTDocApi> client = ConnectTranslator(*directory_, row.record)) {
            context_.UseClient(std::move(client), row.record);
        }
        loading.DestroyWindow();
    }
    context_.list_position = position;
    if (context_.HasSession()) {
        context_.source_language = row.source;
        context_.target_language = row.target;
        // The client translates the two languages into its own direction number, which the session
        // then uses and RelabelDirection later compares.
        context_.direction = context_.client->Direction(row.source, row.target);
        context_.client->SetDirection(context_.session, context_.direction);
    }
    // The label needs only a client, not a session. The names are asked for in the interface
    // language and joined by a slash, as in "English/Spanish".
    if (context_.client != nullptr) {
        const CWideString source =
            context_.client->LangName(row.source, context_.interface_language);
        const CWideString target =
            context_.client->LangName(row.target, context_.interface_language);
        context_.direction_label = Text(CAnsiString(source)) + "/" + Text(CAnsiString(target));
    }
}

TranslatorLoadingDialog::TranslatorLoadingDialog(const TranslationContext& context)
    : CDialog(mfc::DialogTemplate{kLoadingDialog,
                                  "",
                                  180,
                                  40,
                                  {{ControlKind::kStatic, kLoadingText, "", 10, 14, 160, 10}}},
              nullptr),
      context_(context) {}

bool TranslatorLoadingDialog::OnInitDialog() {
    SetDlgItemText(kLoadingText, context_.Text(kLoadingTranslator));
    PlaceDialog(*this);
    // By MFC's convention false means that the toolkit should not set the focus; the window has
    // nothing but a static text.
    return false;
}
