/*
 * Lets a test act as the user: it answers the dialogs that open and sends keys, mouse events and
 * choices to widgets found by resource key. While a driver lives, its event filter on the
 * application records boxes, file dialogs and keyed windows as they show, and posts the answer or
 * action to the event loop. Answers come from queues, so a test has to fill them before it runs
 * the code that opens the dialog. The driver also puts the timer queue on a manual clock and
 * redirects printing, both process-wide settings that its destructor takes back.
 */
#include "platform/ui/testing/ui_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "platform/system_name.h"
#include "platform/ui/driver_records.h"
#include "platform/ui/file_dialog_filters.h"
#include "platform/ui/front_window.h"
#include "platform/ui/key_translation.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/print_target.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/testing/find_widget.h"
#include "platform/ui/timer_queue.h"
#include "platform/ui/widget_text.h"
#include "platform/ui/window_ids.h"

namespace svl::testing {
namespace {

// The drop-down list (a combo box without a field to type in) of `id`;
// none for any other control.
QComboBox* DropDownList(ResId id) {
    // qobject_cast passes null through, so a missing widget and one of another class both end as
    // null.
    auto* box = qobject_cast<QComboBox*>(FindWidget(id));
    return box != nullptr && !box->isEditable() ? box : nullptr;
}

// The answer a box's button gives: the layer's boxes mark theirs; the
// toolkit's own boxes (a file dialog's questions) have standard buttons.
std::int32_t AnswerOf(QMessageBox& box, QAbstractButton& button) {
    const QVariant marked = button.property("svlAnswer");
    if (marked.isValid())
        return marked.toInt();
    switch (box.standardButton(&button)) {
    case QMessageBox::Ok:
        return kRetOk;
    case QMessageBox::Yes:
        return kRetYes;
    case QMessageBox::No:
        return kRetNo;
    default:
        // Any other button counts as Cancel, so a queued kRetCancel clicks the first such button
        // in the box's own order.
        return kRetCancel;
    }
}

// Runs `answer` with the widget from the event loop, unless it went first.
template <typename Widget, typename Answer>
void AnswerLater(QObject* context, Widget* widget, Answer answer) {
    // The QPointer turns null when the widget is deleted, so a late timer finds nothing to answer
    // instead of a dangling pointer.
    QPointer<Widget> guarded = widget;
    // The zero timer waits until an event loop runs, which for a modal dialog is its own loop,
    // entered after the show event has been delivered. With `context` destroyed first, the call is
    // dropped.
    QTimer::singleShot(0, context, [guarded, answer] {
        if (guarded != nullptr)
            answer(*guarded);
    });
}

} // namespace

// A QObject, so that it can be the application's event filter and the context of the posted calls:
// those still waiting are dropped when it is destroyed.
struct UiDriver::State : QObject {
    std::deque<std::int32_t> answers;
    // An entry without a value stands for cancelling the dialog.
    std::deque<std::optional<String>> files;
    std::deque<PrintAnswer> print_answers;
    std::vector<ShownBox> boxes;
    std::vector<ShownWindow> windows;
    std::vector<ShownFileDialog> file_dialogs;
    // Actions for one show each, searched in the order they were added.
    std::vector<std::pair<ResId, std::function<void()>>> pending;
    // Runs for a shown window that no pending entry matches, and stays set until it is replaced.
    std::function<void(ResId)> any_shown;

    void Answer(QMessageBox& box) {
        // With nothing queued the box is asked to close, so that a box the test did not expect is
        // not left waiting for an answer.
        if (answers.empty()) {
            box.close();
            return;
        }
        const std::int32_t answer = answers.front();
        // Taken off the queue before the click, because the click may run code that opens the next
        // box, and that one needs the next answer.
        answers.pop_front();
        for (QAbstractButton* button : box.buttons()) {
            if (AnswerOf(box, *button) == answer) {
                button->click();
                return;
            }
        }
        // No button gives the queued answer: the answer is used up all the same and the box is
        // asked to close.
        box.close();
    }

    // Types the queued name into the dialog and confirms it, as a user
    // would; a dialog that stays open (a file not found, an existing file
    // not to be replaced) takes the next answer.
    void Answer(QFileDialog& dialog) {
        // An empty queue and a queued cancel both reject the dialog, but only the cancel uses up
        // an entry.
        if (files.empty() || !files.front()) {
            if (!files.empty())
                files.pop_front();
            dialog.reject();
            return;
        }
        const std::string name = platform::SystemName(files.front()->Bytes());
        // Removed before the dialog is confirmed, since its checks may open a question and handle
        // further events meanwhile.
        files.pop_front();
        dialog.selectFile(QString::fromUtf8(name.c_str()));
        // The dialog's own checks run, as when the user confirms.
        static_cast<QDialog&>(dialog).accept();
        // Each further round uses up one more entry, and an empty queue rejects the dialog, so the
        // retries end.
        if (dialog.isVisible())
            AnswerLater(this, &dialog, [this](QFileDialog& open) { Answer(open); });
    }

    void Answer(QDialog& dialog) {
        // Any answer but kRetOk cancels the dialog, as does an empty queue; the number of copies
        // matters for kRetOk alone.
        if (print_answers.empty() || print_answers.front().answer != kRetOk) {
            if (!print_answers.empty())
                print_answers.pop_front();
            dialog.reject();
            return;
        }
        // The field is found by its object name; a dialog without it is accepted with the queued
        // number unused.
        if (auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies")))
            copies->setValue(print_answers.front().copies);
        print_answers.pop_front();
        dialog.accept();
    }

    // Installed on the application, it sees the events of every object and acts on the show events
    // of widgets alone. Each path returns false, so the event still reaches its widget. Message
    // boxes, file dialogs and print dialogs are sorted out first and so never count as keyed
    // windows.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            // Recorded at the show event, before any answer, so a box appears in the list even
            // when no answer was queued for it.
            boxes.push_back({box->property("svlBits").toInt(), FromQString(box->text()),
                             FromQString(box->windowTitle())});
            AnswerLater(this, box, [this](QMessageBox& shown) { Answer(shown); });
            return false;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
            ShownFileDialog shown{FromQString(dialog->windowTitle()), {}, {}};
            const QStringList names = FilterNames(*dialog);
            for (const QString& name : names)
                shown.filters.push_back(FromQString(name));
            const qsizetype chosen = ChosenFilter(*dialog);
            // An index outside the names leaves the current filter empty.
            if (chosen >= 0 && chosen < names.size())
                shown.current_filter = FromQString(names[chosen]);
            file_dialogs.push_back(std::move(shown));
            AnswerLater(this, dialog, [this](QFileDialog& open) { Answer(open); });
            return false;
        }
        // The cast below is unchecked and relies on these two names being given to dialogs alone.
        if (widget->objectName() == "svlPrintDialog" || widget->objectName() == "svlPrinterSetup") {
            AnswerLater(this, static_cast<QDialog*>(widget),
                        [this](QDialog& open) { Answer(open); });
            return false;
        }
        // Top-level windows, and the document windows inside a frame.
        ResId id;
        // Child controls get show events too; only top-level windows and MDI document windows that
        // carry a resource key are recorded.
        if (!(widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget) != nullptr) ||
            !WidgetResId(*widget, id))
            return false;
        windows.push_back({id, FromQString(widget->windowTitle())});
        for (auto entry = pending.begin(); entry != pending.end(); ++entry) {
            if (entry->first == id) {
                // The action is moved into the timer and its entry erased, so it runs for one show
                // only. With two entries for a key, the first show takes the older one and the
                // second show the other. The return keeps the general action from running as well.
                QTimer::singleShot(0, this, std::move(entry->second));
                pending.erase(entry);
                return false;
            }
        }
        // The timer gets a copy of the action, so replacing it before the timer fires does not
        // change the call already posted.
        if (any_shown)
            QTimer::singleShot(0, this, [action = any_shown, id] { action(id); });
        return false;
    }
};

// Needs the QApplication to exist. Records and print target are reset first, so counts and lists
// start empty whatever ran before. Clock, records and print target are shared by the whole
// process, so two drivers alive together would reset each other's state.
UiDriver::UiDriver() : state_(std::make_unique<State>()) {
    GetDriverRecords() = DriverRecords();
    qApp->installEventFilter(state_.get());
    TimerQueue::Get().UseManualClock(true);
    PrintTarget& target = GetPrintTarget();
    target = PrintTarget();
    target.redirected = true;
}

// The state still exists while the body runs and is freed after it, so the filter is removed
// before its object goes.
UiDriver::~UiDriver() {
    GetDriverRecords() = DriverRecords();
    GetPrintTarget() = PrintTarget();
    TimerQueue::Get().UseManualClock(false);
    qApp->removeEventFilter(state_.get());
}

void UiDriver::QueueFile(const String& path) {
    state_->files.emplace_back(path);
}

void UiDriver::QueueFileCancel() {
    state_->files.emplace_back(std::nullopt);
}

// Refers to the live list, which grows as dialogs show; a later show may move its elements.
const std::vector<ShownFileDialog>& UiDriver::FileDialogs() const {
    return state_->file_dialogs;
}

void UiDriver::UsePdfPrinter(const std::string& directory, const String& name) {
    // Changes the name and the directory only: printing stays redirected and the files and jobs
    // recorded so far are kept.
    PrintTarget& target = GetPrintTarget();
    target.printer_name = name.Bytes();
    target.directory = directory;
}

const std::vector<std::string>& UiDriver::PrintedFiles() const {
    return GetPrintTarget().printed;
}

const std::vector<PrintedJob>& UiDriver::RecordedJobs() const {
    return GetPrintTarget().jobs;
}

void UiDriver::QueuePrintAnswer(std::int32_t answer, int copies) {
    state_->print_answers.push_back({answer, copies});
}

void UiDriver::AdvanceClock(std::uint64_t milliseconds) {
    TimerQueue::Get().AdvanceManualClock(milliseconds);
}

std::uint64_t UiDriver::Now() const {
    return TimerQueue::Get().Now();
}

std::uint32_t UiDriver::BeepCount() const {
    return GetDriverRecords().beeps;
}

std::uint32_t UiDriver::EventWaitCount() const {
    return GetDriverRecords().event_waits;
}

void UiDriver::WatchText(ResId id) {
    // try_emplace leaves an existing entry alone, so watching a key twice loses none of its texts.
    GetDriverRecords().texts.try_emplace(id);
}

std::vector<String> UiDriver::WatchedTexts(ResId id) const {
    const auto& texts = GetDriverRecords().texts;
    const auto found = texts.find(id);
    // A key that is not watched gives the same empty list as one without texts so far.
    return found == texts.end() ? std::vector<String>() : found->second;
}

void UiDriver::QueueAnswer(std::int32_t answer) {
    state_->answers.push_back(answer);
}

const std::vector<ShownBox>& UiDriver::Boxes() const {
    return state_->boxes;
}

const std::vector<ShownWindow>& UiDriver::ShownWindows() const {
    return state_->windows;
}

// Has to be set before the window shows, since only a later show event sets it off.
void UiDriver::WhenShown(ResId id, std::function<void()> action) {
    state_->pending.emplace_back(id, std::move(action));
}

void UiDriver::WhenAnyShown(std::function<void(ResId)> action) {
    state_->any_shown = std::move(action);
}

bool UiDriver::Exists(ResId id) const {
    return FindWidget(id) != nullptr;
}

bool UiDriver::IsVisible(ResId id) const {
    const QWidget* widget = FindWidget(id);
    return widget != nullptr && widget->isVisible();
}

bool UiDriver::IsEnabled(ResId id) const {
    const QWidget* widget = FindWidget(id);
    return widget != nullptr && widget->isEnabled();
}

bool UiDriver::IsMaximized(ResId id) const {
    // The state is a set of flags, so the maximized bit is tested by itself.
    const QWidget* widget = FindWidget(id);
    return widget != nullptr && (widget->windowState() & Qt::WindowMaximized) != 0;
}

String UiDriver::GetTitle(ResId id) const {
    const QWidget* widget = FindWidget(id);
    return widget == nullptr ? String() : FromQString(widget->windowTitle());
}

String UiDriver::GetText(ResId id) const {
    const QWidget* widget = FindWidget(id);
    return widget == nullptr ? String() : FromQString(WidgetText(*widget));
}

bool UiDriver::IsChecked(ResId id) const {
    const auto* button = qobject_cast<const QAbstractButton*>(FindWidget(id));
    return button != nullptr && button->isChecked();
}

namespace {

// Whether the window that holds `widget` has become the program's active
// one within two seconds (at once offscreen; on a display, once the window
// manager said so and the toolkit has handled it). The toolkit's own test
// of a window's activity counts a dialog active while the window it stands
// over is, before the dialog has the keys: only the application's active
// window tells.
bool BecomesActive(const QPointer<QWidget>& widget) {
    // A deleted widget ends the wait at once instead of running it to the limit; the last test of
    // the return then makes the result false.
    const auto active = [&widget] {
        return widget == nullptr || QApplication::activeWindow() == widget->window();
    };
    return widget != nullptr && widget->isVisible() && QTest::qWaitFor(active, 2000) &&
           widget != nullptr;
}

// Makes the window that holds `widget` the active one, as a click on its
// title does.
void ActivateWindowOf(QWidget& widget) {
    QWidget* window = widget.window();
    // An active window needs no wait. Otherwise the result of the wait is dropped, so after two
    // seconds without activation the caller goes on and sends its events anyway.
    if (window->isVisible() && QApplication::activeWindow() != window) {
        BringToFront(*window);
        (void)BecomesActive(window);
    }
}

void PressOn(QWidget* widget, KeyCode key) {
    QTest::keyClick(widget, ToQtKey(key), ToQtModifiers(key));
    // A mnemonic clicks its button a moment later, as the button is seen
    // pressed: the click comes before the next key.
    const auto pressed = [widget] {
        const QList<QAbstractButton*> buttons = widget->window()->findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const QAbstractButton* button) { return button->isDown(); });
    };
    // Waits in steps of 10 milliseconds, 100 at most, so a button that stays down holds up the
    // test for about a second and no longer.
    for (int wait = 0; wait < 100 && pressed(); ++wait)
        QTest::qWait(10);
}

void TypeOn(QWidget* widget, const String& text) {
    for (const char32_t point : ToQString(text).toUcs4()) {
        const QString character = QString::fromUcs4(&point, 1);
        // Characters below 0x80 are sent through the toolkit's own mapping to keys. Others, such
        // as é (0xE9), go as an unknown key that carries the character as its text.
        if (point < 0x80) {
            QTest::keyClicks(widget, character);
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

// The control that has the focus in the window that holds `id`, that
// window made the active one first; null when none has it.
QWidget* FocusedIn(ResId id) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return nullptr;
    ActivateWindowOf(*widget);
    // Read after the activation, which can move the focus. A focus that lies in another window,
    // such as a dialog in front, counts as none.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != widget->window())
        return nullptr;
    return focus;
}

} // namespace

bool UiDriver::PressKey(ResId id, KeyCode key) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    // Keys go to the active window, whose mnemonics they may reach.
    ActivateWindowOf(*widget);
    // The key goes to the widget of `id` itself, whether or not it has the focus; PressKeyAtFocus
    // sends it to the focused control instead.
    PressOn(widget, key);
    return true;
}

bool UiDriver::TypeAtFocus(ResId id, const String& text) {
    QWidget* focus = FocusedIn(id);
    if (focus == nullptr)
        return false;
    TypeOn(focus, text);
    return true;
}

bool UiDriver::PressKeyAtFocus(ResId id, KeyCode key) {
    QWidget* focus = FocusedIn(id);
    if (focus == nullptr)
        return false;
    PressOn(focus, key);
    return true;
}

bool UiDriver::GetFocus(ResId& id) const {
    // Climbs from the focused widget to the nearest one with a key, so the inner field of a keyed
    // control is reported as that control.
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        if (WidgetResId(*widget, id))
            return true;
    }
    return false;
}

bool UiDriver::SelectEntry(ResId id, int position) {
    if (QComboBox* box = DropDownList(id)) {
        if (position < 0 || position >= box->count())
            return false;
        box->setCurrentIndex(position);
        // The toolkit sends this signal for a user's choice but not for setCurrentIndex, so it is
        // sent by hand, also when the entry was already the current one.
        emit box->activated(position);
        return true;
    }
    auto* list = qobject_cast<QListWidget*>(FindWidget(id));
    if (list == nullptr || position < 0 || position >= list->count())
        return false;
    list->setCurrentRow(position);
    return true;
}

std::vector<String> UiDriver::GetEntries(ResId id) const {
    std::vector<String> entries;
    // An editable combo box is no drop-down list here, so its entries are not read and the result
    // is empty.
    if (const QComboBox* box = DropDownList(id))
        for (int row = 0; row < box->count(); ++row)
            entries.push_back(FromQString(box->itemText(row)));
    if (const auto* list = qobject_cast<const QListWidget*>(FindWidget(id)))
        for (int row = 0; row < list->count(); ++row)
            entries.push_back(FromQString(list->item(row)->text()));
    return entries;
}

int UiDriver::GetSelectedEntry(ResId id) const {
    if (const QComboBox* box = DropDownList(id))
        return box->currentIndex();
    const auto* list = qobject_cast<const QListWidget*>(FindWidget(id));
    if (list == nullptr)
        return -1;
    // Asks for the selection and not for the current row, because a list can have a current row
    // with nothing selected.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

bool UiDriver::DoubleClickEntry(ResId id, int position) {
    auto* list = qobject_cast<QListWidget*>(FindWidget(id));
    if (list == nullptr || position < 0 || position >= list->count())
        return false;
    QListWidgetItem* item = list->item(position);
    // Scrolled into view first: the rectangle read next depends on the scroll position, and a
    // click outside the viewport would miss the entry.
    list->scrollToItem(item);
    const QPoint centre = list->visualItemRect(item).center();
    // The events go to the viewport, whose coordinates the entry's rectangle is in.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    return true;
}

bool UiDriver::Scroll(ResId id, ScrollType type, std::int32_t position) {
    auto* bar = qobject_cast<QScrollBar*>(FindWidget(id));
    if (bar == nullptr)
        return false;
    switch (type) {
    case ScrollType::kLineUp:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case ScrollType::kLineDown:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case ScrollType::kPageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case ScrollType::kPageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case ScrollType::kDrag:
        // The slider keeps the position within the bar's range. The other scroll types ignore
        // `position`.
        bar->setSliderPosition(position);
        bar->triggerAction(QAbstractSlider::SliderMove);
        break;
    case ScrollType::kDontKnow:
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

void UiDriver::SetClipboardText(const String& text) {
    QApplication::clipboard()->setText(ToQString(text));
}

bool UiDriver::Click(ResId id) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    // A check box or radio button takes a click on its mark or its text,
    // which stand at its left whatever its width.
    if (qobject_cast<QCheckBox*>(widget) != nullptr ||
        qobject_cast<QRadioButton*>(widget) != nullptr) {
        // The point lies half the height in from the left: a box 20 high and 300 wide is clicked
        // at (10, 10), where its centre would be (150, 10). A box narrower than it is high is
        // clicked at its centre.
        const int middle = widget->height() / 2;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(std::min(middle, widget->width() / 2), middle));
        return true;
    }
    // Without a position the click lands at the centre of the widget.
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

bool UiDriver::TypeText(ResId id, const String& text) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    TypeOn(widget, text);
    return true;
}

bool UiDriver::TypeUnicode(ResId id, const std::string& utf8) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Goes by whole code points, so a character that takes two UTF-16 units, such as U+1F600, is
    // sent as one key event. The text never passes through Windows-1252, so characters which that
    // encoding lacks arrive unchanged.
    for (const char32_t point : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&point, 1),
                            Qt::NoModifier);
    }
    return true;
}

bool UiDriver::CommitText(ResId id, const std::string& utf8) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    // The whole text arrives in one commit, as from an input method, with no key events.
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    QCoreApplication::sendEvent(widget, &event);
    return true;
}

bool UiDriver::Activate(ResId id) {
    // A window closed a moment ago may go while the events are handled.
    const QPointer<QWidget> widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    auto* document = qobject_cast<QMdiSubWindow*>(widget);
    // A document window is made active by its MDI area, since the window system knows only the
    // frame around it.
    if (document != nullptr && document->mdiArea() != nullptr) {
        document->mdiArea()->setActiveSubWindow(document);
    } else {
        BringToFront(*widget);
    }
    QCoreApplication::processEvents();
    // The events just handled may have deleted the window, so the pointer is tested again.
    if (widget == nullptr)
        return false;
    (void)BecomesActive(widget);
    // True says that the window still exists, not that it became active in time; IsActive tells
    // that.
    return true;
}

bool UiDriver::IsActive(ResId id) const {
    // May wait: for a visible window that stays inactive, false comes only after the full two
    // seconds.
    return BecomesActive(FindWidget(id));
}

bool UiDriver::Close(ResId id) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    // The window may refuse to close, so true means that it was found and asked.
    widget->close();
    return true;
}

bool UiDriver::Maximize(ResId id) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    widget->showMaximized();
    QCoreApplication::processEvents();
    return true;
}

bool UiDriver::MoveWindow(ResId id, Point position) {
    QWidget* widget = FindWidget(id);
    // Limited to top-level windows, because a child's position would be relative to its parent and
    // not to the screen.
    if (widget == nullptr || !widget->isWindow())
        return false;
    widget->move(position.x, position.y);
    QCoreApplication::processEvents();
    return true;
}

bool UiDriver::Grab(ResId id, const std::string& path) const {
    QWidget* widget = FindWidget(id);
    // False also when the picture cannot be written, not only when the widget is missing.
    return widget != nullptr &&
           widget->grab().save(QString::fromUtf8(platform::SystemName(path).c_str()), "PNG");
}

std::string UiDriver::MenuTree() const {
    const MenuBar* bar = GetAppMenu();
    return bar == nullptr ? std::string() : bar->Dump();
}

bool UiDriver::ChooseMenuItem(std::uint16_t barItem, std::uint16_t id) {
    MenuBar* bar = GetAppMenu();
    PopupMenu* popup = bar == nullptr ? nullptr : bar->GetPopupMenu(barItem);
    if (popup == nullptr)
        return false;
    // Follows the order of a user's visit to the menu: it opens, an item is chosen, it closes. An
    // `id` of 0 opens and closes it without a choice, and the return value does not tell whether
    // the item exists.
    popup->Activate();
    if (id != 0)
        popup->Select(id);
    popup->Deactivate();
    QCoreApplication::processEvents();
    return true;
}

namespace {

bool SendMouse(QWidget* widget, QEvent::Type type, Point position) {
    if (widget == nullptr)
        return false;
    const QPointF local(position.x, position.y);
    const QPointF global = widget->mapToGlobal(local);
    // The real cursor moves along, so code that asks for the cursor's position gets the same point
    // as the event carries.
    QCursor::setPos(global.toPoint());
    // A move carries no button and none held, even between MouseDown and MouseUp, so it reads as
    // hovering and not as dragging. A release names the left button but no longer lists it as
    // held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    QCoreApplication::processEvents();
    return true;
}

// The shown tool-tip window that shows a bubble's text; null for none.
const QLabel* ShownBubble() {
    // Qt::ToolTip consists of several bits, some of which other window types have too, so the
    // masked flags are compared with the whole value.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && (widget->windowFlags() & Qt::ToolTip) == Qt::ToolTip)
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                return label;
    return nullptr;
}

} // namespace

bool UiDriver::MouseDown(ResId id, Point position) {
    return SendMouse(FindWidget(id), QEvent::MouseButtonPress, position);
}

bool UiDriver::MouseUp(ResId id, Point position) {
    return SendMouse(FindWidget(id), QEvent::MouseButtonRelease, position);
}

bool UiDriver::MouseMove(ResId id, Point position) {
    return SendMouse(FindWidget(id), QEvent::MouseMove, position);
}

bool UiDriver::IsBubbleShown() const {
    return ShownBubble() != nullptr;
}

String UiDriver::GetBubbleText() const {
    // No bubble and a bubble with an empty text give the same result; IsBubbleShown tells them
    // apart.
    const QLabel* bubble = ShownBubble();
    return bubble == nullptr ? String() : FromQString(bubble->text());
}

} // namespace svl::testing
