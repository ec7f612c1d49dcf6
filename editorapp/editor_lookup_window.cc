/*
 * Shows a LookupContent in a top-level window of its own. Window events go down to content_, and
 * the content's requests come back through the callbacks that HostOf builds. The constructor opens
 * the window where the settings say, after which Resize and Move write changes into the same
 * settings object, in memory. placed_ keeps these two quiet until then, so events raised during
 * construction can't overwrite the stored values.
 */
#include "editorapp/editor_lookup_window.h"

#include "editorapp/editor_application.h"
#include "editorapp/editor_settings.h"
#include "workbench/shell/bubble_help.h"

namespace {

LookupContent::Host HostOf(EditorLookupWindow& window, EditorApplication& application) {
    LookupContent::Host host;
    // The callbacks hold references, so the window and the application have to outlive the content
    // that is given this host.
    host.set_title = [&window](const svl::String& title) { window.SetText(title); };
    host.to_top = [&application, &window] { application.BringToTop(window); };
    host.show_other_direction = [&application](const LanguagePairRef& pair,
                                               const CDynString& word) {
        application.ShowInLookupWindow(pair, word);
    };
    host.show_inflections = [&application](const LanguagePairRef& pair,
                                           const CTransChoiceRef& reading,
                                           std::uint16_t candidate) {
        application.ShowInflections(pair, reading, candidate);
    };
    host.show_help = [&application](std::int32_t topic) { application.ShowHelp(topic); };
    host.window_keys = EditorApplication::kLookupKeys;
    host.editor_keys = EditorApplication::kEntryEditorKeys;
    return host;
}

} // namespace

EditorLookupWindow::EditorLookupWindow(EditorApplication& application, const LanguagePairRef& pair)
    : EditorWindowBase(application, nullptr, kResource),
      content_(this, pair, kLookupMode, HostOf(*this, application)) {
    SetIcon({svl::ResType::kIcon, 259});
    const EditorSettings& settings = application.Settings();
    // Done in the body, once content_ exists, because both calls reach this class's
    // GetMinimumSize, which asks the content.
    PlaceWithin(settings.GetDictPos(), OpeningSize(settings.GetDictSize()));
    placed_ = true;
    // Resize does nothing while placed_ is false, so the content is laid out here for the final
    // size.
    content_.Resize();
}

EditorLookupWindow::~EditorLookupWindow() {
    // The base destructor does the same, but runs only after content_ has been destroyed.
    svl::SetWindowEventHandler(*this, nullptr);
}

void EditorLookupWindow::Activate() {
    content_.Activate();
    Application().SetActiveWindow(this);
}

void EditorLookupWindow::Deactivate() {
    BubbleHelp::Hide();
    content_.Deactivate();
    // The toolkit may tell of the next window's activation first.
    if (Application().GetActiveWindow() == this)
        Application().SetActiveWindow(nullptr);
}

void EditorLookupWindow::Resize() {
    if (!placed_ || svl::IsWindowMinimized(*this))
        return;
    content_.Resize();
    if (!IsRestored())
        return;
    Application().Settings().SetDictSize(GetOutputSizePixel());
    Application().Settings().SetDictPos(GetPosPixel());
}

void EditorLookupWindow::Move() {
    if (placed_ && IsRestored())
        Application().Settings().SetDictPos(GetPosPixel());
}

bool EditorLookupWindow::Close() {
    if (!content_.QueryClose())
        return false;
    return EditorWindowBase::Close();
}

svl::Size EditorLookupWindow::GetMinimumSize() const {
    return const_cast<LookupContent&>(content_).GetMinimumSize();
}

bool EditorLookupWindow::Command(std::uint16_t id) {
    return content_.Command(id);
}
