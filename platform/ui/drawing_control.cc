/*
 * Keeps a drawing window's contents in an image and copies that image to the screen. Invalidate
 * and Scroll collect the pixels to be redrawn in a queue; PaintQueued clears them to the
 * background and calls Paint, either from a paint event, from a call posted to the event loop, or
 * directly from Update. The caret is inverted onto the window after the image is copied, so moving
 * it needs no Paint. Widget turns the toolkit's mouse, text and focus events into calls on its
 * owner. Cursor and control point at each other, and both sides of that link must change together.
 */
#include "platform/ui/drawing_control.h"

#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QStyleHints>
#include <QWidget>

#include "platform/ui/color_value.h"
#include "platform/ui/key_translation.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/sound.h"

namespace svl {
namespace {

constexpr std::int32_t kCaretWidth = 2;

std::uint16_t ButtonsOf(Qt::MouseButtons buttons) {
    std::uint16_t bits = 0;
    if ((buttons & Qt::LeftButton) != 0)
        bits |= kMouseLeft;
    if ((buttons & Qt::MiddleButton) != 0)
        bits |= kMouseMiddle;
    if ((buttons & Qt::RightButton) != 0)
        bits |= kMouseRight;
    return bits;
}

// The buttons come from the caller because a release must add the released button, which the event
// no longer lists. The position is rounded to whole pixels of the widget.
MouseEvent ToMouseEvent(const QMouseEvent& event, std::uint16_t clicks, Qt::MouseButtons buttons) {
    const QPoint position = event.position().toPoint();
    return MouseEvent({position.x(), position.y()}, clicks, ButtonsOf(buttons),
                      ModifierBits(event.modifiers()));
}

QColor Background() {
    return ToQColor(Color(kColWindowWorkspace), kColWindowWorkspace);
}

} // namespace

// The toolkit's window of a DrawingControl: shows the image and the caret,
// and hands on mouse input and size changes.
class DrawingControl::Widget : public QWidget {
public:
    explicit Widget(QWidget* parent) : QWidget(parent) {
        // Tells Qt not to erase the window before a paint event, since paintEvent covers it with
        // the image; this avoids flicker.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Dead keys and compose sequences end as text the input method
        // commits.
        setAttribute(Qt::WA_InputMethodEnabled);
        setFocusPolicy(Qt::StrongFocus);
        // Without tracking, Qt sends moves only while a button is held.
        setMouseTracking(true);
    }

    // Null until the control's constructor has made its state, and again once its destructor runs;
    // the event handlers do nothing then.
    DrawingControl* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override {
        if (owner != nullptr)
            owner->SizeChanged();
    }
    void mousePressEvent(QMouseEvent* event) override {
        // A press soon after a double click is the third click.
        const bool third = after_double_click_ &&
                           event->timestamp() - double_click_time_ <=
                               static_cast<std::uint64_t>(
                                   QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // One press uses up the flag, whether or not it came in time. With an interval of 400 ms,
        // a double click at 1000 makes a press at 1300 the third click, but one at 1500 a single
        // click.
        after_double_click_ = false;
        clicks_ = third ? 3 : 1;
        if (owner != nullptr)
            owner->MouseButtonDown(ToMouseEvent(*event, clicks_, event->buttons()));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        clicks_ = 2;
        double_click_time_ = event->timestamp();
        if (owner != nullptr)
            owner->MouseButtonDown(ToMouseEvent(*event, 2, event->buttons()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The released button is no longer among the event's buttons.
        const std::uint16_t clicks = clicks_;
        // The count is copied and the fields are reset before the owner is called, so the release
        // reports the same clicks as its press. Only the release of a double click prepares for a
        // third click.
        after_double_click_ = clicks_ == 2;
        clicks_ = 1;
        if (owner != nullptr)
            owner->MouseButtonUp(ToMouseEvent(*event, clicks, event->buttons() | event->button()));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (owner != nullptr)
            owner->MouseMove(ToMouseEvent(*event, 0, event->buttons()));
    }
    // Each committed character comes as a key that carries it; one that
    // Windows-1252 lacks is refused with the beep.
    void inputMethodEvent(QInputMethodEvent* event) override {
        event->accept();
        // Becomes null when the widget is destroyed. It must be tested before owner, which is a
        // member of the widget and cannot be read after that.
        const QPointer<Widget> alive(this);
        // Going by code points keeps a surrogate pair together, so a character outside the basic
        // plane gives one beep and not two.
        for (const char32_t point : event->commitString().toUcs4()) {
            const QString character = QString::fromUcs4(&point, 1);
            if (!HasWindows1252Form(character)) {
                Sound::Beep();
                continue;
            }
            // A key may close the window.
            if (alive.isNull() || owner == nullptr)
                return;
            // The character is known to have a Windows-1252 form here, so its first byte is the
            // whole of it. The empty KeyCode leaves the character as the key's only content.
            owner->KeyInput(KeyEvent(FromQString(character).Bytes()[0], KeyCode()));
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        if (owner != nullptr)
            owner->GetFocus();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        if (owner != nullptr)
            owner->LoseFocus();
    }

private:
    // The clicks of the press being held: 1, 2 (a double click) or 3.
    std::uint16_t clicks_ = 1;
    bool after_double_click_ = false;
    std::uint64_t double_click_time_ = 0;
};

struct DrawingControl::State {
    // Has the widget's size, but at least 1 by 1 pixel; SizeChanged replaces it when the size
    // changes.
    QImage image;
    // The area waiting for Paint, in pixels.
    QRegion queued;
    // The area the running Paint may draw on.
    QRegion paint_clip;
    // Keeps PaintQueued from entering Paint again, and makes GetDrawingClip answer the clip.
    bool painting = false;
    // True while a posted call waits in the event loop, so that many calls of Invalidate post only
    // one.
    bool flush_posted = false;
    // Not owned: the cursor's destructor and the control's each clear the other's pointer.
    Cursor* cursor = nullptr;
};

void DrawingControl::Widget::paintEvent(QPaintEvent*) {
    if (owner == nullptr)
        return;
    // Brings the image up to date before it is copied to the window.
    owner->PaintQueued();
    QPainter painter(this);
    painter.drawImage(0, 0, owner->state_->image);
    const Cursor* cursor = owner->state_->cursor;
    if (cursor != nullptr && cursor->IsVisible()) {
        const Point at = owner->LogicToPixel(cursor->GetPos());
        const Size size = cursor->GetSize();
        // Inverts what is on the window and leaves the image alone, so copying the image again
        // without the caret removes it.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(at.x, at.y, size.width > 0 ? size.width : kCaretWidth, size.height,
                         Qt::black);
    }
}

DrawingControl::DrawingControl(Window* parent, ResId id)
    : Control(new Widget(ContentWidget(parent)), parent, id), state_(std::make_unique<State>()) {
    static_cast<Widget*>(GetWidget())->owner = this;
    // Makes the first image and queues all of it; Paint is not called from here but later, when
    // the queue is served.
    SizeChanged();
}

DrawingControl::~DrawingControl() {
    // Events that still reach the widget while the base class is being destroyed then find no
    // owner.
    if (auto* widget = static_cast<Widget*>(GetWidget()))
        widget->owner = nullptr;
    if (state_->cursor != nullptr)
        state_->cursor->window_ = nullptr;
}

QImage* DrawingControl::GetDrawingImage() const {
    // The address stays the same for the control's life, but a size change replaces the image
    // behind it, so its size and pixels should not be remembered.
    return &state_->image;
}

const QRegion* DrawingControl::GetDrawingClip() const {
    return state_->painting ? &state_->paint_clip : nullptr;
}

void DrawingControl::Invalidate() {
    QueuePaint(QRegion(state_->image.rect()));
}

void DrawingControl::Invalidate(const Rectangle& rectangle) {
    const Rectangle pixels = LogicToPixel(rectangle);
    QueuePaint(
        QRegion(pixels.position.x, pixels.position.y, pixels.size.width, pixels.size.height) &
        state_->image.rect());
}

// Adds to the area waiting for Paint, in pixels, without painting at once. Areas that overlap are
// joined, so a pixel invalidated twice is painted once.
void DrawingControl::QueuePaint(const QRegion& pixels) {
    if (pixels.isEmpty())
        return;
    state_->queued += pixels;
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return;
    widget->update();
    // A hidden control gets no paint event: the queued Paint still reaches
    // its image from the event loop.
    if (!std::exchange(state_->flush_posted, true)) {
        // With the widget as its context, the call is dropped if the widget is destroyed first.
        QMetaObject::invokeMethod(
            widget,
            [this] {
                // Cleared before painting, so that an Invalidate made inside Paint can post a new
                // call.
                state_->flush_posted = false;
                PaintQueued();
            },
            Qt::QueuedConnection);
    }
}

// Serves the whole queue in one Paint. A call made while Paint runs returns at once, and what it
// would have painted stays queued.
void DrawingControl::PaintQueued() {
    if (state_->painting || state_->queued.isEmpty())
        return;
    // The queue is emptied before Paint runs, so areas invalidated meanwhile gather for the next
    // round instead of being lost.
    state_->paint_clip = std::exchange(state_->queued, QRegion());
    {
        // The block ends this painter before Paint starts, because an image can have only one
        // active painter at a time.
        QPainter painter(&state_->image);
        painter.setClipRegion(state_->paint_clip);
        painter.fillRect(state_->image.rect(), Background());
    }
    state_->painting = true;
    // Paint receives the bounding rectangle in logical units, while the clip keeps the exact area.
    // Two 10 by 10 squares at (0, 0) and (90, 90) give a 100 by 100 rectangle, though only the
    // squares were cleared.
    Paint(PixelToLogic(Rectangle{
        {state_->paint_clip.boundingRect().x(), state_->paint_clip.boundingRect().y()},
        {state_->paint_clip.boundingRect().width(), state_->paint_clip.boundingRect().height()}}));
    state_->painting = false;
    state_->paint_clip = QRegion();
}

void DrawingControl::Update() {
    // Needed apart from repaint, which does nothing for a hidden widget.
    PaintQueued();
    if (QWidget* widget = GetWidget())
        widget->repaint();
}

// Draws nothing, so the area keeps the background that PaintQueued filled in.
void DrawingControl::Paint(const Rectangle&) {}

void DrawingControl::Scroll(std::int32_t dx, std::int32_t dy) {
    const QRect all = state_->image.rect();
    Scroll(dx, dy, PixelToLogic(Rectangle{{all.x(), all.y()}, {all.width(), all.height()}}));
}

// Moves the pixels inside the rectangle, which is logical, by dx and dy, which are pixels. What
// leaves the rectangle is lost, and what it uncovers is queued for Paint.
void DrawingControl::Scroll(std::int32_t dx, std::int32_t dy, const Rectangle& rectangle) {
    const Rectangle pixels = LogicToPixel(rectangle);
    const QRect area =
        QRect(pixels.position.x, pixels.position.y, pixels.size.width, pixels.size.height) &
        state_->image.rect();
    if (area.isEmpty() || (dx == 0 && dy == 0))
        return;
    // Copied first, because source and target overlap in the same image and drawing would
    // overwrite pixels still to be moved.
    const QImage moved = state_->image.copy(area);
    {
        QPainter painter(&state_->image);
        painter.setClipRect(area);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(area.topLeft() + QPoint(dx, dy), moved);
    }
    const QRegion inside = state_->queued & area;
    // Areas still waiting for Paint move with their pixels. With dy = -10 in an area 100 high, a
    // queued band at 20 to 30 goes to 10 to 20, and the next line queues the uncovered band at 90
    // to 100.
    state_->queued = (state_->queued - area) + (inside.translated(dx, dy) & area);
    QueuePaint(QRegion(area) - QRegion(area.translated(dx, dy)));
    if (QWidget* widget = GetWidget())
        widget->update();
}

// Inverts a strip given in pixels of the parent's content across the drawing controls directly
// inside it. The same call again restores the pixels, provided nothing was drawn there in between.
void DrawingControl::InvertAcross(Window& parent, const Rectangle& rectangle) {
    const QRect area(rectangle.position.x, rectangle.position.y, rectangle.size.width,
                     rectangle.size.height);
    for (QWidget* child :
         ContentWidget(&parent)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Children of other kinds give null here and are passed over.
        auto* widget = dynamic_cast<Widget*>(child);
        const QRect crossed = area & child->geometry();
        if (widget == nullptr || widget->owner == nullptr || crossed.isEmpty())
            continue;
        // What waits to be painted is painted first, so that it does not
        // cover half of the strip later.
        widget->owner->PaintQueued();
        QImage& image = widget->owner->state_->image;
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
            // Moves the strip from the parent's coordinates to the child's: for a child at x =
            // 100, a strip at x = 150 starts at 50 in its image.
            painter.fillRect(crossed.translated(-child->pos()), Qt::black);
        }
        widget->repaint();
    }
}

void DrawingControl::SetCursor(Cursor* cursor) {
    if (state_->cursor != nullptr)
        state_->cursor->window_ = nullptr;
    state_->cursor = cursor;
    if (cursor != nullptr) {
        // A cursor is set in one window at a time, so the other window lets go of it first. That
        // call clears window_, which is why window_ is set only afterwards.
        if (cursor->window_ != nullptr && cursor->window_ != this)
            cursor->window_->SetCursor(nullptr);
        cursor->window_ = this;
    }
    CursorChanged();
}

Cursor* DrawingControl::GetCursor() const {
    return state_->cursor;
}

void DrawingControl::CursorChanged() {
    // Only asks for a paint event, which copies the image and draws the caret at its present
    // place; nothing is queued for Paint.
    if (QWidget* widget = GetWidget())
        widget->update();
}

void DrawingControl::SizeChanged() {
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return;
    // A widget of no width or height would give a null image, which cannot be painted on.
    const QSize size = widget->size().expandedTo(QSize(1, 1));
    if (state_->image.size() == size)
        return;
    state_->image = QImage(size, QImage::Format_RGB32);
    state_->image.fill(Background());
    // The old queue refers to the image just replaced. Invalidate takes its area from the new one,
    // so it must follow the replacement, and Resize comes last to find the new image in place.
    state_->queued = QRegion();
    Invalidate();
    Resize();
}

Cursor::~Cursor() {
    // Clears the control's pointer too, which paintEvent would otherwise follow to a destroyed
    // cursor.
    if (window_ != nullptr)
        window_->SetCursor(nullptr);
}

void Cursor::SetPos(Point position) {
    position_ = position;
    Changed();
}

void Cursor::SetSize(Size size) {
    size_ = size;
    Changed();
}

void Cursor::Show() {
    visible_ = true;
    Changed();
}

void Cursor::Hide() {
    visible_ = false;
    Changed();
}

void Cursor::Changed() {
    // A cursor set in no window just keeps its values; they show once SetCursor gives it one.
    if (window_ != nullptr)
        window_->CursorChanged();
}

} // namespace svl
