/*
 * Wraps Qt widgets as buttons, static texts, list boxes and report lists. Each constructor makes
 * the widget as a child of the parent's widget and attaches it under its key and identifier;
 * buttons, and list boxes that ask for it, also connect Qt signals to the parent's OnCommand.
 * Later calls get the widget back from the window by a static cast and work on it directly, so
 * texts, selection and item values live in the widget. Calls that add, remove or select list
 * entries block the widget's signals meanwhile, so that the program's own changes do not come back
 * as commands.
 */
#include "platform/ui/mfc/controls.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVariant>

#include "platform/ui/mfc/control_key.h"
#include "platform/ui/qt_text.h"

namespace mfc {
namespace {

// The cast is unchecked and the result dereferenced: the window must hold a live QListWidget.
QListWidget& List(const CWnd& window) {
    return *static_cast<QListWidget*>(window.GetWidget());
}

QTreeWidget& Report(const CWnd& window) {
    return *static_cast<QTreeWidget*>(window.GetWidget());
}

} // namespace

CButton::CButton(CWnd& parent, int id, const String& text, ButtonKind kind) {
    QAbstractButton* button = nullptr;
    svl::ResType type = svl::ResType::kPushButton;
    if (kind == ButtonKind::kCheckBox) {
        button = new QCheckBox(parent.GetWidget());
        type = svl::ResType::kCheckBox;
    } else if (kind == ButtonKind::kRadioButton) {
        button = new QRadioButton(parent.GetWidget());
        type = svl::ResType::kRadioButton;
    } else {
        // Return presses the push button that has the focus, which stands
        // in for the default button while it has it; from any other
        // control Return presses the default button.
        auto* push = new QPushButton(parent.GetWidget());
        push->setAutoDefault(true);
        button = push;
    }
    Attach(button, ControlKeyIn(parent, type, id), &parent, id);
    SetWindowText(text);
    // Qt sends clicked for a click and not for setChecked, so SetCheck raises no command. When a
    // click on one radio button unchecks another, only the clicked one reports.
    QObject::connect(button, &QAbstractButton::clicked,
                     [this] { GetParent()->OnCommand(GetDlgCtrlID(), BN_CLICKED); });
}

int CButton::GetCheck() const {
    const auto* button = static_cast<const QAbstractButton*>(GetWidget());
    // Without a widget the answer is BST_UNCHECKED.
    return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    // A push button is not checkable and ignores the call. A value other than BST_CHECKED
    // unchecks, but Qt keeps the checked radio button of a group checked until another one is
    // checked in its place.
    if (auto* button = static_cast<QAbstractButton*>(GetWidget()); button->isCheckable())
        button->setChecked(check == BST_CHECKED);
}

CStatic::CStatic(CWnd& parent, int id, const String& text) {
    auto* label = new QLabel(parent.GetWidget());
    // Text with '<' or '&lt;' in it shows as written and is not read as markup.
    label->setTextFormat(Qt::PlainText);
    Attach(label, ControlKeyIn(parent, svl::ResType::kFixedText, id), &parent, id);
    SetWindowText(text);
}

CListBox::CListBox(CWnd& parent, int id, std::uint32_t style) : style_(style) {
    auto* list = new QListWidget(parent.GetWidget());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    Attach(list, ControlKeyIn(parent, svl::ResType::kListBox, id), &parent, id);
    // The style is read here once for notification; without LBS_NOTIFY the parent hears nothing
    // from the list.
    if (style_ & LBS_NOTIFY) {
        QObject::connect(list, &QListWidget::itemSelectionChanged,
                         [this] { GetParent()->OnCommand(GetDlgCtrlID(), LBN_SELCHANGE); });
        QObject::connect(list, &QListWidget::itemDoubleClicked,
                         [this] { GetParent()->OnCommand(GetDlgCtrlID(), LBN_DBLCLK); });
    }
}

int CListBox::AddString(const String& text) {
    QListWidget& list = List(*this);
    int row = list.count();
    if (style_ & LBS_SORT) {
        const QString wanted = svl::ToQString(text);
        row = 0;
        // Finds the first item that sorts after the new text. As equal texts are stepped over,
        // "banana" added to "apple", "Banana", "cherry" goes to row 2, behind its equal. The scan
        // relies on the list being in order already, which InsertString does not check.
        while (row < list.count() &&
               list.item(row)->text().compare(wanted, Qt::CaseInsensitive) <= 0)
            ++row;
    }
    return InsertString(row, text);
}

int CListBox::InsertString(int index, const String& text) {
    QListWidget& list = List(*this);
    // An index equal to the count is accepted and appends, as -1 does.
    if (index > list.count() || index < -1)
        return LB_ERR;
    const int row = index == -1 ? list.count() : index;
    const QSignalBlocker quiet(&list);
    auto* item = new QListWidgetItem(svl::ToQString(text));
    // The item's value starts at 0, so GetItemData has an answer before SetItemData was called.
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(0));
    list.insertItem(row, item);
    return row;
}

int CListBox::DeleteString(int index) {
    QListWidget& list = List(*this);
    if (index < 0 || index >= list.count())
        return LB_ERR;
    const QSignalBlocker quiet(&list);
    // takeItem takes the item out of the widget and hands over its ownership, so it has to be
    // deleted here.
    delete list.takeItem(index);
    return list.count();
}

void CListBox::ResetContent() {
    QListWidget& list = List(*this);
    const QSignalBlocker quiet(&list);
    list.clear();
}

int CListBox::GetCount() const {
    return List(*this).count();
}

String CListBox::GetText(int index) const {
    // Negative positions are sorted out here; for one past the end QListWidget::item answers null
    // itself.
    const QListWidgetItem* item = index < 0 ? nullptr : List(*this).item(index);
    return item == nullptr ? String() : svl::FromQString(item->text());
}

int CListBox::SetItemData(int index, std::intptr_t data) {
    QListWidgetItem* item = index < 0 ? nullptr : List(*this).item(index);
    if (item == nullptr)
        return LB_ERR;
    // The value is stored as a qlonglong, wide enough for a pointer-sized number, and GetItemData
    // casts it back.
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    return 0;
}

std::intptr_t CListBox::GetItemData(int index) const {
    const QListWidgetItem* item = index < 0 ? nullptr : List(*this).item(index);
    // A stored value equal to LB_ERR looks the same to the caller as a position without an item.
    if (item == nullptr)
        return LB_ERR;
    return static_cast<std::intptr_t>(item->data(Qt::UserRole).toLongLong());
}

int CListBox::SetCurSel(int index) {
    QListWidget& list = List(*this);
    const QSignalBlocker quiet(&list);
    // Clearing answers LB_ERR although it succeeds, as the Windows list box message does, so the
    // result does not tell it from a bad position.
    if (index == -1) {
        list.clearSelection();
        return LB_ERR;
    }
    if (index < 0 || index >= list.count())
        return LB_ERR;
    list.setCurrentRow(index);
    // Qt keeps the current row and the selection apart. GetCurSel reads the selection, so the item
    // is selected explicitly as well.
    list.item(index)->setSelected(true);
    return index;
}

int CListBox::GetCurSel() const {
    const QListWidget& list = List(*this);
    // Looks for the selected item rather than asking for the current row, because clearSelection
    // leaves the current row where it was.
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected())
            return row;
    }
    return LB_ERR;
}

// A tree widget made to look like a flat table: no root decoration and no expanding. It starts
// without columns, takes its key under kListBox as CListBox does, and sends the parent no
// commands.
CListCtrl::CListCtrl(CWnd& parent, int id) {
    auto* report = new QTreeWidget(parent.GetWidget());
    report->setRootIsDecorated(false);
    report->setItemsExpandable(false);
    report->setUniformRowHeights(true);
    report->setSelectionMode(QAbstractItemView::SingleSelection);
    report->setColumnCount(0);
    report->header()->setStretchLastSection(false);
    Attach(report, ControlKeyIn(parent, svl::ResType::kListBox, id), &parent, id);
}

// Qt's column count only grows at the right end, so a column in the middle is made by adding one
// there and moving titles and cells over. Inserting "Type" at 1 into "Name", "Size" gives "Name",
// "Type", "Size", and in each row the cell at 1 moves to 2 and cell 1 is emptied.
int CListCtrl::InsertColumn(int column, const String& title, int width) {
    QTreeWidget& report = Report(*this);
    const int count = report.columnCount();
    const int at = column < 0 || column > count ? count : column;
    QStringList titles;
    // The titles are collected before the count changes, then all are set again with the new one
    // in its place.
    for (int i = 0; i < count; ++i)
        titles << report.headerItem()->text(i);
    titles.insert(at, svl::ToQString(title));
    report.setColumnCount(count + 1);
    report.setHeaderLabels(titles);
    for (int row = 0; row < report.topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = report.topLevelItem(row);
        // Runs from the right so that each cell is copied before it is overwritten.
        for (int i = count; i > at; --i)
            item->setText(i, item->text(i - 1));
        item->setText(at, QString());
    }
    report.setColumnWidth(at, width);
    return at;
}

void CListCtrl::SetColumnWidth(int column, int width) {
    QTreeWidget& report = Report(*this);
    if (column >= 0 && column < report.columnCount())
        report.setColumnWidth(column, width);
}

int CListCtrl::GetColumnCount() const {
    return Report(*this).columnCount();
}

String CListCtrl::GetColumnTitle(int column) const {
    const QTreeWidget& report = Report(*this);
    if (column < 0 || column >= report.columnCount())
        return String();
    return svl::FromQString(report.headerItem()->text(column));
}

int CListCtrl::InsertItem(int item, const String& text) {
    QTreeWidget& report = Report(*this);
    const int count = report.topLevelItemCount();
    // A position outside the list means the end: with 3 rows, both -1 and 7 insert at 3.
    const int at = item < 0 || item > count ? count : item;
    const QSignalBlocker quiet(&report);
    auto* row = new QTreeWidgetItem();
    row->setText(0, svl::ToQString(text));
    // The tree widget owns the row from here on.
    report.insertTopLevelItem(at, row);
    return at;
}

bool CListCtrl::SetItemText(int item, int column, const String& text) {
    QTreeWidget& report = Report(*this);
    QTreeWidgetItem* row = item < 0 ? nullptr : report.topLevelItem(item);
    // Both the row and the column are checked, because an item would accept text for a column the
    // list does not have.
    if (row == nullptr || column < 0 || column >= report.columnCount())
        return false;
    row->setText(column, svl::ToQString(text));
    return true;
}

String CListCtrl::GetItemText(int item, int column) const {
    const QTreeWidget& report = Report(*this);
    const QTreeWidgetItem* row = item < 0 ? nullptr : report.topLevelItem(item);
    if (row == nullptr || column < 0 || column >= report.columnCount())
        return String();
    return svl::FromQString(row->text(column));
}

int CListCtrl::GetItemCount() const {
    return Report(*this).topLevelItemCount();
}

void CListCtrl::DeleteAllItems() {
    QTreeWidget& report = Report(*this);
    const QSignalBlocker quiet(&report);
    // Removes the rows; the columns and their titles stay.
    report.clear();
}

} // namespace mfc
