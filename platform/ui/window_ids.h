#pragma once

#include <QWidget>

#include "platform/ui/resource.h"

// How a toolkit window carries the resource key of its layer window, so
// that the test driver finds it. Included by the layer's sources only.
namespace svl {

void MarkWidget(QWidget& widget, ResId id);
// False when the widget carries no key.
bool WidgetResId(const QWidget& widget, ResId& id);

// The property by which a document window's toolkit window names its
// MDIWindow.
constexpr const char* kMdiWindowProperty = "svl_mdi_window";

} // namespace svl
