#include "platform/ui/testing/ui_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <utility>

#include "platform/system_name.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_ids.h"

namespace svl::testing {
namespace {

// The layer's window of `id`, a shown one before a hidden one.
QWidget* FindWidget(ResId id) {
    QWidget* hidden = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        ResId key;
        if (!WidgetResId(*widget, key) || key != id)
            continue;
        if (widget->isVisible())
            return widget;
        hidden = widget;
    }
    return hidden;
}

} // namespace

struct UiDriver::State : QObject {
    std::deque<std::int32_t> answers;
    std::vector<ShownBox> boxes;
    std::vector<ShownWindow> windows;
    std::vector<std::pair<ResId, std::function<void()>>> pending;

    void Answer(QMessageBox* box) {
        if (answers.empty()) {
            box->close();
            return;
        }
        const std::int32_t answer = answers.front();
        answers.pop_front();
        for (QAbstractButton* button : box->buttons()) {
            if (button->property("svlAnswer").toInt() == answer) {
                button->click();
                return;
            }
        }
        box->close();
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box != nullptr && box->objectName() == "svlMessBox") {
            boxes.push_back({box->property("svlBits").toInt(), FromQString(box->text())});
            QPointer<QMessageBox> guarded = box;
            QTimer::singleShot(0, this, [this, guarded] {
                if (guarded != nullptr)
                    Answer(guarded);
            });
            return false;
        }
        ResId id;
        if (!widget->isWindow() || !WidgetResId(*widget, id))
            return false;
        windows.push_back({id, FromQString(widget->windowTitle())});
        for (auto entry = pending.begin(); entry != pending.end(); ++entry) {
            if (entry->first == id) {
                QTimer::singleShot(0, this, std::move(entry->second));
                pending.erase(entry);
                break;
            }
        }
        return false;
    }
};

UiDriver::UiDriver() : state_(std::make_unique<State>()) {
    qApp->installEventFilter(state_.get());
}

UiDriver::~UiDriver() {
    qApp->removeEventFilter(state_.get());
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

void UiDriver::WhenShown(ResId id, std::function<void()> action) {
    state_->pending.emplace_back(id, std::move(action));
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
    const QWidget* widget = FindWidget(id);
    return widget != nullptr && (widget->windowState() & Qt::WindowMaximized) != 0;
}

String UiDriver::GetTitle(ResId id) const {
    const QWidget* widget = FindWidget(id);
    return widget == nullptr ? String() : FromQString(widget->windowTitle());
}

String UiDriver::GetText(ResId id) const {
    const QWidget* widget = FindWidget(id);
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return FromQString(field->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return FromQString(button->text());
    return String();
}

bool UiDriver::Click(ResId id) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

bool UiDriver::TypeText(ResId id, const String& text) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    for (const QChar character : ToQString(text)) {
        if (character.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(character));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
    return true;
}

bool UiDriver::Close(ResId id) {
    QWidget* widget = FindWidget(id);
    if (widget == nullptr)
        return false;
    widget->close();
    return true;
}

bool UiDriver::WaitFor(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool UiDriver::Grab(ResId id, const std::string& path) const {
    QWidget* widget = FindWidget(id);
    return widget != nullptr &&
           widget->grab().save(QString::fromUtf8(platform::SystemName(path).c_str()), "PNG");
}

} // namespace svl::testing
