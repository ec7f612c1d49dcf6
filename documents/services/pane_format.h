#pragma once

#include <cstdint>

class CMdfDocument;

// A scale of the pane layout: value × multiplier + offset, divided by the
// divisor; `spare` is kept with the group.
struct PaneScale {
    std::int32_t multiplier = 1;
    std::int32_t divisor = 80;
    std::int32_t offset = 0;
    std::int32_t spare = 0;
};

// The format context of a pane: the MDF document whose font and style
// tables turn codes into attributes (none after construction, not owned),
// the scale of paragraph positions and the scale of font heights. The
// project document points it at its MDF working document; a pane sets the
// scales from its output device.
struct PaneFormat {
    CMdfDocument* document = nullptr;
    PaneScale horizontal;
    PaneScale height;
};
