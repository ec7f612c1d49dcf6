/*
 * Puts a WordSearchContent into a top-level window, forwards activation, size changes and commands
 * to it, and records the window's place in the inflection entries of the settings. As long as
 * placed_ is false, Resize and Move ignore events, so the steps of construction don't replace the
 * stored place.
 */
#include "editorapp/editor_word_search_window.h"

#include "editorapp/editor_application.h"
#include "editorapp/editor_settings.h"
#include "workbench/shell/bubble_help.h"

namespace {

WordSearchContent::Host HostOf(EditorWordSearchWindow& window, EditorApplication& application) {
    WordSearchContent::Host host;
    host.set_title = [&window](const svl::String& title) { window.SetText(title); };
    host.to_top = [&application, &window] { application.BringToTop(window); };
    return host;
}

} // namespace

EditorWordSearchWindow::EditorWordSearchWindow(EditorApplication& application,
                                               const LanguagePairRef& pair)
    : EditorWindowBase(application, nullptr, kResource),
      content_(this, pair, HostOf(*this, application)) {
    SetIcon({svl::ResType::kIcon, 260});
    const EditorSettings& settings = application.Settings();
    const svl::Size stored = settings.GetInflSize();
    // The size decides for the position as well, because a stored position of 0, 0 looks the same
    // as none. Without a size, GetPosPixel returns the cascade position that the base constructor
    // has just set.
    if (stored.width > 0 && stored.height > 0)
        PlaceWithin(settings.GetInflPos(), stored);
    else
        PlaceWithin(GetPosPixel(), OpeningSize(stored));
    placed_ = true;
    content_.Resize();
}

EditorWordSearchWindow::~EditorWordSearchWindow() {
    // Must come before content_ is destroyed, since the event methods call into it.
    svl::SetWindowEventHandler(*this, nullptr);
}

void EditorWordSearchWindow::Activate() {
    content_.Activate();
    // The lookup window passes its key tables to its content through the host; this window sets
    // its own at each activation.
    Application().SetAccelerators(EditorApplication::kWordSearchKeys);
    Application().SetActiveWindow(this);
}

void EditorWordSearchWindow::Deactivate() {
    BubbleHelp::Hide();
    content_.Deactivate();
    // The toolkit may tell of the next window's activation first.
    if (Application().GetActiveWindow() == this)
        Application().SetActiveWindow(nullptr);
}

void EditorWordSearchWindow::Resize() {
    if (!placed_ || svl::IsWindowMinimized(*this))
        return;
    content_.Resize();
    if (!IsRestored())
        return;
    Application().Settings().SetInflSize(GetOutputSizePixel());
    Application().Settings().SetInflPos(GetPosPixel());
}

void EditorWordSearchWindow::Move() {
    if (placed_ && IsRestored())
        Application().Settings().SetInflPos(GetPosPixel());
}

svl::Size EditorWordSearchWindow::GetMinimumSize() const {
    return const_cast<WordSearchContent&>(content_).GetMinimumSize();
}

bool EditorWordSearchWindow::Command(std::uint16_t id) {
    return content_.Command(id);
}
