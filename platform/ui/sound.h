#pragma once

namespace svl {

// The system's signal sounds.
class Sound {
public:
    // The warning beep of a refused action.
    static void Beep();
};

} // namespace svl
