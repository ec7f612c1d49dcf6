// The report-view list of the MFC-shaped face, as the test driver reads it.
#include <gtest/gtest.h>

#include "platform/ui/application.h"
#include "platform/ui/mfc/dialog.h"
#include "platform/ui/mfc/testing/report_rows.h"
#include "platform/ui/mfc/win_app.h"
#include "platform/ui/testing/ui_driver.h"

namespace {

using svl::ResId;
using svl::ResType;
using svl::String;

constexpr int kDialog = 210;
constexpr int kReport = 1000;

// Built once, on first use, and shared by the dialogs made from it.
const mfc::DialogTemplate& Template() {
    static const mfc::DialogTemplate dialog{
        kDialog,
        "Files",
        200,
        150,
        {{mfc::ControlKind::kListCtrl, kReport, "", 5, 5, 190, 110},
         {mfc::ControlKind::kDefaultButton, mfc::IDOK, "OK", 140, 125, 50, 15}}};
    return dialog;
}

// The driver knows a report-view list by the list box type, so the key uses kListBox although the
// template says kListCtrl.
ResId Report() {
    return ResId{ResType::kListBox, kReport}.In({ResType::kModalDialog, kDialog});
}

class MfcListCtrlTest : public testing::Test {
protected:
    svl::Application application;
    mfc::CWinApp app{"Sample"};
    svl::testing::UiDriver driver;
};

TEST_F(MfcListCtrlTest, ColumnsAndRowsKeepTheirPlacesAsInserted) {
    mfc::CDialog dialog(Template(), nullptr);
    // The list can be filled before DoModal, as the controls already exist once the dialog is
    // constructed.
    mfc::CListCtrl& list = *dialog.GetListCtrl(kReport);
    EXPECT_EQ(list.InsertColumn(0, "Version", 103), 0);
    // A column inserted before another moves its cells along.
    EXPECT_EQ(list.InsertItem(0, "1.0"), 0);
    // "Version" moves from column 0 to 1, and the "1.0" already entered must move with it.
    EXPECT_EQ(list.InsertColumn(0, "Name", 200), 0);
    EXPECT_EQ(list.GetItemText(0, 1), String("1.0"));
    EXPECT_TRUE(list.SetItemText(0, 0, "b.so"));
    // Goes in above "b.so", which becomes row 1.
    EXPECT_EQ(list.InsertItem(0, "a.so"), 0);
    // 99 is past the end, so the item is appended and the real row, 2, is returned.
    EXPECT_EQ(list.InsertItem(99, "c.so"), 2);
    EXPECT_TRUE(list.SetItemText(2, 1, "3.0"));
    // Three rows and two columns make row 3 and column 2 the first invalid ones. Writing there
    // fails, and reading out of range gives an empty string.
    EXPECT_FALSE(list.SetItemText(3, 1, "none"));
    EXPECT_FALSE(list.SetItemText(0, 2, "none"));
    EXPECT_EQ(list.GetItemText(5, 0), String());
    EXPECT_EQ(list.GetColumnTitle(2), String());

    driver.WhenShown({ResType::kModalDialog, kDialog}, [&] {
        const auto view = mfc::testing::ReportRows(Report());
        EXPECT_EQ(view.titles, (std::vector<String>{"Name", "Version"}));
        // "a.so" never got a version, so its second cell is empty.
        const std::vector<std::vector<String>> rows{{"a.so", ""}, {"b.so", "1.0"}, {"c.so", "3.0"}};
        EXPECT_EQ(view.rows, rows);
        dialog.EndDialog(mfc::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), mfc::IDOK);
    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
    // Deleting the items leaves the columns in place.
    EXPECT_EQ(list.GetColumnCount(), 2);
}

} // namespace
