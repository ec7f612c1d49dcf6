#pragma once

#include <QWidget>

#include "platform/ui/resource.h"

// The test driver's look-up of a layer window by its resource key.
// Included by the driver's sources only.
namespace svl::testing {

// The layer's window of `id`, a shown one before a hidden one; null when
// there is none.
QWidget* FindWidget(ResId id);

} // namespace svl::testing
