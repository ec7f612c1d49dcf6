#include "platform/ui/window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <optional>
#include <utility>

#include "platform/ui/accelerator.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/front_window.h"
#include "platform/ui/key_translation.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/sound.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/window_ids.h"

namespace svl {
namespace {

// A top-level window that asks its WorkWindow whether it may close.
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(QWidget* parent, WorkWindow& owner) : QMainWindow(parent), owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        if (owner_.Close()) {
            event->accept();
        } else {
            event->ignore();
        }
    }

private:
    WorkWindow& owner_;
};

QWidget* ParentWidget(Window* parent) {
    return parent == nullptr ? nullptr : parent->GetWidget();
}

// What a document window's frame and title bar take of its size; nothing
// for other windows, whose content is the whole widget.
QSize DocumentFrame(QWidget& widget) {
    auto* sub = qobject_cast<QMdiSubWindow*>(&widget);
    if (sub == nullptr || sub->widget() == nullptr)
        return {0, 0};
    if (QLayout* layout = sub->layout())
        layout->activate();
    return sub->size() - sub->widget()->size();
}

void SetWidgetIcon(QWidget* widget, ResId icon) {
    if (widget != nullptr)
        widget->setWindowIcon(QIcon(Bitmap(icon).GetPixmap()));
}

// The frame's area of document windows, made when the first one comes.
QMdiArea& DocumentArea(WorkWindow& frame) {
    auto& main = static_cast<QMainWindow&>(*frame.GetWidget());
    if (auto* area = qobject_cast<QMdiArea*>(main.centralWidget()))
        return *area;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    // A child made after its window was shown stays hidden until shown.
    if (main.isVisible())
        area->show();
    return *area;
}

// Whether the window is the application window or lies inside it (a
// document window, a control of either).
bool IsInAppWindow(const Window& window) {
    Application* application = GetpApp();
    WorkWindow* frame = application == nullptr ? nullptr : application->GetAppWindow();
    const QWidget* widget = window.GetWidget();
    return frame != nullptr && widget != nullptr && frame->GetWidget() != nullptr &&
           widget->window() == frame->GetWidget();
}

} // namespace

// Offers each key the window gets to its KeyInput; the toolkit handles it
// only when KeyInput passed it on. A dialog about to show widens the
// controls whose texts need it.
class Window::KeyRouter : public QObject {
public:
    explicit KeyRouter(Window& window) : window_(window) {}

    bool passed_on = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object != window_.GetWidget())
            return false;
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(window_.GetWidget()) != nullptr)
            FitControlTexts(*window_.GetWidget());
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<const QKeyEvent&>(*event).key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            // A modifier alone is no key of the layer's.
            return false;
        default:
            break;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // The layer's text is Windows-1252: a character it lacks is refused.
        if (!HasWindows1252Form(key.text())) {
            Sound::Beep();
            return true;
        }
        passed_on = false;
        window_.KeyInput(ToKeyEvent(key));
        return !passed_on;
    }

private:
    Window& window_;
};

struct Window::State {
    explicit State(Window& window) : keys(window) {}

    QPointer<QWidget> widget;
    KeyRouter keys;
    // A whole size asked for before the frame was known (the window not yet
    // shown); Show gives the content what the frame leaves of it.
    std::optional<Size> pending_size;
};

Window::Window(QWidget* widget, ResId id) : state_(std::make_unique<State>(*this)), res_id_(id) {
    state_->widget = widget;
    widget->installEventFilter(&state_->keys);
    MarkWidget(*widget, id);
    if (const WindowResource* resource = GetResMgr().FindWindow(id)) {
        widget->setWindowTitle(ToQString(resource->title));
        const Rectangle box = IsInDialogUnits(id) ? DialogUnitsToPixels(resource->rectangle,
                                                                        BaseUnitsOf(widget->font()))
                                                  : resource->rectangle;
        if (box.size.width > 0 && box.size.height > 0) {
            widget->setGeometry(box.position.x, box.position.y, box.size.width, box.size.height);
        }
    }
}

Window::~Window() {
    if (QWidget* widget = GetWidget())
        widget->removeEventFilter(&state_->keys);
    delete state_->widget.data();
}

FontMetric Window::GetFontMetric() const {
    if (GetWidget() == nullptr)
        return {};
    const QFontMetrics metrics(GetWidget()->font());
    return {metrics.ascent(), metrics.descent(), metrics.leading()};
}

void Window::KeyInput(const KeyEvent& event) {
    if (DispatchAccelerator(event.GetKeyCode()))
        return;
    // The keys the application's menu bar shows reach its items from the
    // application window and the document windows inside it, not from a
    // dialog of its own.
    if (MenuBar* menu = GetAppMenu();
        menu != nullptr && IsInAppWindow(*this) && menu->SelectKey(event.GetKeyCode()))
        return;
    state_->keys.passed_on = true;
}

void Window::Enable(bool enable) {
    if (QWidget* widget = GetWidget())
        widget->setEnabled(enable);
}

bool Window::IsEnabled() const {
    return GetWidget() != nullptr && GetWidget()->isEnabled();
}

void Window::GrabFocus() {
    if (QWidget* widget = GetWidget())
        widget->setFocus(Qt::OtherFocusReason);
}

void Window::ToTop() {
    if (QWidget* widget = GetWidget())
        BringToFront(*widget);
}

bool Window::HasFocus() const {
    return GetWidget() != nullptr && GetWidget()->hasFocus();
}

void Window::SetPosSizePixel(Point position, Size size) {
    if (QWidget* widget = GetWidget())
        widget->setGeometry(position.x, position.y, size.width, size.height);
}

QWidget* Window::GetWidget() const {
    return state_->widget.data();
}

void Window::Show() {
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return;
    widget->show();
    if (const std::optional<Size> size = std::exchange(state_->pending_size, std::nullopt))
        SetSizePixel(*size);
}

void Window::Hide() {
    if (QWidget* widget = GetWidget())
        widget->hide();
}

bool Window::IsVisible() const {
    return GetWidget() != nullptr && GetWidget()->isVisible();
}

void Window::Update() {
    if (QWidget* widget = GetWidget())
        widget->repaint();
}

void Window::SetText(const String& text) {
    if (QWidget* widget = GetWidget())
        widget->setWindowTitle(ToQString(text));
}

String Window::GetText() const {
    return GetWidget() == nullptr ? String() : FromQString(GetWidget()->windowTitle());
}

void Window::SetPosPixel(Point position) {
    if (QWidget* widget = GetWidget())
        widget->move(position.x, position.y);
}

Point Window::GetPosPixel() const {
    if (GetWidget() == nullptr)
        return {};
    const QPoint position = GetWidget()->pos();
    return {position.x(), position.y()};
}

void Window::SetOutputSizePixel(Size size) {
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return;
    const QSize frame = DocumentFrame(*widget);
    widget->resize(size.width + frame.width(), size.height + frame.height());
}

Size Window::GetOutputSizePixel() const {
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return {};
    const QSize content = widget->size() - DocumentFrame(*widget);
    return {content.width(), content.height()};
}

Size Window::GetSizePixel() const {
    if (GetWidget() == nullptr)
        return {};
    const QRect frame = GetWidget()->frameGeometry();
    return {frame.width(), frame.height()};
}

void Window::SetSizePixel(Size size) {
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return;
    if (widget->isWindow() && !widget->isVisible())
        state_->pending_size = size;
    const QSize frame = widget->frameGeometry().size() - widget->size();
    widget->resize(size.width - frame.width(), size.height - frame.height());
}

void Window::SetMinOutputSizePixel(Size size) {
    if (QWidget* widget = GetWidget())
        widget->setMinimumSize(size.width, size.height);
}

Size Window::GetMinOutputSizePixel() const {
    if (GetWidget() == nullptr)
        return {};
    const QSize minimum = GetWidget()->minimumSize();
    return {minimum.width(), minimum.height()};
}

WorkWindow::WorkWindow(Window* parent, ResId id)
    : Window(new FrameWidget(ParentWidget(parent), *this), id) {
    if (Application* application = GetpApp();
        application != nullptr && application->GetAppWindow() == nullptr) {
        application->SetAppWindow(this);
    }
}

WorkWindow::~WorkWindow() {
    if (Application* application = GetpApp();
        application != nullptr && application->GetAppWindow() == this) {
        application->SetAppWindow(nullptr);
    }
}

bool WorkWindow::Close() {
    if (Application* application = GetpApp();
        application != nullptr && application->GetAppWindow() == this) {
        application->Quit();
    }
    return true;
}

void WorkWindow::Maximize() {
    if (QWidget* widget = GetWidget())
        widget->setWindowState(widget->windowState() | Qt::WindowMaximized);
}

bool WorkWindow::IsMaximized() const {
    return GetWidget() != nullptr && (GetWidget()->windowState() & Qt::WindowMaximized) != 0;
}

void WorkWindow::SetIcon(ResId icon) {
    SetWidgetIcon(GetWidget(), icon);
}

void WorkWindow::SetPicture(const Bitmap& bitmap) {
    auto* main = static_cast<QMainWindow*>(GetWidget());
    if (main == nullptr)
        return;
    auto* picture = new QLabel(main);
    picture->setPixmap(bitmap.GetPixmap());
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    main->setCentralWidget(picture);
}

namespace {

constexpr const char* kCloseBoxFilterName = "svl_close_box";

// Hands a document window's close box to its Close, which decides: the
// toolkit never closes (and so deletes) a document window of its own
// accord.
class CloseBoxFilter : public QObject {
public:
    CloseBoxFilter(QMdiSubWindow* sub, MDIWindow& owner) : QObject(sub), owner_(owner) {
        setObjectName(kCloseBoxFilterName);
        sub->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        owner_.Close();
        return true;
    }

private:
    MDIWindow& owner_;
};

QWidget* NewDocumentWindow(WorkWindow* frame) {
    if (frame == nullptr)
        return new QWidget;
    return DocumentArea(*frame).addSubWindow(new QWidget);
}

} // namespace

MDIWindow::MDIWindow(WorkWindow* frame, ResId id) : Window(NewDocumentWindow(frame), id) {
    auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget());
    if (sub == nullptr)
        return;
    sub->setProperty(kMdiWindowProperty, QVariant::fromValue(static_cast<void*>(this)));
    new CloseBoxFilter(sub, *this);
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged,
                     [this, sub](Qt::WindowStates before, Qt::WindowStates now) {
                         const bool was = (before & Qt::WindowActive) != 0;
                         const bool is = (now & Qt::WindowActive) != 0;
                         if (was == is)
                             return;
                         // The change reaches the window from the event loop, so
                         // that a window activated while it is being made is
                         // activated as the window it is, not as its base.
                         QMetaObject::invokeMethod(
                             sub, [this, is] { is ? Activate() : Deactivate(); },
                             Qt::QueuedConnection);
                     });
}

MDIWindow::~MDIWindow() {
    // Going, the window is no longer one whose Deactivate may run.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget())) {
        QObject::disconnect(sub, &QMdiSubWindow::windowStateChanged, nullptr, nullptr);
        delete sub->findChild<QObject*>(kCloseBoxFilterName, Qt::FindDirectChildrenOnly);
        sub->setProperty(kMdiWindowProperty, QVariant());
    }
}

bool MDIWindow::Close() {
    Hide();
    return true;
}

bool MDIWindow::IsActiveMdiChild() const {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(GetWidget());
    return sub != nullptr && sub->mdiArea() != nullptr && sub->mdiArea()->activeSubWindow() == sub;
}

void MDIWindow::SetIcon(ResId icon) {
    SetWidgetIcon(GetWidget(), icon);
}

} // namespace svl
