/*
 * Wraps the word search content in a window of the application frame and keeps track of the open
 * ones. Callers come in through the functions at the end, which reuse a window whose current pair
 * matches or open another, then hand it the word or reading. The place set by
 * SetWordSearchWindowPlace supplies the frame, takes ownership of new windows and is told when one
 * closes, so it has to be set before the first opening. Sizes pass through the settings in both
 * directions.
 */
#include "workbench/editing/word_search_window.h"

#include <new>
#include <vector>

#include "core/message_hook.h"
#include "platform/ui/mdi.h"
#include "platform/ui/resource.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"
#include "workbench/shell/message_helpers.h"

namespace {

// The open windows, in the order they were opened (not owned).
std::vector<WordSearchWindow*>& OpenWindows() {
    // Created at first use and shared by the functions below; the constructor adds a window and
    // the destructor removes it.
    static std::vector<WordSearchWindow*> windows;
    return windows;
}

WordSearchWindowPlace& Place() {
    static WordSearchWindowPlace place;
    return place;
}

// The menu items that mean nothing in a dictionary window.
constexpr std::uint16_t kDisabledItems[] = {1401, 1311, 1402, 1310, 1301, 1601, 1602, 1618, 1617,
                                            1606, 1712, 1613, 1619, 1206, 1207, 1210, 1211};
constexpr std::uint16_t kCloseCommand = 1203;
constexpr int kWordSearchAccelerators = 4;

ConfigFile* Settings() {
    ApplicationBase* application = GetApplicationBase();
    return application == nullptr ? nullptr : application->GetConfigFile();
}

// The content's constructor already calls set_title, at a time when the window's base class is
// built but its own members are not, so that callback must stay with what the base provides.
WordSearchContent::Host HostOf(WordSearchWindow& window) {
    WordSearchContent::Host host;
    host.set_title = [&window](const svl::String& title) { window.SetText(title); };
    host.to_top = [&window] { svl::ActivateMdiWindow(window); };
    return host;
}

} // namespace

WordSearchWindow::WordSearchWindow(svl::WorkWindow* frame, const LanguagePairRef& pair)
    : ToolWindow(frame, kWordSearchWindowId), content_(this, pair, HostOf(*this)) {
    SetIcon({svl::ResType::kIcon, 260});
    OpenWindows().push_back(this);
    svl::SetWindowEventHandler(*this, this);
    const ConfigFile* settings = Settings();
    SetOutputSizePixel(OpeningSize(
        settings != nullptr ? settings->GetWindowSize(ConfigFile::kInflectionWindow) : svl::Size{},
        content_.GetMinimumSize()));
    // Until this is set Resize returns at once, so setting the opening size neither arranges the
    // content nor writes to the settings; the content is therefore arranged explicitly next.
    sized_ = true;
    content_.Resize();
    Activate();
}

WordSearchWindow::~WordSearchWindow() {
    svl::SetWindowEventHandler(*this, nullptr);
    std::vector<WordSearchWindow*>& windows = OpenWindows();
    std::erase(windows, this);
}

void WordSearchWindow::Resize() {
    if (!sized_ || svl::IsWindowMinimized(*this))
        return;
    content_.Resize();
    // A maximized window is arranged, but its size is not stored, so the settings keep the last
    // normal size.
    if (svl::IsWindowMaximized(*this))
        return;
    if (ConfigFile* settings = Settings()) {
        const svl::Size size = GetOutputSizePixel();
        // Width in the low 16 bits, height in the high 16: 400 by 300 is stored as 300 * 65536 +
        // 400 = 19661200.
        settings->SetInflectionWindowSize(static_cast<std::uint32_t>(size.width & 0xFFFF) |
                                          static_cast<std::uint32_t>(size.height) << 16);
    }
}

void WordSearchWindow::Activate() {
    ToolWindow::Activate();
    UpdateMenus();
    content_.Activate();
    if (ApplicationBase* application = GetApplicationBase())
        application->SetAccelerators(kWordSearchAccelerators);
}

void WordSearchWindow::Deactivate() {
    ToolWindow::Deactivate();
    content_.Deactivate();
}

bool WordSearchWindow::Close() {
    if (closed_)
        return true;
    if (!ToolWindow::Close())
        return false;
    // Set before release, which may destroy the window; nothing after that call touches a member.
    // A second Close returns true without releasing again.
    closed_ = true;
    if (Place().release)
        Place().release(this);
    return true;
}

bool WordSearchWindow::Command(std::uint16_t id) {
    if (id == kCloseCommand)
        return Close();
    return content_.Command(id);
}

void WordSearchWindow::UpdateMenus() {
    // The base class goes first, so that the items disabled here stay disabled.
    ToolWindow::UpdateMenus();
    if (ApplicationBase* application = GetApplicationBase())
        for (std::uint16_t item : kDisabledItems)
            application->EnableMenuItem(item, false);
}

svl::Size WordSearchWindow::GetMinimumSize() const {
    return WithFrame(const_cast<WordSearchContent&>(content_).GetMinimumSize());
}

svl::String WordSearchWindow::GetKindName() const {
    return svl::GetResMgr().GetString(kWordSearchKindNameString);
}

void SetWordSearchWindowPlace(WordSearchWindowPlace place) {
    Place() = std::move(place);
}

std::uint32_t CountWordSearchWindows() {
    return static_cast<std::uint32_t>(OpenWindows().size());
}

WordSearchWindow* FindWordSearchWindow(const LanguagePairRef& pair) {
    // Compares the pair a window shows now, which SwitchLanguages may have changed since it was
    // opened. Among several matches the one opened first wins.
    for (WordSearchWindow* window : OpenWindows())
        if (window->Content().MatchesPair(pair))
            return window;
    return nullptr;
}

WordSearchWindow* OpenWordSearchWindow(const LanguagePairRef& pair) {
    std::unique_ptr<WordSearchWindow> made(new (std::nothrow)
                                               WordSearchWindow(Place().frame, pair));
    // If there is no adopt function, the finished window is destroyed on return and its destructor
    // takes it off the list.
    if (made == nullptr || !Place().adopt) {
        WarnLowMemory();
        return nullptr;
    }
    // Kept before ownership moves to adopt; callers get a pointer they do not own.
    WordSearchWindow* window = made.get();
    Place().adopt(std::move(made));
    return window;
}

namespace {

WordSearchWindow* FoundOrOpened(const LanguagePairRef& pair) {
    if (WordSearchWindow* window = FindWordSearchWindow(pair))
        return window;
    return OpenWordSearchWindow(pair);
}

} // namespace

WordSearchWindow* ShowWordSearchWindow(const LanguagePairRef& pair, const CDynString& word) {
    WordSearchWindow* window = FoundOrOpened(pair);
    if (window != nullptr)
        window->LookUpWord(word, true);
    return window;
}

WordSearchWindow* ShowInflectionsOfReading(const LanguagePairRef& pair,
                                           const CTransChoiceRef& reading,
                                           std::uint16_t candidate) {
    WordSearchWindow* window = FoundOrOpened(pair);
    if (window != nullptr) {
        // Needed here because ShowReading, unlike the content's LookUpWord, does not bring the
        // window to the top.
        svl::ActivateMdiWindow(*window);
        window->Content().ShowReading(reading, candidate, true);
    }
    return window;
}
