/*
 * Lets the user edit the translator's options and two flags, working on copies until OK.
 * OnInitDialog reads the current value of every option into values_, which is indexed by option
 * number just like the rows of the option list. Selecting an option refills the value list through
 * FillValues, and selecting a value changes only values_. OnOK is the one place that writes to the
 * context and the session, which is why OnCancel has nothing to undo.
 */
#include "office/lvwp32/settings_dialog.h"

#include "core/ansi_string.h"
#include "office/lvwp32/dialog_placement.h"
#include "office/lvwp32/translation_context.h"

namespace {

constexpr int kSettingsDialog = 110;
constexpr int kOptionList = 1069;
constexpr int kValueList = 1070;
constexpr int kNewWindowBox = 1071;
constexpr int kPosteditBox = 1072;
constexpr int kOptionLabel = 1073;
constexpr int kValueLabel = 1074;

using mfc::ControlKind;

mfc::DialogTemplate SettingsTemplate() {
    return {kSettingsDialog,
            "",
            250,
            150,
            {
                {ControlKind::kStatic, kOptionLabel, "", 7, 7, 110, 10},
                {ControlKind::kListBox, kOptionList, "", 7, 19, 110, 80, mfc::LBS_NOTIFY},
                {ControlKind::kStatic, kValueLabel, "", 125, 7, 110, 10},
                {ControlKind::kComboBox, kValueList, "", 125, 19, 110, 60},
                {ControlKind::kCheckBox, kNewWindowBox, "", 7, 104, 180, 12},
                {ControlKind::kCheckBox, kPosteditBox, "", 7, 119, 180, 12},
                {ControlKind::kDefaultButton, mfc::IDOK, "", 193, 104, 50, 14},
                {ControlKind::kButton, mfc::IDCANCEL, "", 193, 121, 50, 14},
            }};
}

// The length is passed along, so the copy does not depend on a terminating zero; the bytes are
// copied before `narrow` goes away.
svl::String Text(const CWideString& text) {
    const CAnsiString narrow(text);
    return std::string(narrow.GetData(), narrow.GetLength());
}

} // namespace

WordSettingsDialog::WordSettingsDialog(TranslationContext& context)
    : CDialog(SettingsTemplate(), nullptr), context_(context) {}

bool WordSettingsDialog::OnInitDialog() {
    SetWindowText(context_.Text(518));
    SetDlgItemText(kNewWindowBox, context_.Text(512));
    SetDlgItemText(kPosteditBox, context_.Text(513));
    SetDlgItemText(kOptionLabel, context_.Text(533));
    SetDlgItemText(kValueLabel, context_.Text(534));
    SetDlgItemText(mfc::IDOK, context_.Text(514));
    SetDlgItemText(mfc::IDCANCEL, context_.Text(515));
    const bool session = context_.HasSession();
    // Without a session the count is -1, so the loop below does not run, no row gets selected and
    // values_ stays empty.
    const std::int32_t count = session ? context_.client->OptionCount(context_.session) : -1;
    mfc::CListBox* options = GetListBox(kOptionList);
    for (std::int32_t option = 0; option < count; ++option) {
        options->AddString(Text(context_.client->OptionName(context_.session, option)));
        values_.push_back(context_.client->GetOptionValue(context_.session, option));
    }
    // The first option's values are filled in directly. This has to come after the loop, because
    // FillValues reads the selected value from values_[0].
    if (count > 0) {
        options->SetCurSel(0);
        FillValues(0);
    }
    GetButton(kNewWindowBox)->SetCheck(context_.new_window ? mfc::BST_CHECKED : mfc::BST_UNCHECKED);
    GetButton(kPosteditBox)->SetCheck(context_.postedit ? mfc::BST_CHECKED : mfc::BST_UNCHECKED);
    PlaceDialog(*this);
    return true;
}

// Rebuilds the value list for one option. The list is emptied first, or the values of the option
// shown before would remain above the new ones. The selection comes from values_, not from the
// session, so a choice made earlier in this dialog is still there when the user returns to the
// option.
void WordSettingsDialog::FillValues(std::int32_t option) {
    mfc::CComboBox* values = GetComboBox(kValueList);
    values->ResetContent();
    if (!context_.HasSession()) {
        return;
    }
    const std::int32_t count = context_.client->OptionValueCount(context_.session, option);
    for (std::int32_t value = 0; value < count; ++value) {
        values->AddString(Text(context_.client->OptionValueName(context_.session, option, value)));
    }
    values->SetCurSel(values_[static_cast<std::size_t>(option)]);
}

bool WordSettingsDialog::OnCommand(int id, int code) {
    // The selected row is the option number. With no row selected it is negative and must not be
    // used as an index into values_, so both cases below check it.
    const int option = GetListBox(kOptionList)->GetCurSel();
    if (id == kOptionList && code == mfc::LBN_SELCHANGE && option >= 0) {
        FillValues(option);
        return true;
    }
    if (id == kValueList && code == mfc::CBN_SELCHANGE && option >= 0) {
        values_[static_cast<std::size_t>(option)] = GetComboBox(kValueList)->GetCurSel();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void WordSettingsDialog::OnOK() {
    context_.new_window = GetButton(kNewWindowBox)->GetCheck() == mfc::BST_CHECKED;
    context_.postedit = GetButton(kPosteditBox)->GetCheck() == mfc::BST_CHECKED;
    if (context_.HasSession()) {
        // Every option is sent, changed or not. The stored value is an index, so its name is
        // looked up first: index 1 of option 0 is sent as option 0 with the name of its value 1.
        for (std::size_t option = 0; option < values_.size(); ++option) {
            const auto number = static_cast<std::int32_t>(option);
            context_.client->SetOptionValueName(
                context_.session, number,
                context_.client->OptionValueName(context_.session, number, values_[option]));
        }
    }
    EndDialog(1);
}

void WordSettingsDialog::OnCancel() {
    EndDialog(0);
}
