/*
 * Opens, reuses, sizes, closes and counts the dictionary windows. A request enters through one of
 * the Show functions, which either pass the word to an open window matching the pair and mode or
 * go on to CreateLookupWindow; that checks the limit, builds the window and gives it to the frame.
 * A window joins a shared list in its constructor and leaves it in its destructor, so searching
 * and counting need no other bookkeeping. The place must be set before the first window is
 * created, since it supplies the frame, the ownership callbacks and the pair count.
 */
#include "workbench/editing/lookup_window.h"

#include <new>

#include "core/message_hook.h"
#include "platform/ui/mdi.h"
#include "platform/ui/resource.h"
#include "workbench/editing/lookup_window_list.h"
#include "workbench/editing/word_search_window.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/message_helpers.h"

namespace {

LookupWindowList& OpenWindows() {
    static LookupWindowList windows;
    return windows;
}

LookupWindowPlace& Place() {
    static LookupWindowPlace place;
    return place;
}

// The menu items that mean nothing in a dictionary window.
constexpr std::uint16_t kDisabledItems[] = {1401, 1311, 1402, 1310, 1301, 1601, 1602, 1618, 1617,
                                            1606, 1712, 1613, 1619, 1206, 1207, 1210, 1211};
constexpr std::uint16_t kCloseCommand = 1203;
constexpr int kEntryEditorAccelerators = 2;
constexpr int kLookupAccelerators = 3;

ConfigFile* Settings() {
    ApplicationBase* application = GetApplicationBase();
    return application == nullptr ? nullptr : application->GetConfigFile();
}

LookupContent::Host HostOf(LookupWindow& window) {
    // The window is captured by reference, which fits because the content given these callbacks is
    // a member of it.
    LookupContent::Host host;
    host.set_title = [&window](const svl::String& title) { window.SetText(title); };
    host.to_top = [&window] { svl::ActivateMdiWindow(window); };
    host.show_other_direction = [](const LanguagePairRef& pair, const CDynString& word) {
        ShowInLookupWindow(pair, word, false, true);
    };
    host.show_inflections = [](const LanguagePairRef& pair, const CTransChoiceRef& reading,
                               std::uint16_t candidate) {
        ShowInflectionsOfReading(pair, reading, candidate);
    };
    host.show_help = [](std::int32_t topic) {
        // The place is read when help is asked for, so a handler set after the window was built is
        // still used.
        if (Place().show_help)
            Place().show_help(topic);
    };
    host.window_keys = kLookupAccelerators;
    host.editor_keys = kEntryEditorAccelerators;
    return host;
}

} // namespace

LookupWindow::LookupWindow(svl::WorkWindow* frame, const LanguagePairRef& pair, int mode)
    : ToolWindow(frame, kLookupWindowId), content_(this, pair, mode, HostOf(*this)) {
    SetIcon({svl::ResType::kIcon, 259});
    OpenWindows().Append(this);
    svl::SetWindowEventHandler(*this, this);
    const ConfigFile* settings = Settings();
    SetOutputSizePixel(OpeningSize(
        settings != nullptr ? settings->GetWindowSize(ConfigFile::kDictionaryWindow) : svl::Size{},
        content_.GetMinimumSize()));
    // Until now Resize did nothing, so an event raised by setting the opening size neither laid
    // out the content nor wrote the settings. The layout is then done once by hand.
    sized_ = true;
    content_.Resize();
    Activate();
}

LookupWindow::~LookupWindow() {
    svl::SetWindowEventHandler(*this, nullptr);
    LookupWindowList& windows = OpenWindows();
    for (std::uint32_t index = 0; index < windows.GetCount(); ++index) {
        if (windows.GetAt(index) == this) {
            windows.RemoveAt(index);
            break;
        }
    }
}

void LookupWindow::Resize() {
    if (!sized_ || svl::IsWindowMinimized(*this))
        return;
    content_.Resize();
    // A maximized size is not stored, so the settings keep the last normal one.
    if (svl::IsWindowMaximized(*this))
        return;
    if (ConfigFile* settings = Settings()) {
        const svl::Size size = GetOutputSizePixel();
        // Width goes in the low 16 bits, height in the high 16: 800 by 600 becomes 600 * 65536 +
        // 800 = 39322400.
        settings->SetDictionaryWindowSize(static_cast<std::uint32_t>(size.width & 0xFFFF) |
                                          static_cast<std::uint32_t>(size.height) << 16);
    }
}

void LookupWindow::Activate() {
    ToolWindow::Activate();
    UpdateMenus();
    content_.Activate();
}

void LookupWindow::Deactivate() {
    ToolWindow::Deactivate();
    content_.Deactivate();
}

bool LookupWindow::Close() {
    if (closed_)
        return true;
    // The content is asked first. If it or the base class refuses, closed_ stays false and closing
    // can be tried again.
    if (!content_.QueryClose() || !ToolWindow::Close())
        return false;
    // Set before the release, after which the owner may have destroyed this window; nothing below
    // touches a member.
    closed_ = true;
    if (Place().release)
        Place().release(this);
    return true;
}

bool LookupWindow::Command(std::uint16_t id) {
    if (id == kCloseCommand)
        return Close();
    return content_.Command(id);
}

void LookupWindow::UpdateMenus() {
    ToolWindow::UpdateMenus();
    if (ApplicationBase* application = GetApplicationBase())
        for (std::uint16_t item : kDisabledItems)
            application->EnableMenuItem(item, false);
}

svl::Size LookupWindow::GetMinimumSize() const {
    return WithFrame(const_cast<LookupContent&>(content_).GetMinimumSize());
}

svl::String LookupWindow::GetKindName() const {
    return svl::GetResMgr().GetString(kLookupKindNameString);
}

void SetLookupWindowPlace(LookupWindowPlace place) {
    Place() = std::move(place);
}

std::uint32_t CountLookupWindows() {
    return OpenWindows().GetCount();
}

bool TooManyLookupWindows() {
    const std::int32_t pairs = Place().count_pairs ? Place().count_pairs() : 0;
    // With 3 pairs the limit is 6: a sixth window opens while 5 stand, a seventh is refused.
    // Without a pair counter the limit is 0 and no window opens. The 64-bit arithmetic keeps the
    // doubling from overflowing.
    return static_cast<std::int64_t>(CountLookupWindows()) >= 2 * static_cast<std::int64_t>(pairs);
}

LookupWindow* FindLookupWindow(const LanguagePairRef& pair, int mode) {
    LookupWindowList& windows = OpenWindows();
    for (std::uint32_t index = 0; index < windows.GetCount(); ++index) {
        // The cast holds because only the LookupWindow constructor appends to this list.
        auto* window = static_cast<LookupWindow*>(windows.GetAt(index));
        if (window->MatchesPair(pair, mode))
            return window;
    }
    return nullptr;
}

LookupWindow* CreateLookupWindow(const LanguagePairRef& pair, int mode, const CDynString& word,
                                 bool message) {
    if (TooManyLookupWindows()) {
        ShowErrorId(kTooManyLookupWindowsString);
        return nullptr;
    }
    std::unique_ptr<LookupWindow> made(new (std::nothrow) LookupWindow(Place().frame, pair, mode));
    // If there is nobody to adopt the window, it is destroyed on return and its destructor takes
    // it off the list again.
    if (made == nullptr || !Place().adopt) {
        WarnLowMemory();
        return nullptr;
    }
    // Taken before the move empties `made`; from then on the frame owns the window.
    LookupWindow* window = made.get();
    Place().adopt(std::move(made));
    window->LookUpWord(word, message);
    if (mode == kAddWordMode)
        window->AddWord();
    return window;
}

LookupWindow* ShowInLookupWindow(const LanguagePairRef& pair, const CDynString& word, bool message,
                                 bool reuse) {
    if (reuse) {
        if (LookupWindow* window = FindLookupWindow(pair, kLookupMode)) {
            window->LookUpWord(word, message);
            return window;
        }
    }
    return CreateLookupWindow(pair, kLookupMode, word, message);
}

LookupWindow* ShowInEditWindow(const LanguagePairRef& pair, const CDynString& word, bool message,
                               bool reuse) {
    if (reuse) {
        if (LookupWindow* window = FindLookupWindow(pair, kAddWordMode)) {
            window->LookUpWord(word, message);
            if (!window->IsEditMode())
                window->AddWord();
            return window;
        }
    }
    return CreateLookupWindow(pair, kAddWordMode, word, message);
}
