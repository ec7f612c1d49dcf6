#pragma once

#include <cstdint>

#include "platform/ui/window.h"
#include "platform/ui/window_events.h"

class EditorApplication;

// The dictionary editor's windows: top-level windows of their own, made
// from a resource, each cascaded one line below and right of the last.
// The window hears of its activation, size changes and moves through the
// layer's window events; closing it hands it back to the application,
// which deletes it and ends the program with the last one.
class EditorWindowBase : public svl::WorkWindow, public svl::WindowEventHandler {
public:
    EditorWindowBase(EditorApplication& application, svl::Window* parent, svl::ResId id);
    ~EditorWindowBase() override;

    // Agrees, and hands the window to the application to be deleted.
    bool Close() override;
    // The number of the window's kind: 0 here.
    virtual std::uint16_t GetWindowId() const { return 0; }
    // 1 x 1 pixels here.
    virtual svl::Size GetMinimumSize() const { return {1, 1}; }
    // A menu or key command; true when taken. None here.
    virtual bool Command(std::uint16_t) { return false; }

    // The shared cascade position; a new window takes the next.
    static std::uint16_t GetCascadeIndex();
    static void ResetCascade();

protected:
    EditorApplication& Application() const { return application_; }
    // Neither minimised nor maximised.
    bool IsRestored() const;
    // Places the window at `position` with the output size `size`, both
    // brought within the screens' reach (window_placement.h).
    void PlaceWithin(svl::Point position, svl::Size size);
    // The output size a window opens with: the stored one when it has a
    // width and a height, else its resource's size, enlarged to what its
    // controls need (GetMinimumSize).
    svl::Size OpeningSize(svl::Size stored) const;

private:
    EditorApplication& application_;
    // The output size of the window's resource.
    svl::Size designed_;
};
