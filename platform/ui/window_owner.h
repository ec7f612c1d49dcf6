#pragma once

class QWidget;

// The toolkit window a box or dialog shows over: its parent's, else the
// application window's; null when there is neither. Included by the
// layer's sources only.
namespace svl {

class Window;

QWidget* OwnerWidget(Window* parent);

} // namespace svl
