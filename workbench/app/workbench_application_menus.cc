/*
 * Builds the application's menus and accelerators, routes what the user picks to the main window,
 * and keeps items, texts and toolbar buttons in step with the active document. The work is done on
 * menus_, so CreateMenus has to run before the methods that prune it, save its texts or attach
 * handlers. SetMenuBar chooses current_bar_, the one bar in which EnableMenuItem looks for an
 * item. Opening a popup runs UpdateMenus and closing it, with two exceptions, enables its items
 * again. Alternative item texts wait in saved_texts_ until a swap needs them.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/language_table.h"
#include "platform/ui/dir_entry.h"
#include "platform/ui/mdi.h"
#include "platform/ui/resource.h"
#include "workbench/app/main_window.h"
#include "workbench/app/tool_bar.h"
#include "workbench/app/workbench_application.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/speech_engine.h"
#include "workbench/shell/translation_session.h"
#include "workbench/shell/workbench_command_line.h"

namespace {

// These resource string ids also serve as keys of saved_texts_, next to menu item ids, so they
// must differ from the item ids kept there.
constexpr std::uint16_t kOneSentenceHintString = 15523;
constexpr std::uint16_t kSentencesHintString = 15524;

// Windows language identifiers of the grammars, with their items.
struct GrammarItem {
    std::int32_t lang_id;
    std::uint16_t item;
};
constexpr std::array<GrammarItem, 5> kGrammarItems = {{
    {10, 2003}, // Spanish
    {12, 2004}, // French
    {7, 2006},  // German
    {16, 2005}, // Italian
    {22, 2007}, // Portuguese
}};
constexpr std::int32_t kEnglishLangId = 9;

// Menus remove by position, so the id is looked up first. A null menu or an id that is not there
// changes nothing, which lets callers pass ids without checking.
void RemoveItem(svl::Menu* menu, std::uint16_t id) {
    if (menu == nullptr)
        return;
    const std::uint16_t pos = menu->GetItemPos(id);
    if (pos != svl::kMenuItemNotFound)
        menu->RemoveItem(pos);
}

// Covers one level only: the items inside a nested popup keep their state.
void EnableAllItems(svl::Menu& menu) {
    for (std::uint16_t pos = 0; pos < menu.GetItemCount(); ++pos)
        if (!menu.IsSeparator(pos))
            menu.EnableItem(menu.GetItemId(pos));
}

// The recent file's item text: "~n:  " and the path, or only the name
// when the file lies in the current directory.
svl::String RecentItemText(int n, const CDynString& path) {
    svl::DirEntry entry(svl::String(path.GetStr()));
    entry.ToAbs();
    const std::string directory = svl::DirEntry::CurrentDirectory().GetFull().Bytes();
    std::string own = entry.GetPath().GetFull().Bytes();
    // The directories are compared in upper case, so a difference in case alone still counts as
    // the same directory. The cast to unsigned char is needed because toupper is undefined for
    // other negative values.
    const auto upper = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string shown =
        upper(own) == upper(directory) ? entry.GetName().Bytes() : entry.GetFull().Bytes();
    std::string text = "~0:  ";
    // The index counts from 0 and the label from 1, so n = 0 gives "~1:  ". There is room for one
    // digit only, so n must not exceed 8.
    text[1] = static_cast<char>('1' + n);
    return svl::String(text + shown);
}

} // namespace

bool WorkbenchApplication::CreateMenus() {
    BuildMenus(menus_);
    return true;
}

bool WorkbenchApplication::CreateAccelerators() {
    BuildAccelerators(menus_);
    return true;
}

void WorkbenchApplication::SetMenuHandlers() {
    // The main window is looked up when an item is picked, not here, so the handlers can be
    // attached before it exists. They hold this, so the application must outlive the popups.
    for (auto& [id, popup] : menus_.popups)
        popup->SetSelectHdl([this](void* menu) {
            if (main_window_ != nullptr)
                main_window_->Command(static_cast<svl::Menu*>(menu)->GetCurItemId());
            return 0L;
        });
}

void WorkbenchApplication::SetAcceleratorHandlers() {
    for (auto& [id, table] : menus_.accelerators)
        table->SetSelectHdl([this](void* accelerator) {
            if (main_window_ != nullptr)
                main_window_->Command(static_cast<svl::Accelerator*>(accelerator)->GetCurItemId());
            return 0L;
        });
}

void WorkbenchApplication::SetMenuActivateHandlers() {
    for (auto& [id, popup] : menus_.popups) {
        // Whether this is the window popup is settled now and copied into the handler. On opening,
        // the items' states are updated first and the list of windows is built after that.
        popup->SetActivateHdl([this, list = id == kWindowPopup](void*) {
            UpdateMenus();
            if (list)
                BuildWindowList();
            return 0L;
        });
        // These two popups get no handler for closing, so what was disabled in them stays disabled
        // afterwards.
        if (id == kPrintPopup || id == kSentencePopup)
            continue;
        popup->SetDeactivateHdl([this](void* menu) {
            RestoreMenuItems(*static_cast<svl::Menu*>(menu));
            return 0L;
        });
    }
}

void WorkbenchApplication::SetWindowMenu() {
    AttachPopups(menus_);
}

// The leading :: selects the free function; the bare name would find this method, which takes no
// argument.
void WorkbenchApplication::AttachNestedPopups() {
    ::AttachNestedPopups(menus_);
}

void WorkbenchApplication::PruneMenus() {
    svl::PopupMenu* translate = menus_.Popup(kTranslatePopup);
    for (std::uint16_t id : {1616, 1615, 1604})
        RemoveItem(translate, id);
    RemoveItem(menus_.Popup(kToolsPopup), 1709);
    for (std::uint16_t id : {1910, 1911, 1907})
        RemoveItem(menus_.Popup(kWindowPopup), id);
    // In develop mode the extra items stay and a separator goes in at the position of 1607, just
    // ahead of it; otherwise they are removed.
    if (command_line_->IsSet(WorkbenchCommandLine::kDevelop)) {
        translate->InsertSeparator(translate->GetItemPos(1607));
    } else {
        for (std::uint16_t id : {1607, 1608, 1609, 1611, 1612, 1221})
            RemoveItem(translate, id);
    }
    svl::PopupMenu* help = menus_.Popup(kHelpPopup);
    // With the log switch 2002 and all grammar items go. Without it 2002 stays, and a grammar item
    // stays only if its language occurs in a language pair.
    if (command_line_->IsSet(WorkbenchCommandLine::kLog)) {
        for (std::uint16_t id = 2002; id <= 2007; ++id)
            RemoveItem(help, id);
    } else {
        std::vector<std::int32_t> languages;
        const std::int32_t pairs = session_->CountAllLanguagePairs();
        for (std::int32_t i = 0; i < pairs; ++i) {
            const std::int32_t source = session_->GetPairSource(i);
            // Takes the side of the pair that is not English. The pairs 9 to 10 and 12 to 9 give
            // 10 and 12, so the items 2003 and 2004 stay. Repeated languages do no harm, as the
            // list is only searched.
            languages.push_back(source == kEnglishLangId ? session_->GetPairTarget(i) : source);
        }
        for (const GrammarItem& grammar : kGrammarItems)
            if (std::find(languages.begin(), languages.end(), grammar.lang_id) == languages.end())
                RemoveItem(help, grammar.item);
    }
    if (!IsSpeechAvailable())
        RemoveItem(menus_.Popup(kToolsPopup), kSayItem);
}

// The texts must be read before the items are removed below, since the menu is their source.
// Afterwards the menu holds the one-sentence items and the item that hides the toolbar, and
// one_sentence_texts_ records the first of these.
void WorkbenchApplication::SaveAlternateItemTexts() {
    svl::PopupMenu* translate = menus_.Popup(kTranslatePopup);
    svl::PopupMenu* window = menus_.Popup(kWindowPopup);
    for (std::uint16_t id : {kShowToolbarItem, kHideToolbarItem})
        saved_texts_[id] = window->GetItemText(id);
    for (std::uint16_t id :
         {kSentenceItem, kSentencesItem, kResetSentenceItem, kResetSentencesItem})
        saved_texts_[id] = translate->GetItemText(id);
    for (std::uint16_t id : {kOneSentenceHintString, kSentencesHintString})
        saved_texts_[id] = svl::GetResMgr().GetString(id);
    RemoveItem(translate, kSentencesItem);
    RemoveItem(translate, kResetSentencesItem);
    RemoveItem(window, kShowToolbarItem);
    one_sentence_texts_ = true;
}

void WorkbenchApplication::SetMenuBar(int kind) {
    const std::uint16_t id = kind == 0   ? kWorkspaceMenuBar
                             : kind == 1 ? kToolMenuBar
                             : kind == 2 ? kProjectMenuBar
                                         : 0;
    svl::MenuBar* bar = menus_.Bar(id);
    // When no bar is found for the kind, the old bar, its toolbar states and current_bar_ all stay
    // as they were.
    if (bar == nullptr)
        return;
    SyncToolbarButtons(kind);
    current_bar_ = bar;
    svl::SetAppMenu(bar);
    // The popups of the new bar start with all their items enabled, whatever was disabled in them
    // before.
    for (std::uint16_t pos = 0; pos < bar->GetItemCount(); ++pos)
        if (svl::PopupMenu* popup = bar->GetPopupMenu(bar->GetItemId(pos)))
            EnableAllItems(*popup);
}

void WorkbenchApplication::SyncToolbarButtons(int kind) {
    if (main_window_ == nullptr)
        return;
    ToolBar& toolbar = main_window_->GetToolBar();
    toolbar.SetButtonState(kOpenItem, true);
    // These commands have live buttons only with the project menu bar, kind 2; the open button is
    // on for each kind.
    for (std::uint16_t command : {1204, 1601, 1602, 1618, 1606, 1405, 1407, 1406, 1501, 1711})
        toolbar.SetButtonState(command, kind == 2);
    toolbar.RepaintButtons();
}

void WorkbenchApplication::SetAccelerators(int kind) {
    // Every table is taken out first, so that none of the previous kind keeps reacting beside the
    // new ones.
    for (auto& [id, table] : menus_.accelerators)
        svl::RemoveAccel(table.get());
    accelerator_kind_ = kind;
    AddAccelerators(kind);
}

void WorkbenchApplication::AddAccelerators(int kind) {
    // kAcceleratorKinds and kAcceleratorTables run in parallel: entry i of one belongs to entry i
    // of the other. The loop goes on after a match because several tables may share a kind.
    for (std::size_t i = 0; i < kAcceleratorKinds.size(); ++i) {
        if (kAcceleratorKinds[i] != kind)
            continue;
        const auto it = menus_.accelerators.find(kAcceleratorTables[i]);
        if (it != menus_.accelerators.end())
            svl::InsertAccel(it->second.get());
    }
}

// Searches the popups of the current bar in order, each one's own items before those of its nested
// popups, and stops at the first match. Deeper levels are not searched, and an id found nowhere is
// ignored.
void WorkbenchApplication::EnableMenuItem(std::uint16_t id, bool enable) {
    if (current_bar_ == nullptr)
        return;
    for (std::uint16_t pos = 0; pos < current_bar_->GetItemCount(); ++pos) {
        svl::PopupMenu* popup = current_bar_->GetPopupMenu(current_bar_->GetItemId(pos));
        if (popup == nullptr)
            continue;
        if (popup->GetItemPos(id) != svl::kMenuItemNotFound) {
            popup->EnableItem(id, enable);
            return;
        }
        for (std::uint16_t inner = 0; inner < popup->GetItemCount(); ++inner) {
            svl::PopupMenu* nested = popup->GetPopupMenu(popup->GetItemId(inner));
            if (nested != nullptr && nested->GetItemPos(id) != svl::kMenuItemNotFound) {
                nested->EnableItem(id, enable);
                return;
            }
        }
    }
}

void WorkbenchApplication::EnableSaveItems(bool enable) {
    for (std::uint16_t id : {1204, 1205, 1206, 1207, 1210, 1211})
        EnableMenuItem(id, enable);
}

void WorkbenchApplication::EnablePrint(bool enable) {
    EnableMenuItem(kPrintItem, enable);
}

void WorkbenchApplication::EnableUndo(bool enable) {
    EnableMenuItem(1301, enable);
}

void WorkbenchApplication::EnableCutCopyDelete(bool enable) {
    for (std::uint16_t id : {1302, 1303, 1305})
        EnableMenuItem(id, enable);
}

void WorkbenchApplication::ShowCaretFont(const CharacterFormat& format) {
    if (main_window_ != nullptr)
        main_window_->GetToolBar().ShowFont(format);
}

void WorkbenchApplication::EnableCommand(std::uint16_t command, bool enable) {
    EnableMenuItem(command, enable);
    if (main_window_ != nullptr)
        main_window_->GetToolBar().SetButtonState(command, enable);
}

void WorkbenchApplication::SetSentenceItemTexts(bool oneSentence) {
    // The early return relies on the flag matching the menu, so SaveAlternateItemTexts must have
    // run before.
    if (oneSentence == one_sentence_texts_)
        return;
    svl::PopupMenu* translate = menus_.Popup(kTranslatePopup);
    // Only the text changes. The item keeps the id kSentenceItem, so the same command reaches the
    // main window in both forms.
    translate->SetItemText(kSentenceItem,
                           saved_texts_[oneSentence ? kSentenceItem : kSentencesItem]);
    translate->SetItemText(kResetSentenceItem,
                           saved_texts_[oneSentence ? kResetSentenceItem : kResetSentencesItem]);
    if (main_window_ != nullptr)
        main_window_->GetToolBar().SetButtonHint(
            kSentenceItem,
            saved_texts_[oneSentence ? kOneSentenceHintString : kSentencesHintString]);
    one_sentence_texts_ = oneSentence;
}

void WorkbenchApplication::SwapToolbarItem(bool toolbarHidden) {
    svl::PopupMenu* window = menus_.Popup(kWindowPopup);
    // The menu holds one of the two items at a time. Once the toolbar is hidden, the hide item
    // gives its position to the show item. If the item to replace is already gone, a repeated call
    // does nothing.
    const std::uint16_t present = toolbarHidden ? kHideToolbarItem : kShowToolbarItem;
    const std::uint16_t wanted = toolbarHidden ? kShowToolbarItem : kHideToolbarItem;
    const std::uint16_t pos = window->GetItemPos(present);
    if (pos == svl::kMenuItemNotFound)
        return;
    window->RemoveItem(pos);
    window->InsertItem(wanted, saved_texts_[wanted], pos);
}

void WorkbenchApplication::UpdateMenus() {
    // While a dialog is open the states are left alone, here and in RestoreMenuItems.
    if (GetDialogCount() > 0)
        return;
    if (MdiChildBase* window = GetActiveDocWindow()) {
        // Enabled before the window's own update, so that the window has the last word.
        EnableMenuItem(kCloseItem, true);
        window->UpdateMenus();
        return;
    }
    // Without an active document the items that need one are disabled.
    EnableSaveItems(false);
    EnablePrint(false);
    if (GetRecentFile(0).GetLength() != 0)
        BuildRecentFileMenu();
    for (std::uint16_t id : {1203, 1601, 1602, 1618, 1617, 1606, 1712, 1613, 1619})
        EnableMenuItem(id, false);
}

void WorkbenchApplication::BuildWindowList() {
    svl::PopupMenu* window = menus_.Popup(kWindowPopup);
    if (window == nullptr || main_window_ == nullptr)
        return;
    const std::uint16_t first = window->GetItemPos(kFirstWindowListItem);
    if (first != svl::kMenuItemNotFound) {
        // The list is the tail of the popup, so everything from its first entry on is removed,
        // always at the same position because the rest moves up. Fixed items must therefore not be
        // placed after it.
        while (window->GetItemCount() > first)
            window->RemoveItem(first);
        // The separator inserted with the list sits just before it. With the separator at 6 and
        // entries at 7 and 8, position 7 is removed twice and then 6.
        window->RemoveItem(static_cast<std::uint16_t>(first - 1));
    }
    const std::vector<svl::MDIWindow*> documents = svl::GetMdiWindows(*main_window_);
    std::uint16_t n = 0;
    for (svl::MDIWindow* document : documents) {
        // Only listed windows advance n, so the numbers have no gaps: if the first of three
        // windows is hidden, the other two become 1 and 2.
        if (n == kWindowListLength || !document->IsVisible())
            continue;
        if (n == 0)
            window->InsertSeparator();
        std::string text = "~1 " + document->GetText().Bytes();
        text[1] = static_cast<char>('1' + n);
        window->InsertItem(static_cast<std::uint16_t>(kFirstWindowListItem + n), svl::String(text));
        ++n;
    }
}

void WorkbenchApplication::RestoreMenuItems(svl::Menu& popup) {
    if (GetDialogCount() == 0)
        EnableAllItems(popup);
}

CDynString WorkbenchApplication::GetRecentFile(std::int32_t n) const {
    // Without a configuration the path is empty, which callers take as the end of the list.
    return config_ == nullptr ? CDynString() : config_->GetRecentFile(n);
}

void WorkbenchApplication::AddRecentFile(const CDynString& path) {
    if (path.GetLength() == 0 || config_ == nullptr)
        return;
    config_->AddRecentFile(path);
    BuildRecentFileMenu();
}

void WorkbenchApplication::RemoveRecentFile(const CDynString& path) {
    if (path.GetLength() == 0 || config_ == nullptr)
        return;
    config_->RemoveRecentFile(path);
    BuildRecentFileMenu();
}

void WorkbenchApplication::BuildRecentFileMenu() {
    svl::PopupMenu* file = menus_.Popup(kFilePopup);
    if (file == nullptr)
        return;
    // The first recent item stands for the whole list. If it is there, the list is rebuilt in its
    // place; if not, the list starts where the exit item is and pushes that down.
    std::uint16_t at = file->GetItemPos(kFirstRecentItem);
    const bool is_new = at == svl::kMenuItemNotFound;
    if (is_new)
        at = file->GetItemPos(kExitItem);
    if (at == svl::kMenuItemNotFound)
        return;
    for (std::uint16_t id = kFirstRecentItem; id < kFirstRecentItem + kRecentItemCount; ++id)
        RemoveItem(file, id);
    std::uint16_t shown = 0;
    for (; shown < kRecentItemCount; ++shown) {
        const CDynString path = GetRecentFile(shown);
        // An empty path ends the list, so entries after a gap would not be shown.
        if (path.GetLength() == 0)
            break;
        file->InsertItem(static_cast<std::uint16_t>(kFirstRecentItem + shown),
                         RecentItemText(shown, path), static_cast<std::uint16_t>(at + shown));
    }
    if (is_new && shown > 0) {
        // A new list needs a separator before the exit item. With exit at 9 and three files, the
        // files take 9 to 11, the separator 12, and exit moves to 13.
        file->InsertSeparator(static_cast<std::uint16_t>(at + shown));
    } else if (!is_new && shown == 0) {
        const std::uint16_t exit = file->GetItemPos(kExitItem);
        // The list has become empty, so its separator goes too. The test for exit > 0 keeps exit -
        // 1 from falling below the first position.
        if (exit != svl::kMenuItemNotFound && exit > 0 && file->IsSeparator(exit - 1))
            file->RemoveItem(exit - 1);
    }
}
