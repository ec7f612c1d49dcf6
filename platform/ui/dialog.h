#pragma once

#include <cstdint>

#include "platform/ui/window.h"

namespace svl {

// A dialog that holds the program until it ends: Execute shows it and
// answers the value given to EndDialog (0 when the user closes it).
class ModalDialog : public Window {
public:
    ModalDialog(Window* parent, ResId id);

    std::int32_t Execute();
    void EndDialog(std::int32_t result = 0);
};

// A dialog that stays open beside the other windows.
class ModelessDialog : public Window {
public:
    ModelessDialog(Window* parent, ResId id);
};

} // namespace svl
