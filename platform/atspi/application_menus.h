#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Another program's menu bar as the accessibility bus (AT-SPI,
// libatspi2.0-dev) shows it: the items by their names, and an item carried
// out by its accessible action, as choosing it does.

namespace platform::atspi {

struct MenuNode {
    // The item's name (UTF-8), without mnemonic markers.
    std::string name;
    // The number Invoke takes; -1 for an item that opens a submenu.
    int item = -1;
    std::vector<MenuNode> children;
};

class ApplicationMenus {
public:
    // The menu bar of the program whose process is `processId`, as it
    // shows it on the accessibility bus; null when the bus cannot be
    // reached, the program is not on it or shows no menu bar.
    static std::unique_ptr<ApplicationMenus> ForProcess(std::uint32_t processId);
    ApplicationMenus(const ApplicationMenus&) = delete;
    ApplicationMenus& operator=(const ApplicationMenus&) = delete;
    ~ApplicationMenus();

    const std::vector<MenuNode>& MenuBar() const { return menuBar_; }
    // Carries out the item's first accessible action; false when it has
    // none or the program refused.
    bool Invoke(int item);

private:
    ApplicationMenus() = default;

    struct Items;
    std::vector<MenuNode> menuBar_;
    std::unique_ptr<Items> items_;
};

} // namespace platform::atspi
