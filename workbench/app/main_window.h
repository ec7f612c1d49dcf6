#pragma once

#include "platform/ui/window.h"

constexpr svl::ResId kMainWindowId{svl::ResType::kWorkWindow, 1};
constexpr svl::ResId kMainIconId{svl::ResType::kIcon, 256};
constexpr std::uint16_t kProductNameString = 256;

// The workbench's main window: the frame of the document windows, titled
// with the product's name.
class MainWindow : public svl::WorkWindow {
public:
    MainWindow();
};
