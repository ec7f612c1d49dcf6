/*
 * Lets the user pick the source and target language for a page and ends with the choice to
 * translate it, show its cached translation or cancel. Filling runs in a chain: OnInitDialog fills
 * the sources and calls OnSourceSelected, which fills the targets and calls OnTargetSelected;
 * later selection changes enter the same chain through OnCommand. The chain leaves its outcome in
 * source_, target_ and cached_, and cached_ decides what the translate button means.
 */
#include "web/core/translate_page_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/ui/mfc/win_app.h"
#include "web/core/web_core_dialogs.h"

namespace {

constexpr std::int32_t kSpanish = 10;
constexpr std::uint32_t kTranslatePageHelp = 3;

} // namespace

// The connection may be null, in which case the lists stay empty. A page_language of 0 means that
// the page's language isn't known.
CTranslatePageDlg::CTranslatePageDlg(MTDocApi* connection, CPageCache& cache,
                                     const CDynString& address, const CDynString& title,
                                     std::int32_t page_language)
    : CDialog(TranslatePageDialogTemplate(), nullptr), connection_(connection), cache_(cache),
      address_(address), title_(title), page_language_(page_language) {}

bool CTranslatePageDlg::OnInitDialog() {
    SetDlgItemText(kPageTitleText, title_.GetStr());
    SetDlgItemText(kPageAddressText, address_.GetStr());
    if (connection_ != nullptr) {
        session_ = connection_->NewSession();
        // Must be set before OnSourceSelected runs below, which names the targets in this
        // language.
        names_language_ = kSpanish;
        connection_->SetInterfaceLang(session_, kSpanish);
        mfc::CListBox& sources = *GetListBox(kSourceList);
        std::vector<std::int32_t> seen;
        for (std::int32_t direction = 0; direction < connection_->DirectionCount(); ++direction) {
            const std::int32_t source = connection_->SourceLang(direction);
            // Several directions can start from one language; it is listed once.
            if (std::find(seen.begin(), seen.end(), source) != seen.end())
                continue;
            seen.push_back(source);
            const CDynString name = WideToDynString(connection_->LangName(source, kSpanish));
            // Sorting can put the name anywhere, so the language goes to the index AddString
            // returns, not to the direction's number.
            sources.SetItemData(sources.AddString(name.GetStr()), source);
        }
        // A page that declares its language is most likely written in it;
        // the list is sorted by name, so its first entry says nothing of the
        // page.
        int first = 0;
        for (int item = 0; item < sources.GetCount(); ++item) {
            if (page_language_ != 0 &&
                static_cast<std::int32_t>(sources.GetItemData(item)) == page_language_)
                first = item;
        }
        sources.SetCurSel(first);
        OnSourceSelected();
    }
    return true;
}

void CTranslatePageDlg::OnSourceSelected() {
    if (connection_ != nullptr) {
        std::vector<std::int32_t> cached_sources;
        std::vector<std::int32_t> cached_targets;
        // Two parallel lists: entries with the same index form one cached pair for this address.
        cache_.ListPairs(address_, cached_sources, cached_targets);
        mfc::CListBox& sources = *GetListBox(kSourceList);
        mfc::CListBox& targets = *GetListBox(kTargetList);
        // Emptied before the selection is checked, so without a selected source no targets of an
        // earlier one remain.
        targets.ResetContent();
        const int selected = sources.GetCurSel();
        if (selected == mfc::LB_ERR)
            return;
        source_ = static_cast<std::int32_t>(sources.GetItemData(selected));
        for (std::int32_t direction = 0; direction < connection_->DirectionCount(); ++direction) {
            if (connection_->SourceLang(direction) != source_)
                continue;
            const std::int32_t target = connection_->TargetLang(direction);
            // The first space is the place of the star that marks a cached pair; names line up
            // with or without it.
            CDynString text = "  ";
            text.Append(WideToDynString(connection_->LangName(target, names_language_)));
            bool cached = false;
            for (std::size_t pair = 0; pair < cached_sources.size(); ++pair) {
                cached =
                    cached || (cached_sources[pair] == source_ && cached_targets[pair] == target);
            }
            if (cached)
                text.SetAt(0, '*');
            // The sign carries the cached flag: target 10 is stored as 10, or as -10 when its
            // translation is cached. This relies on language numbers being above 0.
            targets.SetItemData(targets.AddString(text.GetStr()), cached ? -target : target);
        }
    }
    GetListBox(kTargetList)->SetCurSel(0);
    OnTargetSelected();
}

void CTranslatePageDlg::OnTargetSelected() {
    const mfc::CListBox& targets = *GetListBox(kTargetList);
    const int selected = targets.GetCurSel();
    // With no target selected, target_, cached_ and the button keep their last state.
    if (selected == mfc::LB_ERR)
        return;
    const auto value = static_cast<std::int32_t>(targets.GetItemData(selected));
    // Undoes the sign packing: -10 gives target 10 with cached_ true.
    target_ = std::abs(value);
    cached_ = value < 0;
    // Translating again makes sense only for a cached pair; otherwise the translate button already
    // does it.
    GetDlgItem(kRetranslateButton)->EnableWindow(cached_);
}

bool CTranslatePageDlg::OnCommand(int id, int code) {
    if (code == mfc::LBN_SELCHANGE && id == kSourceList) {
        OnSourceSelected();
        return true;
    }
    if (code == mfc::LBN_SELCHANGE && id == kTargetList) {
        OnTargetSelected();
        return true;
    }
    if (code != mfc::BN_CLICKED)
        return false;
    switch (id) {
    case kTranslateButton:
        // For a cached pair this button shows the stored page; a fresh translation then needs the
        // retranslate button.
        EndDialog(cached_ ? kChoiceShowCached : kChoiceTranslate);
        return true;
    case kRetranslateButton:
        EndDialog(kChoiceTranslate);
        return true;
    case kCancelButton:
        EndDialog(kChoiceCancel);
        return true;
    case kHelpButton:
        // Without an application object the click still counts as handled, but no help opens.
        if (const mfc::CWinApp* application = mfc::AfxGetApp())
            application->WinHelp(kTranslatePageHelp);
        return true;
    default:
        return CDialog::OnCommand(id, code);
    }
}

// Ends with the cancel button's value, so the caller needs to know only one result for both ways
// out.
void CTranslatePageDlg::OnCancel() {
    EndDialog(kChoiceCancel);
}
