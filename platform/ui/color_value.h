#pragma once

#include <QColor>

#include "platform/ui/color.h"

// The toolkit's colour of a layer colour. Included by the layer's sources
// only.
namespace svl {

// `fallback` stands for the default colour (and numbers without a colour);
// it is a number below 28.
QColor ToQColor(const Color& color, ColorName fallback);

} // namespace svl
