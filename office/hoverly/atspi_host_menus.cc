/*
 * Reads the menu bar of another program's window over the accessibility bus and carries out its
 * items. MenuBar has to come first: it finds the window's process and keeps that program's menus
 * together with the window, and Invoke accepts only commands for that same window.
 */
#include "office/hoverly/atspi_host_menus.h"

#include "platform/atspi/application_menus.h"
#include "platform/system_name.h"
#include "platform/x11/window_facts.h"

namespace hoverly {
namespace {

std::string Windows1252Name(const std::string& utf8) {
    std::string name;
    platform::Windows1252TextReplacing(
        utf8, [](std::uint32_t) { return std::string("?"); }, name);
    return name;
}

// The command of an item is its number + 1, so that 0 stays "none".
std::vector<HostMenuItem> Items(const std::vector<platform::atspi::MenuNode>& nodes) {
    std::vector<HostMenuItem> items;
    // A node with a negative item number gets -1, which Invoke refuses just as it refuses 0.
    for (const platform::atspi::MenuNode& node : nodes)
        items.push_back(HostMenuItem{Windows1252Name(node.name), node.item < 0 ? -1 : node.item + 1,
                                     Items(node.children)});
    return items;
}

} // namespace

AtspiHostMenus::AtspiHostMenus(const platform::x11::Connection* display) : display_(display) {}

AtspiHostMenus::~AtspiHostMenus() = default;

std::optional<HostMenuBar> AtspiHostMenus::MenuBar(platform::x11::WindowId host) {
    // The old menus go first, so that after a failed read Invoke has nothing to act on.
    menus_.reset();
    menusHost_ = 0;
    if (display_ == nullptr)
        return std::nullopt;
    const std::optional<std::uint32_t> process = platform::x11::WindowProcess(*display_, host);
    if (!process.has_value())
        return std::nullopt;
    menus_ = platform::atspi::ApplicationMenus::ForProcess(*process);
    if (menus_ == nullptr)
        return std::nullopt;
    menusHost_ = host;
    return Items(menus_->MenuBar());
}

bool AtspiHostMenus::Invoke(platform::x11::WindowId host, int command) {
    if (menus_ == nullptr || host != menusHost_ || command <= 0)
        return false;
    // Takes back the 1 added in Items: command 1 is item 0.
    return menus_->Invoke(command - 1);
}

} // namespace hoverly
