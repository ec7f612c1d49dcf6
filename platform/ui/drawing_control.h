#pragma once

#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/cursor.h"
#include "platform/ui/mouse_event.h"
#include "platform/ui/output_device.h"

namespace svl {

// A control that the program draws itself. It owns a backing image of its
// size: every drawing reaches the image at once (inside Paint or not), and
// the screen shows the image. Invalidate queues the control's Paint of an
// area: the area is cleared to the window colour (21) and Paint draws it,
// limited to it, from the event loop or at the next Update, which runs it
// now. Scroll moves the image's pixels and queues the Paint of the strip
// it uncovers. A new size gives a clear image, queues the Paint of all and
// calls Resize. Coordinates are logical (the map mode's origin applied),
// except for mouse events, which are in pixels.
class DrawingControl : public Control, public OutputDevice {
public:
    DrawingControl(Window* parent, ResId id);
    ~DrawingControl() override;

    using OutputDevice::GetFontMetric;

    // Queues the Paint of the whole control, or of a logical rectangle.
    void Invalidate();
    void Invalidate(const Rectangle& rectangle);
    // Runs the queued Paint now and shows the image.
    void Update();
    // Moves the pixels of the logical rectangle (the whole control for the
    // first form) by dx, dy; what moves out of the rectangle is lost, and
    // the uncovered strip is queued for Paint. A queued area inside the
    // rectangle moves with its pixels.
    void Scroll(std::int32_t dx, std::int32_t dy);
    void Scroll(std::int32_t dx, std::int32_t dy, const Rectangle& rectangle);

    // Inverts the rectangle (pixels of `parent`) in the images of the
    // drawing controls of `parent` that it crosses and shows them at once;
    // inverting it again puts their pixels back. Other windows under it
    // are left as they are.
    static void InvertAcross(Window& parent, const Rectangle& rectangle);

    // The caret shown in the control, or none; the control does not own it.
    void SetCursor(Cursor* cursor);
    Cursor* GetCursor() const;

    // Draws the logical rectangle's contents (the base draws nothing).
    virtual void Paint(const Rectangle& rectangle);
    // After the control's size changed.
    virtual void Resize() {}
    virtual void MouseButtonDown(const MouseEvent&) {}
    virtual void MouseButtonUp(const MouseEvent&) {}
    virtual void MouseMove(const MouseEvent&) {}
    // After the control got or lost the keyboard focus.
    virtual void GetFocus() {}
    virtual void LoseFocus() {}

protected:
    QImage* GetDrawingImage() const override;
    const QRegion* GetDrawingClip() const override;

private:
    class Widget;
    struct State;
    friend class Cursor;
    // Runs Paint over the queued area, if any.
    void PaintQueued();
    void QueuePaint(const QRegion& pixels);
    void SizeChanged();
    void CursorChanged();

    std::unique_ptr<State> state_;
};

} // namespace svl
