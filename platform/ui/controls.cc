/*
 * Wraps toolkit widgets as the layer's controls. A concrete constructor makes its widget over
 * ContentWidget(parent) and hands it to Control, which sets the text, shows it if its window
 * already shows and ties a preceding label to it; the constructor body then connects toolkit
 * signals to lambdas that run the stored Link handlers. Text, entries, selection and range live in
 * the widget and are read back from it, while handlers and the parent pointer live in the control.
 * The lambdas hold the control's address, so it must stay in place as long as its widget can send
 * signals.
 */
#include "platform/ui/controls.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"
#include "platform/ui/driver_records.h"
#include "platform/ui/font_face.h"
#include "platform/ui/mnemonic.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/widget_text.h"

namespace svl {
namespace {

// A control's resource is found by its own id within the parent's key, so equal numbers in two
// windows stay apart.
ResId KeyIn(Window* parent, ResId id) {
    return parent == nullptr ? id : id.In(parent->GetResId());
}

// The cast is unchecked. It holds because a class names the toolkit type its own constructor made;
// ListBox, which has two, asks DropDown first.
template <typename Widget> Widget& As(const Window& window) {
    return *static_cast<Widget*>(window.GetWidget());
}

// Runs `handler` with `caller` when there is one.
void Call(const Link& handler, Window* caller) {
    if (handler)
        handler(caller);
}

// The scroll type of a slider action; "up" is towards the minimum.
ScrollType ScrollTypeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollType::kLineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollType::kLineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollType::kPageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollType::kPageDown;
    // Jumps to either end are neither a line nor a page, so they count as drags.
    case QAbstractSlider::SliderMove:
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum:
        return ScrollType::kDrag;
    default:
        return ScrollType::kDontKnow;
    }
}

// The two arrows of a SpinButton.
class SpinWidget : public QWidget {
public:
    // The widget is the toolkit parent of both buttons and deletes them with itself, so `up` and
    // `down` are valid as long as it is.
    explicit SpinWidget(QWidget* parent) : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        up = new QToolButton(this);
        up->setArrowType(Qt::UpArrow);
        up->setObjectName(QStringLiteral("up"));
        down = new QToolButton(this);
        down->setArrowType(Qt::DownArrow);
        down->setObjectName(QStringLiteral("down"));
        column->addWidget(up);
        column->addWidget(down);
    }

    QToolButton* up;
    QToolButton* down;
};

// A combo box is as high as its field: the height its resource gives
// takes in the list that drops down below it.
void FitComboHeight(QComboBox& combo) {
    // A fixed height also holds against later resizing. It comes from the size hint, which depends
    // on the font and on whether the field is editable, so it has to be worked out again when
    // either changes.
    combo.setFixedHeight(combo.sizeHint().height());
}

} // namespace

// The first control of a main window creates its central widget and later ones share it. Replacing
// that widget afterwards would delete the controls with it, since the main window owns it. A
// document window without an inner widget holds its controls itself.
QWidget* Control::ContentWidget(Window* parent) {
    QWidget* widget = parent->GetWidget();
    if (auto* main = qobject_cast<QMainWindow*>(widget)) {
        if (main->centralWidget() == nullptr)
            main->setCentralWidget(new QWidget(main));
        return main->centralWidget();
    }
    // A document window's controls lie inside its frame and title bar.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget);
        sub != nullptr && sub->widget() != nullptr)
        return sub->widget();
    return widget;
}

Control::Control(QWidget* widget, Window* parent, ResId id)
    : Window(widget, KeyIn(parent, id)), parent_(parent) {
    // The resource's text went to the window title; a control shows it.
    SetWidgetText(*widget, widget->windowTitle());
    // A control shows with its window: one made while the window already
    // shows would otherwise stay hidden until shown by name.
    if (QWidget* above = widget->parentWidget(); above != nullptr && above->isVisible())
        widget->show();
    // A label's mnemonic leads to the control made after it.
    if (widget->focusPolicy() == Qt::NoFocus || widget->parentWidget() == nullptr)
        return;
    // A new child goes to the end of children(), so the entry before it is the object made just
    // before: with a label at 2 and a new field at 3, the label gets the field as its buddy. A
    // label that already has a buddy keeps it. Widgets that take no focus returned above, so a
    // label followed by a group box stays without one.
    const QObjectList& siblings = widget->parentWidget()->children();
    const qsizetype at = siblings.indexOf(widget);
    if (at <= 0)
        return;
    if (auto* label = qobject_cast<QLabel*>(siblings[at - 1]);
        label != nullptr && label->buddy() == nullptr && label->pixmap().isNull())
        SetLabelBuddy(*label, *widget);
}

// A text is recorded only under a key that the driver's map already holds; this call adds no keys.
// Recording comes first and happens even when there is no widget to show the text.
void Control::SetText(const String& text) {
    auto& watched = GetDriverRecords().texts;
    if (const auto found = watched.find(GetResId()); found != watched.end())
        found->second.push_back(text);
    if (QWidget* widget = GetWidget())
        SetWidgetText(*widget, ToQString(text));
}

String Control::GetText() const {
    return GetWidget() == nullptr ? String() : FromQString(WidgetText(*GetWidget()));
}

void Control::SetControlFont(const Font& font) {
    if (GetWidget() == nullptr)
        return;
    // The new font changes the size hint, so the height fixed under the old one would no longer
    // fit the field. The cast finds both ComboBox and a drop-down ListBox.
    GetWidget()->setFont(ToolkitFont(font));
    if (auto* combo = qobject_cast<QComboBox*>(GetWidget()))
        FitComboHeight(*combo);
}

Size Control::GetCtrlTextSize(const String& text) const {
    if (GetWidget() == nullptr)
        return {};
    const QSize size = QFontMetrics(GetWidget()->font())
                           .size(Qt::TextSingleLine, WithoutMnemonics(ToQString(text)));
    return {size.width(), size.height()};
}

Size Control::CalcMinimumSize() const {
    if (GetWidget() == nullptr)
        return {};
    return {TextWidthNeeded(*GetWidget()), TextHeightNeeded(*GetWidget())};
}

PushButton::PushButton(Window* parent, ResId id)
    : Control(new QPushButton(ContentWidget(parent)), parent, id) {
    // In a dialog the toolkit makes push buttons auto-default, so whichever had the focus would
    // take Return from the OK button. Turning that off leaves the default to OKButton. The lambda
    // calls the virtual Click, so the overrides of OKButton and CancelButton run for a user's
    // click too.
    auto& button = As<QPushButton>(*this);
    button.setAutoDefault(false);
    QObject::connect(&button, &QPushButton::clicked, [this] { Click(); });
}

void PushButton::Click() {
    Call(click_, this);
}

// With auto-default off, the toolkit itself does not press a focused ordinary button on Return.
// Going through click() emits clicked and so takes the same path as the mouse. Other keys, and
// Return without the focus, go on to the base class.
void PushButton::KeyInput(const KeyEvent& event) {
    if (event.GetKeyCode().GetFullCode() == kKeyReturn && HasFocus() && IsEnabled()) {
        As<QPushButton>(*this).click();
        return;
    }
    Control::KeyInput(event);
}

OKButton::OKButton(Window* parent, ResId id) : PushButton(parent, id) {
    // A dialog's OK button answers Return wherever the focus is.
    if (parent != nullptr && qobject_cast<QDialog*>(parent->GetWidget()) != nullptr)
        As<QPushButton>(*this).setDefault(true);
}

// A click handler takes over completely: the dialog then stays open unless the handler ends it.
// Without a handler, a parent that is no ModalDialog makes the click do nothing.
void OKButton::Click() {
    if (GetClickHdl()) {
        PushButton::Click();
    } else if (auto* dialog = dynamic_cast<ModalDialog*>(GetParent())) {
        dialog->EndDialog(1);
    }
}

void CancelButton::Click() {
    if (GetClickHdl()) {
        PushButton::Click();
    } else if (auto* dialog = dynamic_cast<ModalDialog*>(GetParent())) {
        dialog->EndDialog(0);
    }
}

StateButton::StateButton(QWidget* button, Window* parent, ResId id) : Control(button, parent, id) {
    // clicked comes from a click and not from setChecked, so Check does not run the handler. A
    // radio button that loses its mark because another was clicked does not report either.
    QObject::connect(&As<QAbstractButton>(*this), &QAbstractButton::clicked,
                     [this] { Call(click_, this); });
}

void StateButton::Check(bool check) {
    As<QAbstractButton>(*this).setChecked(check);
}

bool StateButton::IsChecked() const {
    return As<QAbstractButton>(*this).isChecked();
}

RadioButton::RadioButton(Window* parent, ResId id)
    : StateButton(new QRadioButton(ContentWidget(parent)), parent, id) {}

CheckBox::CheckBox(Window* parent, ResId id)
    : StateButton(new QCheckBox(ContentWidget(parent)), parent, id) {}

TriStateBox::TriStateBox(Window* parent, ResId id)
    : StateButton(new QCheckBox(ContentWidget(parent)), parent, id) {
    As<QCheckBox>(*this).setTristate(true);
}

void TriStateBox::SetState(TriState state) {
    // The numbers of the two enums differ: kCheck is 1 and kDontKnow 2, while Qt::PartiallyChecked
    // is 1 and Qt::Checked 2. A plain cast would swap them, so the states are mapped by name here
    // and in GetState.
    As<QCheckBox>(*this).setCheckState(state == TriState::kCheck      ? Qt::Checked
                                       : state == TriState::kDontKnow ? Qt::PartiallyChecked
                                                                      : Qt::Unchecked);
}

TriState TriStateBox::GetState() const {
    switch (As<QCheckBox>(*this).checkState()) {
    case Qt::Checked:
        return TriState::kCheck;
    case Qt::PartiallyChecked:
        return TriState::kDontKnow;
    case Qt::Unchecked:
        break;
    }
    return TriState::kNoCheck;
}

Edit::Edit(Window* parent, ResId id) : Control(new QLineEdit(ContentWidget(parent)), parent, id) {
    // textEdited, unlike textChanged, is not sent for setText, so filling the field from the
    // program does not run the handler.
    QObject::connect(&As<QLineEdit>(*this), &QLineEdit::textEdited,
                     [this] { Call(modify_, this); });
}

void Edit::SelectAll() {
    As<QLineEdit>(*this).selectAll();
}

void Edit::Cut() {
    As<QLineEdit>(*this).cut();
}

void Edit::Copy() {
    As<QLineEdit>(*this).copy();
}

void Edit::Paste() {
    As<QLineEdit>(*this).paste();
}

void Edit::DeleteForward() {
    As<QLineEdit>(*this).del();
}

MultiLineEdit::MultiLineEdit(Window* parent, ResId id)
    : Control(new QPlainTextEdit(ContentWidget(parent)), parent, id) {
    // textChanged is sent for the program's changes too, so a handler that changes this field's
    // text is run again from within itself. The resource's text was set by Control before this
    // connection and is not reported.
    QObject::connect(&As<QPlainTextEdit>(*this), &QPlainTextEdit::textChanged,
                     [this] { Call(modify_, this); });
}

void MultiLineEdit::SetReadOnly(bool read_only) {
    As<QPlainTextEdit>(*this).setReadOnly(read_only);
}

void MultiLineEdit::SetSelection(std::int32_t start, std::int32_t end) {
    QPlainTextEdit& area = As<QPlainTextEdit>(*this);
    QTextCursor cursor = area.textCursor();
    // characterCount includes the closing paragraph mark, so "abc" counts 4 and the last position
    // is 3; an empty text gives 0. SetSelection(1, 9) thus selects 1 to 3. Without the clamp the
    // toolkit would refuse a position past the end and leave the cursor where it was.
    const std::int32_t last = area.document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    // textCursor() answers a copy, so the selection shows only once it is set back.
    area.setTextCursor(cursor);
}

// The lower end, whichever way the text was selected: after SetSelection(5, 2) this answers 2 and
// GetSelectionEnd 5, so the cursor's side cannot be told from them. With nothing selected both
// answer the cursor's position.
std::int32_t MultiLineEdit::GetSelectionStart() const {
    return As<QPlainTextEdit>(*this).textCursor().selectionStart();
}

std::int32_t MultiLineEdit::GetSelectionEnd() const {
    return As<QPlainTextEdit>(*this).textCursor().selectionEnd();
}

// Goes straight to the widget and not through SetText, so the driver's records do not get this
// text.
void MultiLineEdit::ReplaceSelection(const String& text) {
    As<QPlainTextEdit>(*this).insertPlainText(ToQString(text));
}

void MultiLineEdit::Cut() {
    As<QPlainTextEdit>(*this).cut();
}

void MultiLineEdit::Copy() {
    As<QPlainTextEdit>(*this).copy();
}

void MultiLineEdit::Paste() {
    As<QPlainTextEdit>(*this).paste();
}

void MultiLineEdit::DeleteForward() {
    QPlainTextEdit& area = As<QPlainTextEdit>(*this);
    QTextCursor cursor = area.textCursor();
    cursor.deleteChar();
    area.setTextCursor(cursor);
}

FixedText::FixedText(Window* parent, ResId id)
    : Control(new QLabel(ContentWidget(parent)), parent, id) {
    // The default format guesses, and would lay out a text that looks like HTML as rich text
    // instead of showing its characters.
    As<QLabel>(*this).setTextFormat(Qt::PlainText);
}

FixedBitmap::FixedBitmap(Window* parent, ResId id)
    : Control(new QLabel(ContentWidget(parent)), parent, id) {}

void FixedBitmap::SetBitmap(const Bitmap& bitmap) {
    // A label holding a picture is passed over when Control's constructor looks for a label to tie
    // to a new control.
    As<QLabel>(*this).setPixmap(bitmap.GetPixmap());
}

GroupBox::GroupBox(Window* parent, ResId id)
    : Control(new QGroupBox(ContentWidget(parent)), parent, id) {}

namespace {

// Runs before the base class is built, because Control needs the finished widget. The drop-down's
// height is fixed here already, so it holds against a taller rectangle set later.
QWidget* NewListBox(QWidget* parent, ListBoxKind kind) {
    if (kind == ListBoxKind::kList)
        return new QListWidget(parent);
    auto* combo = new QComboBox(parent);
    FitComboHeight(*combo);
    return combo;
}

// The field and list of a drop-down list box; none for a list.
QComboBox* DropDown(const Window& box) {
    // ListBox stores no kind; the widget's type is the record of it, and null means that
    // As<QListWidget> is valid.
    return qobject_cast<QComboBox*>(box.GetWidget());
}

} // namespace

ListBox::ListBox(Window* parent, ResId id, ListBoxKind kind)
    : Control(NewListBox(ContentWidget(parent), kind), parent, id) {
    // activated is sent for the user's choice, even of the entry already selected.
    // itemSelectionChanged also follows changes made by the program, which is why SelectEntryPos
    // blocks signals. A drop-down has no double click connected.
    if (QComboBox* combo = DropDown(*this)) {
        QObject::connect(combo, &QComboBox::activated, [this] { Call(select_, this); });
        return;
    }
    auto& list = As<QListWidget>(*this);
    QObject::connect(&list, &QListWidget::itemSelectionChanged, [this] { Call(select_, this); });
    QObject::connect(&list, &QListWidget::itemDoubleClicked, [this] { Call(double_click_, this); });
}

std::uint16_t ListBox::InsertEntry(const String& text, std::uint16_t position) {
    const int count = GetEntryCount();
    // kListBoxAppend (0xFFFF) is at or above any count and so becomes the row after the last
    // entry.
    const int row = position >= count ? count : position;
    if (QComboBox* combo = DropDown(*this)) {
        // The first entry would otherwise become the selection.
        const QSignalBlocker quiet(combo);
        const int selected = combo->currentIndex();
        combo->insertItem(row, ToQString(text));
        // The same entry stays selected: with 2 selected, inserting at 1 makes it 3, and inserting
        // at 3 leaves it 2. With none selected it stays none.
        combo->setCurrentIndex(selected < 0 ? -1 : selected + (row <= selected ? 1 : 0));
    } else {
        As<QListWidget>(*this).insertItem(row, ToQString(text));
    }
    return static_cast<std::uint16_t>(row);
}

// takeItem gives up ownership, so the item is deleted here. A position past the end does nothing:
// removeItem ignores it, and takeItem answers null, which delete accepts.
void ListBox::RemoveEntry(std::uint16_t position) {
    if (QComboBox* combo = DropDown(*this))
        combo->removeItem(position);
    else
        delete As<QListWidget>(*this).takeItem(position);
}

void ListBox::Clear() {
    if (QComboBox* combo = DropDown(*this))
        combo->clear();
    else
        As<QListWidget>(*this).clear();
}

std::uint16_t ListBox::GetEntryCount() const {
    if (const QComboBox* combo = DropDown(*this))
        return static_cast<std::uint16_t>(combo->count());
    return static_cast<std::uint16_t>(As<QListWidget>(*this).count());
}

String ListBox::GetEntry(std::uint16_t position) const {
    // Guards the list's item(), which is null past the end, and lets GetSelectEntry pass
    // kListBoxEntryNotFound straight in: 0xFFFF is never below the count, so no selection reads as
    // an empty text.
    if (position >= GetEntryCount())
        return String();
    if (const QComboBox* combo = DropDown(*this))
        return FromQString(combo->itemText(position));
    return FromQString(As<QListWidget>(*this).item(position)->text());
}

// Compares in the layer's own text after conversion; of equal entries the first is answered.
std::uint16_t ListBox::GetEntryPos(const String& text) const {
    for (std::uint16_t row = 0; row < GetEntryCount(); ++row) {
        if (GetEntry(row) == text)
            return row;
    }
    return kListBoxEntryNotFound;
}

void ListBox::SelectEntryPos(std::uint16_t position, bool select) {
    // The select handler is for the user's choices, not the program's.
    const QSignalBlocker quiet(GetWidget());
    if (QComboBox* combo = DropDown(*this)) {
        // setCurrentIndex with a row past the end would drop the selection, so such a position is
        // ignored. Deselecting an entry other than the selected one changes nothing.
        if (position >= combo->count())
            return;
        if (select)
            combo->setCurrentIndex(position);
        else if (combo->currentIndex() == position)
            combo->setCurrentIndex(-1);
        return;
    }
    if (QListWidgetItem* item = As<QListWidget>(*this).item(position))
        item->setSelected(select);
}

std::uint16_t ListBox::GetSelectEntryPos() const {
    if (const QComboBox* combo = DropDown(*this))
        return combo->currentIndex() < 0 ? kListBoxEntryNotFound
                                         : static_cast<std::uint16_t>(combo->currentIndex());
    // The toolkit's current row is the keyboard's place and can differ from the selected one,
    // since setSelected does not move it; so the items themselves are asked.
    const auto& list = As<QListWidget>(*this);
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected())
            return static_cast<std::uint16_t>(row);
    }
    return kListBoxEntryNotFound;
}

String ListBox::GetSelectEntry() const {
    return GetEntry(GetSelectEntryPos());
}

std::uint16_t ListBox::InsertEntry(const String& text, std::uint16_t bitmap,
                                   std::uint16_t position) {
    // SetEntry needs the row that was really used: kListBoxAppend itself would fail its range
    // check and leave the entry without a picture. The bitmap overload needs all three arguments;
    // InsertEntry(text, 7) means position 7.
    const std::uint16_t row = InsertEntry(text, position);
    SetEntry(row, text, bitmap);
    return row;
}

void ListBox::SetEntry(std::uint16_t position, const String& text, std::uint16_t bitmap) {
    if (position >= GetEntryCount())
        return;
    // The number is stored beside the icon because it cannot be got back from the picture.
    // setItemData writes Qt::UserRole by default, the same role the list uses, and GetEntryBitmap
    // reads it from there; an entry without it converts to 0.
    const QIcon icon(Bitmap(ResId{ResType::kBitmap, bitmap}).GetPixmap());
    if (QComboBox* combo = DropDown(*this)) {
        combo->setItemText(position, ToQString(text));
        combo->setItemIcon(position, icon);
        combo->setItemData(position, bitmap);
        return;
    }
    QListWidgetItem* item = As<QListWidget>(*this).item(position);
    item->setText(ToQString(text));
    item->setIcon(icon);
    item->setData(Qt::UserRole, bitmap);
}

std::uint16_t ListBox::GetEntryBitmap(std::uint16_t position) const {
    if (position >= GetEntryCount())
        return 0;
    if (const QComboBox* combo = DropDown(*this))
        return static_cast<std::uint16_t>(combo->itemData(position).toUInt());
    return static_cast<std::uint16_t>(
        As<QListWidget>(*this).item(position)->data(Qt::UserRole).toUInt());
}

void PlaceInside(Window& control, Window& container) {
    QWidget& widget = *control.GetWidget();
    // Reparenting hides a widget, so its state is read first and restored after. isHidden is the
    // control's own setting: in a window not yet shown it is false, and the control then appears
    // with its container. GetParent still answers the original window, so an OK button placed in a
    // panel still ends its dialog.
    const bool hidden = widget.isHidden();
    widget.setParent(container.GetWidget());
    widget.setHidden(hidden);
}

ComboBox::ComboBox(Window* parent, ResId id)
    : Control(new QComboBox(ContentWidget(parent)), parent, id) {
    auto& combo = As<QComboBox>(*this);
    // Comes first: it creates the line edit connected below and changes the size hint that the
    // height is taken from. NoInsert keeps Return in the field from adding the typed text to the
    // list.
    combo.setEditable(true);
    FitComboHeight(combo);
    combo.setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(&combo, &QComboBox::activated, [this] { Call(select_, this); });
    QObject::connect(combo.lineEdit(), &QLineEdit::textEdited, [this] { Call(modify_, this); });
}

std::uint16_t ComboBox::InsertEntry(const String& text, std::uint16_t position) {
    auto& combo = As<QComboBox>(*this);
    const int row = position >= combo.count() ? combo.count() : position;
    // Inserting into an empty box would select the entry and change the text.
    const QString kept = combo.currentText();
    combo.insertItem(row, ToQString(text));
    // Restoring the text sends no textEdited, so the modify handler does not run; the same holds
    // in RemoveEntry and Clear.
    combo.setEditText(kept);
    return static_cast<std::uint16_t>(row);
}

void ComboBox::RemoveEntry(std::uint16_t position) {
    auto& combo = As<QComboBox>(*this);
    // Removing the current entry would put another one's text in the field.
    const QString kept = combo.currentText();
    combo.removeItem(position);
    combo.setEditText(kept);
}

void ComboBox::Clear() {
    auto& combo = As<QComboBox>(*this);
    // Clearing the list empties the field with it, so the typed text is put back.
    const QString kept = combo.currentText();
    combo.clear();
    combo.setEditText(kept);
}

std::uint16_t ComboBox::GetEntryCount() const {
    return static_cast<std::uint16_t>(As<QComboBox>(*this).count());
}

String ComboBox::GetEntry(std::uint16_t position) const {
    const auto& combo = As<QComboBox>(*this);
    return position < combo.count() ? FromQString(combo.itemText(position)) : String();
}

std::uint16_t ComboBox::GetEntryPos(const String& text) const {
    const int row = As<QComboBox>(*this).findText(ToQString(text), Qt::MatchExactly);
    return row < 0 ? kListBoxEntryNotFound : static_cast<std::uint16_t>(row);
}

ScrollBar::ScrollBar(Window* parent, ResId id)
    : Control(new QScrollBar(ContentWidget(parent)), parent, id) {
    auto& bar = As<QScrollBar>(*this);
    // Needs the size set from the resource, so it follows the base constructor; a square bar
    // becomes horizontal.
    bar.setOrientation(bar.height() > bar.width() ? Qt::Vertical : Qt::Horizontal);
    QObject::connect(&bar, &QScrollBar::actionTriggered, [this, &bar](int action) {
        // The action's new position is set after this signal.
        const ScrollType type = ScrollTypeOf(action);
        // Queued, the handler runs once the value is in place: stepping from 10 by a line of 1,
        // GetThumbPos still answers 10 during the signal and 11 in the handler. The type is set in
        // the same call, so GetType matches the action being reported. With the bar as context, a
        // pending call is dropped if the bar is destroyed.
        QMetaObject::invokeMethod(
            &bar,
            [this, type] {
                type_ = type;
                Call(scroll_, this);
            },
            Qt::QueuedConnection);
    });
}

// A maximum below the minimum leaves the minimum as the one legal value.
void ScrollBar::SetRange(std::int32_t minimum, std::int32_t maximum) {
    As<QScrollBar>(*this).setRange(minimum, maximum);
}

std::int32_t ScrollBar::GetRangeMin() const {
    return As<QScrollBar>(*this).minimum();
}

std::int32_t ScrollBar::GetRangeMax() const {
    return As<QScrollBar>(*this).maximum();
}

// The toolkit cuts the value to the present range, so the range goes first: under the default 0 to
// 99, position 500 becomes 99 and stays there when the range grows. setValue triggers no action,
// so the scroll handler does not run.
void ScrollBar::SetThumbPos(std::int32_t position) {
    As<QScrollBar>(*this).setValue(position);
}

std::int32_t ScrollBar::GetThumbPos() const {
    return As<QScrollBar>(*this).value();
}

void ScrollBar::SetLineSize(std::int32_t size) {
    As<QScrollBar>(*this).setSingleStep(size);
}

void ScrollBar::SetPageSize(std::int32_t size) {
    As<QScrollBar>(*this).setPageStep(size);
}

// Writes the same page step as SetPageSize, so the later call of the two counts, both for the page
// jump and for the thumb's length.
void ScrollBar::SetVisibleSize(std::int32_t size) {
    As<QScrollBar>(*this).setPageStep(size);
}

SpinButton::SpinButton(Window* parent, ResId id)
    : Control(new SpinWidget(ContentWidget(parent)), parent, id) {
    // Holds no value of its own; counting up or down is left to the two handlers.
    auto& spin = As<SpinWidget>(*this);
    QObject::connect(spin.up, &QToolButton::clicked, [this] { Call(up_, this); });
    QObject::connect(spin.down, &QToolButton::clicked, [this] { Call(down_, this); });
}

} // namespace svl
