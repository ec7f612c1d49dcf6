#pragma once

#include "platform/ui/controls.h"

// A push button that tells the layout manager its size.
class PlainButton : public svl::PushButton {
public:
    PlainButton(svl::Window* parent, svl::ResId id) : svl::PushButton(parent, id) {}
    virtual svl::Size GetOwnSizePixel() const { return GetSizePixel(); }
};
