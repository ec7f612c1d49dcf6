/*
 * Runs the OK and Help buttons of a dialog of option pages. OK works in two passes, first
 * validation and then applying, so a refusal leaves every page unapplied. Pages of another kind
 * are passed over in both.
 */
#include "workbench/shell/tab_dlg_sheet.h"

#include "platform/ui/help.h"
#include "workbench/shell/tab_page.h"

TabDlgSheet::TabDlgSheet(svl::Window* parent, svl::ResId id)
    : TabDialog(parent, id, kConstraints, kFrameId),
      default_box_(this, {svl::ResType::kCheckBox, kCheckBoxId}),
      help_(this, {svl::ResType::kHelpButton, kHelpId}),
      cancel_(this, {svl::ResType::kCancelButton, kCancelId}),
      ok_(this, {svl::ResType::kPushButton, kOkId}) {
    ok_.SetClickHdl([this](void*) {
        OK();
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        Help();
        return 0L;
    });
    ok_.GrabFocus();
}

OptionsPage* TabDlgSheet::OptionsPageAt(std::int16_t slot) const {
    // Null both for a slot out of range and for a page that is not an OptionsPage.
    return dynamic_cast<OptionsPage*>(GetPage(slot));
}

bool TabDlgSheet::ValidatePages() {
    for (std::int16_t slot = 0; slot < GetPageCount(); ++slot) {
        OptionsPage* page = OptionsPageAt(slot);
        if (page == nullptr || !GetTab(slot)->IsEnabled()) {
            continue;
        }
        if (svl::Window* refused = page->Validate()) {
            // The page comes forward first, because the refused control may be hidden on a page
            // behind and could not take the focus there.
            SelectPage(GetTab(slot));
            refused->GrabFocus();
            return false;
        }
    }
    return true;
}

void TabDlgSheet::OK() {
    if (!ValidatePages()) {
        return;
    }
    // Unlike validation, this pass includes the pages of disabled tabs, so their input is applied
    // unchecked.
    for (std::int16_t slot = 0; slot < GetPageCount(); ++slot) {
        if (OptionsPage* page = OptionsPageAt(slot)) {
            if (save_as_default_) {
                page->ApplyAsDefault();
            } else {
                page->Apply();
            }
        }
    }
    EndDialog(0);
}

std::int32_t TabDlgSheet::HelpContext() const {
    return svl::kHelpIndex;
}

void TabDlgSheet::Help() {
    svl::Help::Start(this, "LVWIN.HLP", HelpContext());
}
