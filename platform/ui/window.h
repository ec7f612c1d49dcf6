#pragma once

#include <memory>

#include "platform/ui/geometry.h"
#include "platform/ui/key_event.h"
#include "platform/ui/link.h"
#include "platform/ui/resource.h"
#include "platform/ui/ui_string.h"

class QWidget;

namespace svl {

class Bitmap;

// A window of the layer: a toolkit window that this object owns (unless
// its parent's window went first). A window made from a resource takes the
// resource's title and rectangle, and the test driver finds it by its
// (kind, number).
//
// A key goes first to the KeyInput of the window that has the focus; what
// the base KeyInput gets goes to the application's accelerator tables
// (accelerator.h), and a key none of them holds goes on to the toolkit's
// own handling of the window (a field's typing and editing keys), and from
// there, when that leaves it, to the window's parent. The layer installs
// no shortcuts of its own.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    void Show();
    void Hide();
    bool IsVisible() const;
    // Paints what is waiting to be painted, now.
    void Update();

    // A window's title; a control's label or text.
    virtual void SetText(const String& text);
    virtual String GetText() const;

    void Enable(bool enable = true);
    void Disable() { Enable(false); }
    bool IsEnabled() const;
    void GrabFocus();
    bool HasFocus() const;
    // Brings the top-level window in front of the others and makes it the
    // active window.
    void ToTop();

    // Passes the key on to the accelerator tables and then the toolkit's
    // own handling; a window that takes a key does not call it.
    virtual void KeyInput(const KeyEvent& event);

    void SetPosPixel(Point position);
    Point GetPosPixel() const;
    void SetPosSizePixel(Point position, Size size);
    // The size of the window's content.
    void SetOutputSizePixel(Size size);
    Size GetOutputSizePixel() const;
    // The size of the whole window, frame included. Before a top-level
    // window first shows, its frame is not known: the content takes the
    // size until Show gives it what the frame leaves.
    void SetSizePixel(Size size);
    Size GetSizePixel() const;
    void SetMinOutputSizePixel(Size size);
    Size GetMinOutputSizePixel() const;

    // The metric of the font the window draws its text in.
    FontMetric GetFontMetric() const;

    ResId GetResId() const { return res_id_; }
    // The toolkit's window, for the layer and its test driver.
    QWidget* GetWidget() const;

protected:
    // Takes `widget` (which must not be null) for the window of `id`.
    Window(QWidget* widget, ResId id);

private:
    class KeyRouter;
    struct State;
    std::unique_ptr<State> state_;
    ResId res_id_;
};

// A top-level window. Closing it calls Close; the default closes the
// window, and ends the event loop when it is the application window.
class WorkWindow : public Window {
public:
    WorkWindow(Window* parent, ResId id);
    ~WorkWindow() override;

    // Answers whether the window may close.
    virtual bool Close();
    void Maximize();
    bool IsMaximized() const;
    void SetIcon(ResId icon);
    // Shows the bitmap as the window's whole content, at the origin.
    void SetPicture(const Bitmap& bitmap);
};

// A document window inside the MDI frame (a WorkWindow); without a frame,
// a window of its own. Activate runs when it has become the frame's active
// document window, Deactivate when it has stopped being it, both from the
// event loop (a window shown in front while it is made is activated once
// it is whole).
class MDIWindow : public Window {
public:
    MDIWindow(WorkWindow* frame, ResId id);
    ~MDIWindow() override;

    virtual void Activate() {}
    virtual void Deactivate() {}
    // Asks the window to close (its close box, the frame's
    // CloseAllMdiWindows, mdi.h): answers whether it may; the default hides
    // it and agrees. The toolkit never closes it otherwise.
    virtual bool Close();
    // True while it is its frame's active document window.
    bool IsActiveMdiChild() const;
    // The icon of its title bar.
    void SetIcon(ResId icon);
};

} // namespace svl
