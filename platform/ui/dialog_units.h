#pragma once

#include "platform/resource_file/res_id.h"
#include "platform/ui/geometry.h"

class QFont;

// Dialog units: the unit of a dialog's rectangle and its controls' in the
// resources, a quarter of the dialog font's average character width across
// and an eighth of its character height down, so that a dialog keeps its
// proportions to its texts whatever font the desktop gives it. Other
// windows' rectangles are in pixels. Included by the layer's sources only.
namespace svl {

// The dialog font's base units: the average width of the letters A-Z and
// a-z, rounded, and the character height (ascent and descent), in pixels.
struct DialogBaseUnits {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);
// A rectangle in dialog units in pixels.
Rectangle DialogUnitsToPixels(const Rectangle& units, DialogBaseUnits base);
// Whether the resource's rectangle is in dialog units: a dialog's own and
// its controls'.
bool IsInDialogUnits(ResId id);

} // namespace svl
