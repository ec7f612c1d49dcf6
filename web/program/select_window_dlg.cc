/*
 * Lets the user pick which browser window the bridge works on. When the dialog opens, the bridge
 * lists its windows and gives the title and address of each for a row; `windows_` keeps their
 * numbers in the same order, so that OnOK can turn the selected row back into a window. The choice
 * is passed on through the bridge's own `window` field, which the caller shares.
 */
#include "web/program/select_window_dlg.h"

#include "web/program/options_dialogs.h"
#include "web/program/program_dialogs.h"
#include "web/program/program_strings.h"

namespace {

using mfc::ControlKind;

constexpr std::int32_t kTextBuffer = 256;

} // namespace

const mfc::DialogTemplate& SelectWindowTemplate() {
    static const mfc::DialogTemplate dialog{
        kSelectWindowDialog,
        "Seleccione Explorer",
        276,
        143,
        {
            {ControlKind::kStatic, -1,
             "Hay m\xE1s de un Explorer funcionando. \xBFQu\xE9 p\xE1gina desea traducir?", 6, 6,
             265, 11},
            {ControlKind::kStatic, -1, "T\xEDtulo\tURL", 6, 20, 265, 11},
            {ControlKind::kListBox, kWindowList, "", 6, 33, 265, 80, mfc::LBS_NOTIFY},
            {ControlKind::kDefaultButton, mfc::IDOK, "&Aceptar", 162, 120, 51, 15},
            {ControlKind::kButton, mfc::IDCANCEL, "&Cancelar", 219, 120, 51, 15},
        }};
    return dialog;
}

void GetBridgePage(const CBrowserBridge& bridge, std::uint32_t window, std::string& address,
                   std::string& title) {
    // Zeroed first, so both results are empty strings if the bridge writes nothing.
    char address_text[kTextBuffer] = {};
    char title_text[kTextBuffer] = {};
    bridge.WBGetURL(address_text, kTextBuffer, title_text, kTextBuffer, window);
    address = address_text;
    title = title_text;
}

CSelectWindowDlg::CSelectWindowDlg(CWnd* parent, CBrowserBridge& bridge)
    : CDialog(SelectWindowTemplate(), parent), bridge_(bridge) {}

bool CSelectWindowDlg::OnInitDialog() {
    std::uint32_t windows[kMaxBridgeWindows] = {};
    // Goes in as the room in the array and comes back as the number of windows. The loop below
    // tests both limits, so a larger count cannot take it past the array.
    std::int32_t count = kMaxBridgeWindows;
    bridge_.WBListWindows(windows, &count);
    std::string current_address;
    std::string current_title;
    // Read before the loop, which sets `bridge_.window` anew for each row.
    GetBridgePage(bridge_, bridge_.window, current_address, current_title);
    mfc::CListBox& list = *GetListBox(kWindowList);
    int selection = 0;
    for (std::int32_t at = 0; at < count && at < kMaxBridgeWindows; ++at) {
        bridge_.window = windows[at];
        windows_.push_back(windows[at]);
        std::string address;
        std::string title;
        GetBridgePage(bridge_, windows[at], address, title);
        // The tab matches the "Título", "URL" heading. A missing part shows as "<None>": the title
        // "Frames" without an address gives "Frames", a tab and "<None>".
        const int row =
            list.AddString((title.empty() ? ProgramString(kEmptyTitleString) : title) + "\t" +
                           (address.empty() ? ProgramString(kEmptyTitleString) : address));
        // Compares the texts as the bridge gave them, before "<None>" stands in. If two windows
        // show the same page, the later row is selected.
        if (address == current_address && title == current_title)
            selection = row;
    }
    list.SetCurSel(selection);
    return true;
}

void CSelectWindowDlg::OnOK() {
    const int row = GetListBox(kWindowList)->GetCurSel();
    if (row != mfc::LB_ERR && row < static_cast<int>(windows_.size()))
        bridge_.window = windows_[row];
    CDialog::OnOK();
}
