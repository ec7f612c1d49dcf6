#pragma once

#include <memory>

#include "office/hoverly/host_menus.h"

namespace platform::atspi {
class ApplicationMenus;
}

namespace hoverly {

// The menus of the host's program as the accessibility bus shows them
// (platform/atspi/): the program of the window's process (_NET_WM_PID),
// its menu bar's names in Windows-1252 (a character it lacks as '?'), and
// an item carried out by its accessible action. A program that is not on
// the bus, or a system without the bus, has no menus to read.
class AtspiHostMenus : public HostMenus {
public:
    explicit AtspiHostMenus(const platform::x11::Connection* display);
    ~AtspiHostMenus() override;

    std::optional<HostMenuBar> MenuBar(platform::x11::WindowId host) override;
    // Carries out an item of the menu bar read last.
    bool Invoke(platform::x11::WindowId host, int command) override;
    // An accessible action waits for the program's answer, and the program
    // asks us for the clipboard's text before it answers.
    bool CanPasteByMenu() const override { return false; }

private:
    const platform::x11::Connection* display_;
    std::unique_ptr<platform::atspi::ApplicationMenus> menus_;
    platform::x11::WindowId menusHost_ = 0;
};

} // namespace hoverly
