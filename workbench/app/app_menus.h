#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/ui/accelerator.h"
#include "platform/ui/menu.h"

// The workbench's menu bars, popups and accelerator tables as the
// application builds them at start-up, before pruning.

// Menu bars: the empty workspace, tool windows, the project window.
constexpr std::uint16_t kWorkspaceMenuBar = 512;
constexpr std::uint16_t kToolMenuBar = 513;
constexpr std::uint16_t kProjectMenuBar = 514;

// Popups.
constexpr std::uint16_t kFilePopup = 1200;
constexpr std::uint16_t kEditPopup = 1300;
constexpr std::uint16_t kSentencePopup = 1350;
constexpr std::uint16_t kFormatPopup = 1500;
constexpr std::uint16_t kTranslatePopup = 1600;
constexpr std::uint16_t kToolsPopup = 1700;
constexpr std::uint16_t kWindowPopup = 1900;
constexpr std::uint16_t kHelpPopup = 2000;
constexpr std::uint16_t kPrintPopup = 4000;

// Items the application itself refers to.
constexpr std::uint16_t kNewProjectItem = 1201;
constexpr std::uint16_t kOpenItem = 1202;
constexpr std::uint16_t kCloseItem = 1203;
constexpr std::uint16_t kSaveItem = 1204;
constexpr std::uint16_t kSaveAllItem = 1206;
constexpr std::uint16_t kPrintItem = 1212;
constexpr std::uint16_t kPrinterSetupItem = 1213;
constexpr std::uint16_t kExitItem = 1220;
constexpr std::uint16_t kFirstRecentItem = 1222;
constexpr std::uint16_t kRecentItemCount = 5;
constexpr std::uint16_t kSentenceItem = 1602;
constexpr std::uint16_t kSentencesItem = 1603;
constexpr std::uint16_t kResetSentenceItem = 1613;
constexpr std::uint16_t kResetSentencesItem = 1614;
constexpr std::uint16_t kConversationItem = 1620;
constexpr std::uint16_t kRulesItem = 1708;
constexpr std::uint16_t kSayItem = 1711;
constexpr std::uint16_t kShowToolbarItem = 1908;
constexpr std::uint16_t kHideToolbarItem = 1909;
// The window list of popup 1900: one item per open document window.
constexpr std::uint16_t kFirstWindowListItem = 0x7F00;
constexpr std::uint16_t kWindowListLength = 9;
constexpr std::uint16_t kHelpIndexItem = 2001;
constexpr std::uint16_t kFirstGrammarItem = 2002;
constexpr std::uint16_t kAboutItem = 2008;
constexpr std::uint16_t kHowToHelpItem = 2009;

// Accelerator tables, by the accelerator kind that selects them.
constexpr std::array<std::uint16_t, 5> kAcceleratorTables = {1293, 1294, 259, 256, 265};
constexpr std::array<int, 5> kAcceleratorKinds = {2, 3, 4, 5, 6};

struct AppMenus {
    std::map<std::uint16_t, std::unique_ptr<svl::MenuBar>> bars;
    std::map<std::uint16_t, std::unique_ptr<svl::PopupMenu>> popups;
    std::map<std::uint16_t, std::unique_ptr<svl::Accelerator>> accelerators;

    svl::MenuBar* Bar(std::uint16_t id) const;
    svl::PopupMenu* Popup(std::uint16_t id) const;
};

// Builds the three menu bars and the nine popups with their items, texts,
// shown keys and separators; the popups are not yet attached.
void BuildMenus(AppMenus& menus);
// Builds the five accelerator tables.
void BuildAccelerators(AppMenus& menus);
// Attaches each menu bar item's popup, then the nested popups 4000 (item
// 1212) and 1350 (item 1310).
void AttachPopups(AppMenus& menus);
void AttachNestedPopups(AppMenus& menus);
