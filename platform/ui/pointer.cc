/*
 * Sets, reads back and captures the mouse pointer of a window through its QWidget. A Pointer is
 * turned into a QCursor for display, while the Pointer itself is stored in a child object of the
 * widget, since the cursor alone would not tell which resource it came from. Without a widget,
 * setting and capturing do nothing and reading gives the default arrow.
 */
#include "platform/ui/pointer.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include "platform/ui/bitmap.h"
#include "platform/ui/window.h"

namespace svl {
namespace {

// The window's pointer as the layer set it, so that it can be read back
// and put back exactly: kept by a child object of the window's own name.
constexpr const char* kPointerHolderName = "svl_pointer";

// Being a child of the widget, it is deleted along with it; nothing here has to free it.
class PointerHolder : public QObject {
public:
    explicit PointerHolder(QWidget* widget) : QObject(widget) { setObjectName(kPointerHolderName); }
    Pointer pointer;
};

// Looks at direct children only, so a nested window's holder is not mistaken for this one's. The
// cast relies on no other direct child bearing this name.
PointerHolder* HolderOf(const QWidget& widget) {
    return static_cast<PointerHolder*>(
        widget.findChild<QObject*>(kPointerHolderName, Qt::FindDirectChildrenOnly));
}

Qt::CursorShape ShapeOf(PointerStyle style) {
    switch (style) {
    case PointerStyle::kWait:
        return Qt::WaitCursor;
    case PointerStyle::kText:
        return Qt::IBeamCursor;
    case PointerStyle::kCross:
        return Qt::CrossCursor;
    case PointerStyle::kMove:
        return Qt::SizeAllCursor;
    case PointerStyle::kHand:
        return Qt::PointingHandCursor;
    case PointerStyle::kSizeVertical:
        return Qt::SizeVerCursor;
    case PointerStyle::kArrow:
        break;
    }
    return Qt::ArrowCursor;
}

// A picture that yields an empty bitmap falls back to the style, which is kArrow for a Pointer
// made from a resource.
QCursor CursorOf(const Pointer& pointer) {
    if (pointer.HasFrame()) {
        const Bitmap frame(pointer.GetFrame());
        if (!frame.IsEmpty())
            return QCursor(frame.GetPixmap());
    }
    return QCursor(ShapeOf(pointer.GetStyle()));
}

} // namespace

Point Pointer::GetPosPixel() {
    const QPoint position = QCursor::pos();
    return {position.x(), position.y()};
}

void SetWindowPointer(Window& window, const Pointer& pointer) {
    QWidget* widget = window.GetWidget();
    if (widget == nullptr)
        return;
    widget->setCursor(CursorOf(pointer));
    PointerHolder* holder = HolderOf(*widget);
    // Made at the first setting and reused afterwards, so a widget has at most one holder.
    if (holder == nullptr)
        holder = new PointerHolder(widget);
    holder->pointer = pointer;
}

Pointer GetWindowPointer(const Window& window) {
    const QWidget* widget = window.GetWidget();
    const PointerHolder* holder = widget == nullptr ? nullptr : HolderOf(*widget);
    return holder == nullptr ? Pointer() : holder->pointer;
}

void CaptureMouse(Window& window) {
    if (QWidget* widget = window.GetWidget())
        widget->grabMouse();
}

// Releases only a capture that this window holds; another window's stays in force.
void ReleaseMouse(Window& window) {
    if (QWidget* widget = window.GetWidget();
        widget != nullptr && QWidget::mouseGrabber() == widget)
        widget->releaseMouse();
}

bool IsMouseCaptured(const Window& window) {
    const QWidget* widget = window.GetWidget();
    return widget != nullptr && QWidget::mouseGrabber() == widget;
}

} // namespace svl
